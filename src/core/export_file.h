// What the accounting export files share: numbers written from their integers with a point, texts kept on one line,
// lines ended by CR LF, and the file written in code page 1250 at one stroke.
#pragma once

#include "core/result.h"
#include "core/types.h"

#include <QByteArray>
#include <QString>

// The name under which the program signs the files it exports.
inline constexpr auto ProductName = "Varnel";

// The value held with `decimals` decimals, all of them shown: "1234.5600", "-0.0100", "0.0000". No grouping.
QString PointFixed(qint64 value, int decimals);
// The same without trailing zeros, and without the point when nothing follows it: "1", "4.25", "-0.5".
QString PointTrimmed(qint64 value, int decimals);
// "20250310"; empty for no date.
QString CompactDate(TDay day);

// Each CR, LF or CR LF becomes one blank, so that a value cannot start a line of its own.
QString OnOneLine(QStringView text);

// A file's text built line by line; each line, the last too, ends with CR LF.
class ExportLines {
public:
    void Add(QStringView line);
    // Any number of lines already ended by CR LF.
    void AddText(QStringView text);
    const QString& Text() const { return m_text; }
    // In code page 1250, with "?" for what it cannot hold; no byte-order mark.
    QByteArray Bytes() const;

private:
    QString m_text;
};

// Writes the bytes unchanged into a temporary file beside `path` and renames it into place, so that the file is
// either whole or as it was; a refusal names the file.
Result<> WriteFileAtomically(const QString& path, const QByteArray& bytes);
