// The picker that turns a set of order parameters, or one chosen order, into a list of production orders, for the
// windows that analyse a list of orders.
#pragma once

#include "core/types.h"

// `add` says whether the orders are to be added to the caller's list or removed from it. On acceptance `ids` takes
// the orders in the order of their ids, and the result is true; otherwise they stay as they were.
bool PickCommisionList(bool add, TDatabaseIdArray& ids);
