#include "support/lock_modes.h"

#include "core/sql/locked_write.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// "flow write", "flow F read", "flow as F low_priority write", "unit read local".
const QRegularExpression LockItem(R"(^([a-z_][a-z0-9_]*)(?:\s+(?:as\s+)?[A-Za-z_][A-Za-z0-9_]*)?\s+)"
                                  R"((read(?:\s+local)?|(?:low_priority\s+)?write)$)",
                                  QRegularExpression::CaseInsensitiveOption);
// The same with a placeholder in the table's name, or a placeholder for further items.
const QRegularExpression ComposedItem(R"(^(?:%\w*|[a-z_0-9]*%\w*(?:\s+\w+)?\s+(?:read|write))$)",
                                      QRegularExpression::CaseInsensitiveOption);

QString ModeOf(const QString& word)
{
    return word.contains("write", Qt::CaseInsensitive) ? "write" : "read";
}

// The string literals of a C++ source, with adjacent ones joined as the compiler joins them. Comments, character
// literals and digit separators (9'000) are passed over, and an escape keeps its second character only.
QStringList LiteralsOf(const QString& source)
{
    QStringList literals;
    QString open;
    bool joinable = false;
    const qsizetype size = source.size();
    for (qsizetype at = 0; at < size; ++at) {
        const QChar c = source[at];
        if (c == '/' && at + 1 < size && source[at + 1] == '/') {
            at = source.indexOf('\n', at);
            if (at < 0)
                break;
            continue;
        }
        if (c == '/' && at + 1 < size && source[at + 1] == '*') {
            at = source.indexOf("*/", at + 2);
            if (at < 0)
                break;
            ++at;
            continue;
        }
        if (c.isSpace())
            continue;
        if (c == 'R' && at + 1 < size && source[at + 1] == '"') {
            const qsizetype bracket = source.indexOf('(', at + 2);
            const QString end = ')' + source.mid(at + 2, bracket - at - 2) + '"';
            const qsizetype close = source.indexOf(end, bracket);
            if (bracket < 0 || close < 0)
                break;
            open += source.mid(bracket + 1, close - bracket - 1);
            joinable = true;
            at = close + end.size() - 1;
            continue;
        }
        if (c == '"') {
            for (++at; at < size && source[at] != '"'; ++at) {
                if (source[at] == '\\' && at + 1 < size)
                    ++at;
                open += source[at];
            }
            joinable = true;
            continue;
        }
        if (joinable) {
            literals << open;
            open.clear();
            joinable = false;
        }
        if (c == '\'' && (at == 0 || !source[at - 1].isLetterOrNumber())) {
            for (++at; at < size && source[at] != '\''; ++at) {
                if (source[at] == '\\')
                    ++at;
            }
        }
    }
    if (joinable)
        literals << open;
    return literals;
}

} // namespace

std::vector<LockUse> LockUsesOf(const QString& list, const QString& where)
{
    std::vector<LockUse> uses;
    for (const QString& part : list.split(',')) {
        const QString item = part.simplified();
        if (item.isEmpty())
            continue;
        if (const QRegularExpressionMatch match = LockItem.match(item); match.hasMatch())
            uses.push_back({match.captured(1).toLower(), ModeOf(match.captured(2)), where});
        else if (!ComposedItem.match(item).hasMatch())
            return {};
    }
    return uses;
}

std::vector<LockUse> LockUsesInSource(const QString& source, const QString& where)
{
    std::vector<LockUse> uses;
    for (const QString& literal : LiteralsOf(source)) {
        const std::vector<LockUse> found = LockUsesOf(literal, where);
        uses.insert(uses.end(), found.begin(), found.end());
    }
    return uses;
}

std::vector<LockUse> LockUsesInSources()
{
    const QDir root(VARNEL_SOURCE_DIR);
    std::vector<LockUse> uses;
    for (const char* folder : {"src", "tools"}) {
        QDirIterator files(root.filePath(folder), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const std::vector<LockUse> found =
                LockUsesInSource(QString::fromUtf8(file.readAll()), root.relativeFilePath(file.fileName()));
            uses.insert(uses.end(), found.begin(), found.end());
        }
    }
    return uses;
}

std::vector<LockUse> LockUsesGivenToLockedWrite()
{
    std::vector<LockUse> uses;
    for (const QByteArray& bytes : GivenLockLists()) {
        const QString list = QString::fromLatin1(bytes);
        const QString where = "LockedWrite(\"" + list + "\")";
        for (const QString& part : list.split(',', Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch match = LockItem.match(part.simplified());
            if (match.hasMatch())
                uses.push_back({match.captured(1).toLower(), ModeOf(match.captured(2)), where});
            else
                uses.push_back({part.simplified(), "unreadable", where});
        }
    }
    return uses;
}

QStringList MixedLockModes(const std::vector<LockUse>& uses)
{
    QMap<QString, QMap<QString, QSet<QString>>> places; // table, mode, where
    for (const LockUse& use : uses)
        places[use.Table][use.Mode] << use.Where;

    QStringList mixed;
    for (const auto& [table, modes] : places.asKeyValueRange()) {
        if (modes.size() < 2 && !modes.contains("unreadable"))
            continue;
        QStringList described;
        for (const auto& [mode, where] : modes.asKeyValueRange()) {
            QStringList sorted(where.begin(), where.end());
            sorted.sort();
            described << mode + " in " + sorted.join(", ");
        }
        mixed << table + ": " + described.join("; ");
    }
    return mixed;
}

void CheckLockModesAtTheEnd()
{
    class Check : public testing::Environment {
        void TearDown() override
        {
            std::vector<LockUse> uses = LockUsesGivenToLockedWrite();
            if (uses.empty())
                return;
            const std::vector<LockUse> written = LockUsesInSources();
            uses.insert(uses.end(), written.begin(), written.end());
            for (const QString& table : MixedLockModes(uses))
                ADD_FAILURE() << "A table locked in two modes: " << table.toStdString();
        }
    };
    testing::AddGlobalTestEnvironment(new Check);
}
