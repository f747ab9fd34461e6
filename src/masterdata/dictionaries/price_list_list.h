// The price lists on the screen: their list, which is also their picker, and their editor, which fills a list from
// another.
#pragma once

#include "core/definitions/rights.h"
#include "data/dictionaries/price_lists.h"
#include "ui/lists/row_field.h"

inline constexpr TRights PriceListEditRights = TRight::PriceListEdit;

void ShowPriceLists();
// With NoPriceList it starts on the list that was focused last.
std::optional<PriceList> PickPriceList(TId current, RowFilter<PriceList> filter = {});
// NoPriceList adds a list. Gives the id of the saved list.
std::optional<TId> EditPriceList(TId id);
