// Issues to production orders (RW, RU, RZ, RWD) and their corrections.
#pragma once

#include "core/definitions/kinds.h"
#include "core/types.h"

void BindInternalIssues();

// Opens a new issue for the order, filled automatically. True when it was registered.
bool EditDocRWForCommision(TId stockId, TId commisionId, TDocType docType);
