// The columns that every list of delivery portions has.
#pragma once

#include "data/documents/portions.h"
#include "ui/lists/list_view.h"

// The batch, the delivery and the location, between the list's own columns.
ColumnsOf<TDetailContentItem> PortionColumns(ColumnsOf<TDetailContentItem> before,
                                             const ColumnsOf<TDetailContentItem>& after = {});
