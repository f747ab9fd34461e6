// The commands that many windows have, each with its usual name, caption, key and icon.
#pragma once

#include "ui/command.h"

CommandInfo AddRecordCommand(Predicate enabled, std::function<void()> run, const QString& hint = {});
CommandInfo DeleteCommand(Predicate enabled, std::function<void()> run, const QString& hint = {});
CommandInfo EditCommand(Predicate enabled, std::function<void()> run, const QString& hint = {});
CommandInfo PrintCommand(Predicate enabled, std::function<void()> run, const QString& hint = {});
CommandInfo ExportCommand(Predicate enabled, std::function<void()> run);
CommandInfo RefreshCommand(std::function<void()> run);
// "Wyślij" (F11): a message to the users who receive this kind.
CommandInfo SendCommand(Predicate enabled, std::function<void()> run);
