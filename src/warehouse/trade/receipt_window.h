// The windows in which goods are received: from a supplier (PZ, ZU), or by a booking order (PK, and BO for viewing).
#pragma once

#include "warehouse/document_kinds.h"

std::optional<TId> EditDocPZ(const DocumentRequest& request);
std::optional<TId> EditDocPK(const DocumentRequest& request);
