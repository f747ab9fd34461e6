// The one dialog through which the program tells, warns and asks.
#pragma once

#include "core/result.h"

#include <QString>

#include <functional>
#include <set>

enum class MsgKind { Warning, Error, Information, Confirmation, Plain };

// Buttons stand in this order, left to right. Help never closes the dialog.
enum class MsgButton { Yes, No, Ok, Cancel, Abort, Retry, Ignore, All, Help };

// Returns the button pressed; Cancel when the dialog was closed otherwise or its time ran out.
MsgButton ShowMsgDialog(const QString& text, MsgKind kind, const std::set<MsgButton>& buttons = {MsgButton::Ok},
                        int timeoutMs = 0);

void ShowError(const QString& text);
void ShowWarning(const QString& text);
void ShowInfo(const QString& text, int timeoutMs = 0);
// "Tak" or "Rezygnuj".
bool Confirm(const QString& question = "Jesteś pewien?");
// "Tak" or "Nie".
bool AskYesNo(const QString& question);
// Before unsaved changes are dropped: "Tak", offered only while they can be saved, "Nie" or "Anuluj".
MsgButton AskToSaveChanges(bool canSave);

// Shows the text of a refusal as an error. A refusal without a text is silent: the user has backed out.
template <typename T>
bool CheckResult(const Result<T>& result)
{
    if (!result && !result.error().isEmpty())
        ShowError(result.error());
    return result.has_value();
}

// Runs the action and shows as an error whatever it throws.
void RunGuarded(const std::function<void()>& action);
