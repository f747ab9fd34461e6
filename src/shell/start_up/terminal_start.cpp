#include "shell/start_up/terminal_start.h"

#include "core/session.h"
#include "data/admin/state.h"
#include "data/admin/users.h"
#include "data/schema/structure.h"
#include "entries/shopfloor.h"
#include "shell/start_up/connection.h"
#include "shell/start_up/scrambling.h"

namespace {

constexpr QChar FieldSeparator = u'\t';

enum ShortcutField { Server, Account, Password, Database, UserName, UserId, Mode, FieldCount };

bool IsComplete(const QStringList& fields)
{
    return fields.size() == FieldCount && !fields.contains(QString());
}

std::function<void()> TerminalOf(TerminalMode mode)
{
    switch (mode) {
    case TerminalMode::FastProduction:
        return ExecuteFastCommTerminal;
    case TerminalMode::Shift:
        return ExecuteWorkerTerminal;
    }
    return {};
}

// Anybody can forge an argument, so it opens nothing for the administrator or for a user who may not log in.
bool TakeSession(const QStringList& fields)
{
    UseConnection(OrThrow(OpenConnection({{}, fields[Server], fields[Account], fields[Password], fields[Database]})));
    if (GetStateValue(StateKeys::Version) != ProgramVersion || !VerifyStateIntegrity())
        return false;
    const std::optional<User> user = GetUser(fields[UserId].toLongLong());
    if (!user || user->Id <= AdministratorId || !user->Enabled ||
        user->Name.compare(fields[UserName], Qt::CaseInsensitive) != 0)
        return false;
    CurrentUserId = user->Id;
    CurrentUserName = fields[UserName];
    return true;
}

} // namespace

Result<QString> MakeShortcutArgument(TerminalMode mode)
{
    const QString text = QStringList{CurrentServer,
                                     CurrentDbUser,
                                     Engine().Parameters().Password,
                                     CurrentDatabase,
                                     CurrentUserName,
                                     QString::number(CurrentUserId),
                                     QString::number(static_cast<int>(mode))}
                             .join(FieldSeparator);
    if (!IsComplete(text.split(FieldSeparator)))
        return Refuse("Skrót wymaga połączenia z podaną nazwą serwera, loginem i hasłem.");
    return Scramble(text, ShortcutScramblingKey());
}

std::function<void()> StartFromShortcut(const QString& argument)
{
    try {
        const QStringList fields = Unscramble(argument, ShortcutScramblingKey()).split(FieldSeparator);
        const auto terminal = TerminalOf(static_cast<TerminalMode>(fields.value(Mode).toInt()));
        if (IsComplete(fields) && terminal && TakeSession(fields))
            return terminal;
    } catch (const std::exception& error) {
        qWarning("%s", error.what());
    }
    UseConnection(nullptr);
    return {};
}
