// The request for an offer as it is sent to the supplier.
#pragma once

#include "core/types.h"

void PrintDocImOrder(TId requestId);
