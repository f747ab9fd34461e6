// A dialog that asks for one line of text.
#pragma once

#include <QString>

#include <optional>

// None when cancelled.
std::optional<QString> AskText(const QString& caption, const QString& prompt);
