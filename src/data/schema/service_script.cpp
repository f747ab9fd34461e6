#include "data/schema/service_script.h"

#include "core/code_page.h"
#include "core/sql/sql.h"

namespace {

constexpr char PurposeMark[] = "#!";

// Empty when the statement succeeds.
QString FailureOf(const Sql& statement)
{
    try {
        Execute(statement);
        return {};
    } catch (const Error& error) {
        return ErrorText(error);
    }
}

QString RunStatements(const ServiceScript& script, const SchemaProgress& progress)
{
    const PinnedSession pinned(Engine());
    QString failures;
    const auto run = [&](const Sql& sql, const ScriptStatement& place) {
        if (const QString failure = FailureOf(sql); !failure.isEmpty())
            failures += QString("Błąd %1..%2: \"%3\"\r\n").arg(place.FirstLine).arg(place.LastLine).arg(failure);
    };
    for (qint64 done = 0; const ScriptStatement& statement : script.Statements) {
        run(Sql::Trusted(statement.Text), statement);
        progress(++done, std::ssize(script.Statements));
    }
    // What was reported as done has to stay done, even if the script left a transaction open.
    run(Sql("commit"), script.Statements.back());
    return failures;
}

} // namespace

ServiceScript ParseServiceScript(const QByteArray& bytes)
{
    const QStringList lines = FromCp1250(bytes).replace("\r\n", "\n").replace('\r', '\n').trimmed().split('\n');
    ServiceScript script;
    bool inStatement = false;
    for (int number = 1; number <= lines.size(); ++number) {
        const QString line = lines[number - 1].trimmed();
        if (line.startsWith(PurposeMark) && number == script.Purpose.size() + 1) {
            script.Purpose << line.mid(qstrlen(PurposeMark)).trimmed();
            continue;
        }
        if (line.isEmpty())
            continue;
        if (inStatement)
            script.Statements.back().Text += '\n' + line;
        else
            script.Statements.push_back({.Text = line, .FirstLine = number});
        script.Statements.back().LastLine = number;
        inStatement = !line.endsWith(';');
    }
    if (inStatement)
        script.Statements.back().Text += ';';
    return script;
}

Result<> RunServiceScript(const ServiceScript& script, const SchemaProgress& progress)
{
    if (script.Statements.empty())
        return {};
    // A fresh session before, in case the old one has timed out, and after, so that no lock or setting of the
    // script's outlives it.
    Engine().Disconnect();
    Engine().SelectDatabase(Engine().Database());
    const QString failures = RunStatements(script, progress);
    Engine().Disconnect();
    if (!failures.isEmpty())
        return Refuse(failures);
    return {};
}
