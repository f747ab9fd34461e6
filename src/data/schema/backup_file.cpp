#include "data/schema/backup_file.h"

#include <QIODevice>
#include <QtEndian>

namespace {

constexpr quint8 EndOfTable = 0;
constexpr quint8 StartOfRow = 1;
constexpr qint32 LongestText = 0xFFFFFF; // what a mediumtext holds
constexpr qint64 ChecksumFollows = qint64{1} << 32;
constexpr qint64 VersionBits = ChecksumFollows - 1;
constexpr qint64 ChecksumSize = 32;

Error ReadFailure(const QIODevice& device)
{
    return Error("Nie można odczytać kopii zapasowej: " + device.errorString());
}

} // namespace

EDamagedBackup::EDamagedBackup()
    : EBadBackup("Kopia zapasowa jest uszkodzona: jej zawartość nie zgadza się z zapisaną w niej sumą kontrolną.")
{
}

void BackupWriter::Write(QByteArrayView bytes)
{
    if (!bytes.isEmpty() && m_device.write(bytes.data(), bytes.size()) != bytes.size())
        throw Error("Nie można zapisać kopii zapasowej: " + m_device.errorString());
    m_hash.addData(bytes);
}

void BackupWriter::WriteHeader(qint64 version)
{
    WriteNumber(version | ChecksumFollows);
}

void BackupWriter::WriteChecksum()
{
    Write(m_hash.result());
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
    m_hash.addData(QByteArrayView(static_cast<const char*>(target), count));
    m_position += count;
}

qint64 BackupReader::ReadHeader()
{
    const auto header = ReadNumber<qint64>();
    if ((header & ~VersionBits) != 0 && (header & ~VersionBits) != ChecksumFollows)
        throw EBadBackup();
    m_checksummed = (header & ChecksumFollows) != 0;
    return header & VersionBits;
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

void BackupReader::ExpectEnd()
{
    if (m_position != m_size - (m_checksummed ? ChecksumSize : 0))
        throw EBadBackup();
    if (!m_checksummed)
        return;
    const QByteArray computed = m_hash.result();
    QByteArray stored(ChecksumSize, Qt::Uninitialized);
    Read(stored.data(), ChecksumSize);
    if (stored != computed)
        throw EDamagedBackup();
}
