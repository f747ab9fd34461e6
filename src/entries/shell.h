// Windows of the shell that other folders open.
#pragma once

#include "core/types.h"
#include "entries/entry.h"

#include <optional>

// What the working-date dialog is opened for.
enum class TDateChange { FromDocument, Date, MonthClose, OpeningBalance, Today };

// True when the working date was changed.
inline Entry<bool(TDateChange mode)> ExecuteChangeDate;

inline Entry<std::optional<TId>(TId current)> PickFirmAccount;
// Id 0 adds an account. Gives the id of the account saved.
inline Entry<std::optional<TId>(TId id)> EditFirmAccount;
