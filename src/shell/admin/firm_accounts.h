// The firm's bank accounts: their list, its picker and the editor.
#pragma once

#include "core/types.h"

#include <optional>

void ShowFirmAccounts();

// Other folders reach these two through the entries PickFirmAccount and EditFirmAccount.
std::optional<TId> ExecuteAccountPicker(TId current);
std::optional<TId> ExecuteAccountEdit(TId id);
