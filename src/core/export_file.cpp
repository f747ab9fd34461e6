#include "core/export_file.h"

#include "core/code_page.h"
#include "core/dates.h"
#include "core/file_write.h"

#include <QDate>
#include <QSaveFile>

namespace {

QString Magnitude(qint64 value, int decimals)
{
    // The magnitude of the most negative value still fits in 64 bits unsigned.
    const quint64 magnitude = value < 0 ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
    QString digits = QString::number(magnitude).rightJustified(decimals + 1, u'0');
    if (decimals > 0)
        digits.insert(digits.size() - decimals, u'.');
    return digits;
}

} // namespace

QString PointFixed(qint64 value, int decimals)
{
    const QString digits = Magnitude(value, decimals);
    return value < 0 ? u'-' + digits : digits;
}

QString PointTrimmed(qint64 value, int decimals)
{
    QString digits = Magnitude(value, decimals);
    if (decimals > 0) {
        while (digits.endsWith(u'0'))
            digits.chop(1);
        if (digits.endsWith(u'.'))
            digits.chop(1);
    }
    return value < 0 ? u'-' + digits : digits;
}

QString CompactDate(TDay day)
{
    return day == 0 ? QString() : ToDate(day).toString(u"yyyyMMdd");
}

QString OnOneLine(QStringView text)
{
    QString line;
    line.reserve(text.size());
    for (qsizetype at = 0, size = text.size(); at < size; ++at) {
        const QChar character = text[at];
        if (character == u'\r' || character == u'\n') {
            line.append(u' ');
            if (character == u'\r' && at + 1 < size && text[at + 1] == u'\n')
                ++at;
        } else {
            line.append(character);
        }
    }
    return line;
}

void ExportLines::Add(QStringView line)
{
    m_text.append(line);
    m_text.append(u"\r\n");
}

void ExportLines::AddText(QStringView text)
{
    m_text.append(text);
}

QByteArray ExportLines::Bytes() const
{
    return ToCp1250Lossy(m_text);
}

Result<> WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    const auto refuse = [&] { return Refuse(FileWriteRefusal(path, file.error())); };
    if (!file.open(QIODevice::WriteOnly))
        return refuse();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return refuse();
    }
    if (!file.commit())
        return refuse();
    return {};
}
