#include "ui/attached_files/path_template.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

namespace {

// In one pass, so that a value which looks like a macro stays as it is.
QString Resolve(const PathTemplate& source, QStringView text)
{
    QString resolved;
    while (!text.isEmpty()) {
        const auto macro = std::ranges::find_if(ShortcutInfoTable, [&](const TShortcutInfo& info) {
            return text.front() == '%' && info.Group == source.Kind && text.startsWith(MacroOf(info.Token));
        });
        if (macro != ShortcutInfoTable.end()) {
            resolved += EncodeMacroValue(source.Values.value(macro->Field));
            text = text.mid(MacroOf(macro->Token).size());
        } else {
            resolved += text.front() == '\\' ? QDir::separator() : text.front();
            text = text.mid(1);
        }
    }
    return resolved;
}

} // namespace

QString MacroOf(const QString& token)
{
    return '%' + token + '%';
}

QString EncodeMacroValue(const QString& value)
{
    const bool onlyDots = value.count('.') == value.size();
    QString encoded;
    for (const QChar c : value) {
        if (onlyDots || InvalidFileChars.contains(c))
            encoded += '%' + QString::number(c.unicode(), 16).toUpper();
        else
            encoded += c == ' ' ? QChar('_') : c;
    }
    return encoded;
}

QString FolderPart(const QString& path)
{
    return path.left(std::max(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1);
}

QString FilePart(const QString& path)
{
    return path.mid(FolderPart(path).size());
}

QString PathTemplate::Path() const
{
    return Resolve(*this, Text);
}

QStringList PathTemplate::CommandLine() const
{
    const QStringList pieces = QProcess::splitCommand(Text);
    QStringList resolved;
    for (const QString& piece : pieces)
        resolved += Resolve(*this, piece);
    const QString program = resolved.value(0);
    return FolderPart(program).isEmpty() && program != pieces.value(0) ? QStringList() : resolved;
}

bool MatchesFileMask(const QString& name, const QString& mask)
{
    // "*.*" is the customary way to say "every file", those without an extension too.
    const QString pattern =
        QRegularExpression::escape(mask == "*.*" ? QString("*") : mask).replace("\\*", ".*").replace("\\?", ".");
    return name.contains(
        QRegularExpression(QRegularExpression::anchoredPattern(pattern), QRegularExpression::CaseInsensitiveOption));
}
