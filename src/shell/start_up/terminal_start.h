// The argument of a login shortcut, which starts the program as one shop-floor terminal without asking anything.
#pragma once

#include "core/result.h"

#include <functional>

enum class TerminalMode { FastProduction = 1, Shift = 2 };

// For the present connection and user. Refused when it could never start the program.
Result<QString> MakeShortcutArgument(TerminalMode mode);

// Connects, takes the user that the argument names, and gives the terminal to run. For a shortcut that is wrong in any
// way it gives nothing and leaves neither a connection nor a user. Never raises.
std::function<void()> StartFromShortcut(const QString& argument);
