// The window of a production order's card, which is also the picker of its lines. An order without a product has none.
#pragma once

#include "entries/production.h"

void ShowCommisionContain(TId commisionId, TId focusLineId = 0);
// For the reservation window, to which it does not lead back.
void ExecuteCommisionContain(TId commisionId);
std::optional<TId> PickFromCommisionCard(TId commisionId, TId current,
                                         std::function<bool(const RequestChoice&)> accepts);
