#include "ui/standard_commands.h"

namespace {

CommandInfo Standard(const char* name, const char* caption, Qt::Key key, Icon icon, const QString& hint,
                     Predicate enabled, std::function<void()> run)
{
    return {.Name = name,
            .Caption = caption,
            .Key = key,
            .Icon = icon,
            .Hint = hint,
            .Enabled = std::move(enabled),
            .Run = std::move(run)};
}

} // namespace

CommandInfo AddRecordCommand(Predicate enabled, std::function<void()> run, const QString& hint)
{
    return Standard("BtnAdd", "Dodaj", Qt::Key_Insert, Icon::Add, hint, std::move(enabled), std::move(run));
}

CommandInfo DeleteCommand(Predicate enabled, std::function<void()> run, const QString& hint)
{
    return Standard("BtnDelete", "Usuń", Qt::Key_Delete, Icon::Delete, hint, std::move(enabled), std::move(run));
}

CommandInfo EditCommand(Predicate enabled, std::function<void()> run, const QString& hint)
{
    return Standard("BtnEdit", "Edytuj", Qt::Key_Space, Icon::Edit, hint, std::move(enabled), std::move(run));
}

CommandInfo PrintCommand(Predicate enabled, std::function<void()> run, const QString& hint)
{
    return Standard("BtnPrint", "Drukuj", Qt::Key_F9, Icon::Print, hint, std::move(enabled), std::move(run));
}

CommandInfo ExportCommand(Predicate enabled, std::function<void()> run)
{
    return Standard("BtnExport", "Eksportuj", Qt::Key_F8, Icon::Export, "Kopiuj do schowka", std::move(enabled),
                    std::move(run));
}

CommandInfo RefreshCommand(std::function<void()> run)
{
    return Standard("MnuRefresh", "Odśwież", Qt::Key_F5, Icon::Refresh, {}, {}, std::move(run));
}

CommandInfo SendCommand(Predicate enabled, std::function<void()> run)
{
    return Standard("BtnSend", "Wyślij", Qt::Key_F11, Icon::Send,
                    "Wyślij powiadomienie do uprawninego użytkownika systemu", std::move(enabled), std::move(run));
}
