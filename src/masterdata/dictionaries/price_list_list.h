// The list of price lists, which is also their picker.
#pragma once

#include "data/dictionaries/price_lists.h"
#include "ui/lists/row_field.h"

void ShowPriceLists();
// With NoPriceList it starts on the list that was focused last.
std::optional<PriceList> PickPriceList(TId current, RowFilter<PriceList> filter = {});
