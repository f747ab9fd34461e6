#include "data/schema/backup_file.h"

#include <QIODevice>
#include <QtEndian>

namespace {

constexpr quint8 EndOfTable = 0;
constexpr quint8 StartOfRow = 1;
constexpr qint32 LongestText = 0xFFFFFF; // what a mediumtext holds

Error ReadFailure(const QIODevice& device)
{
    return Error("Nie można odczytać kopii zapasowej: " + device.errorString());
}

} // namespace

void BackupWriter::Write(QByteArrayView bytes)
{
    if (!bytes.isEmpty() && m_device.write(bytes.data(), bytes.size()) != bytes.size())
        throw Error("Nie można zapisać kopii zapasowej: " + m_device.errorString());
}

template <class Number>
void BackupWriter::WriteNumber(Number value)
{
    char bytes[sizeof value];
    qToLittleEndian(value, bytes);
    Write(QByteArrayView(bytes, sizeof bytes));
}

void BackupWriter::BeginRow()
{
    WriteNumber(StartOfRow);
}

void BackupWriter::EndTable()
{
    WriteNumber(EndOfTable);
}

void BackupWriter::WriteInteger(qint64 value)
{
    WriteNumber(value);
}

void BackupWriter::WriteText(QByteArrayView text)
{
    WriteNumber(static_cast<qint32>(text.size()));
    Write(text);
}

BackupReader::BackupReader(QIODevice& device) : m_device(device), m_size(device.size())
{
    if (!device.seek(0))
        throw ReadFailure(device);
}

void BackupReader::Read(void* target, qint64 count)
{
    if (count > m_size - m_position)
        throw EBadBackup();
    if (count > 0 && m_device.read(static_cast<char*>(target), count) != count)
        throw ReadFailure(m_device);
    m_position += count;
}

template <class Number>
Number BackupReader::ReadNumber()
{
    char bytes[sizeof(Number)];
    Read(bytes, sizeof bytes);
    return qFromLittleEndian<Number>(bytes);
}

bool BackupReader::NextRow()
{
    const auto marker = ReadNumber<quint8>();
    if (marker != StartOfRow && marker != EndOfTable)
        throw EBadBackup();
    return marker == StartOfRow;
}

qint64 BackupReader::ReadInteger()
{
    return ReadNumber<qint64>();
}

QByteArray BackupReader::ReadText()
{
    const auto length = ReadNumber<qint32>();
    if (length < 0 || length > LongestText || length > m_size - m_position)
        throw EBadBackup();
    QByteArray text(length, Qt::Uninitialized);
    Read(text.data(), length);
    return text;
}

void BackupReader::ExpectEnd() const
{
    if (m_position != m_size)
        throw EBadBackup();
}
