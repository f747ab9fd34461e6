#include "support/locked_tables.h"

#include "core/sql/engine.h"
#include "core/sql/locked_write.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Words, quoted names and single marks; texts between single quotes are dropped.
QList<QByteArray> TokensOf(const QByteArray& statement)
{
    QList<QByteArray> tokens;
    const qsizetype size = statement.size();
    for (qsizetype at = 0; at < size;) {
        const char c = statement[at];
        if (c == '\'' || c == '"') {
            for (++at; at < size && statement[at] != c; ++at) {
                if (statement[at] == '\\')
                    ++at;
            }
            ++at;
            tokens << "''";
        } else if (c == '`') {
            const qsizetype close = statement.indexOf('`', at + 1);
            const qsizetype end = close < 0 ? size : close;
            tokens << statement.mid(at + 1, end - at - 1);
            at = end + 1;
        } else if (std::isalnum(static_cast<uchar>(c)) || c == '_' || c == '$') {
            const qsizetype start = at;
            while (at < size &&
                   (std::isalnum(static_cast<uchar>(statement[at])) || statement[at] == '_' || statement[at] == '$'))
                ++at;
            tokens << statement.mid(start, at - start);
        } else if (std::isspace(static_cast<uchar>(c))) {
            ++at;
        } else {
            tokens << QByteArray(1, c);
            ++at;
        }
    }
    return tokens;
}

bool IsName(const QByteArray& token)
{
    return !token.isEmpty() && (std::isalpha(static_cast<uchar>(token[0])) || token[0] == '_') && token != "''";
}

// Words that may follow a table where an alias could stand.
const QSet<QByteArray> AfterTable{
    "where",         "set",     "on",    "join",   "left",      "right",     "inner", "outer", "cross",
    "straight_join", "natural", "using", "values", "value",     "select",    "order", "group", "having",
    "limit",         "union",   "force", "use",    "ignore",    "partition", "for",   "lock",  "window",
    "into",          "end",     "as",    "with",   "procedure", "returning"};

QByteArray Lower(const QByteArray& token)
{
    return token.toLower();
}

} // namespace

QStringList TablesNamedIn(const QByteArray& statement)
{
    const QList<QByteArray> tokens = TokensOf(statement);
    QSet<QByteArray> ownNames; // of common table expressions
    for (qsizetype at = 0; at + 2 < tokens.size(); ++at) {
        if (IsName(tokens[at]) && Lower(tokens[at + 1]) == "as" && tokens[at + 2] == "(" &&
            (at == 0 || tokens[at - 1] == "," || Lower(tokens[at - 1]) == "with" ||
             Lower(tokens[at - 1]) == "recursive"))
            ownNames.insert(Lower(tokens[at]));
    }

    QStringList tables;
    const auto readTable = [&](qsizetype& at) {
        if (at >= tokens.size() || !IsName(tokens[at]))
            return false;
        if (at + 1 < tokens.size() && tokens[at + 1] == ".") {
            at += 3; // another database's table
        } else {
            const QByteArray table = tokens[at++];
            QByteArray alias;
            if (at < tokens.size() && Lower(tokens[at]) == "as")
                ++at;
            if (at < tokens.size() && IsName(tokens[at]) && !AfterTable.contains(Lower(tokens[at])))
                alias = tokens[at++];
            if (!ownNames.contains(Lower(table)) && Lower(table) != "dual")
                tables << QString::fromLatin1(alias.isEmpty() ? table : table + ' ' + alias);
        }
        return true;
    };
    for (qsizetype at = 0; at < tokens.size(); ++at) {
        const QByteArray word = Lower(tokens[at]);
        const QByteArray before = at > 0 ? Lower(tokens[at - 1]) : QByteArray();
        const bool names = word == "from" || word == "join" || word == "into" ||
                           (word == "update" && before != "key" && before != "for") ||
                           (word == "straight_join" && before != "select" && before != "distinct");
        if (!names)
            continue;
        qsizetype next = at + 1;
        if (word == "into" || word == "update") {
            while (next < tokens.size() && (Lower(tokens[next]) == "low_priority" || Lower(tokens[next]) == "ignore"))
                ++next;
        }
        // A list of tables after from, or after a multi-table update.
        while (readTable(next) && next < tokens.size() && tokens[next] == "," && word != "into" && word != "join")
            ++next;
        at = next - 1;
    }
    tables.removeDuplicates();
    return tables;
}

QStringList TablesNotLocked(const QByteArray& statement, const QByteArray& locks)
{
    QSet<QString> held;
    for (const QByteArray& item : locks.split(',')) {
        QList<QByteArray> words = item.simplified().split(' ');
        words.removeAll("as");
        // The last word is the mode, "low_priority write" or "read local" two.
        if (words.size() >= 2 && (Lower(words.back()) == "local" || Lower(words[words.size() - 2]) == "low_priority"))
            words.removeLast();
        if (words.size() >= 2)
            words.removeLast();
        held.insert(QString::fromLatin1(words.join(' ')).toLower());
    }
    QStringList missing;
    for (const QString& table : TablesNamedIn(statement)) {
        if (!held.contains(table.toLower()))
            missing << table;
    }
    return missing;
}

void WatchLockedTables()
{
    Engine().BeforeStatement = [](const Sql& statement) {
        const Sql* locks = HeldLockList();
        if (!locks)
            return;
        const QByteArray& bytes = statement.Bytes();
        const QByteArray start = bytes.left(12).trimmed().toLower();
        if (start.startsWith("lock") || start.startsWith("unlock") || start.startsWith("set ") ||
            start.startsWith("commit") || start.startsWith("rollback"))
            return;
        if (const QStringList missing = TablesNotLocked(bytes, locks->Bytes()); !missing.isEmpty())
            ADD_FAILURE() << "sent under a lock that does not hold " << missing.join(", ").toStdString() << ":\n"
                          << bytes.toStdString() << "\nthe lock: " << locks->Bytes().toStdString();
    };
}
