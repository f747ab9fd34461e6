// The generator's two dialogs: the choice of the production orders whose needs fill the list, and the editor of one
// line.
#pragma once

#include "data/orders/purchase_list.h"

// Replaces the list with what the ticked orders still need; false when the choice was given up.
bool ExecuteExOrderMediatorAdd(PurchaseList& list);
// Changes the line only when it is saved.
bool ExecuteExOrderMediatorEdit(PurchaseLine& line);
