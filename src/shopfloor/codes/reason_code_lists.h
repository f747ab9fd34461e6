// The codes that explain shop-floor events on the screen: why pieces were rejected, material wasted, an operation
// added or work stopped. Each has its list, which is also its picker, and its editor.
#pragma once

#include "core/definitions/rights.h"
#include "data/dictionaries/reason_codes.h"
#include "ui/lists/row_field.h"

inline constexpr TRights BreakCodeEditRights{TRight::InvoiceSymbols};

void ShowDefects();
void ShowWastes();
void ShowRepeats();

// A code is picked only under a filter, which decides which codes may be taken; without one the chooser offers
// editing alone, and draws an inactive code in italics. The entries PickDefect and PickWaste take the active codes
// only. Break codes are picked with or without a filter.
std::optional<ReasonCode> PickFromDefects(TId current, RowFilter<ReasonCode> filter = {});
std::optional<ReasonCode> PickFromWastes(TId current, RowFilter<ReasonCode> filter = {});
std::optional<ReasonCode> PickOprRepeat(TId current, RowFilter<ReasonCode> filter = {});
std::optional<ReasonCode> PickBreakCode(TId current, RowFilter<ReasonCode> filter = {});

// The id 0 adds a code. Give the id of the saved code.
std::optional<TId> EditDefect(TId id);
std::optional<TId> EditWaste(TId id);
std::optional<TId> EditOprRepeat(TId id);
std::optional<TId> EditBreakCode(TId id);
