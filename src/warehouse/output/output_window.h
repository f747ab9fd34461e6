// The receipt of a production order's output: PP and PW from the firm's own shop, ZPP and ZPW from a contractor.
#pragma once

#include "warehouse/document_kinds.h"

std::optional<TId> EditDocPPW(const DocumentRequest& request);
// A new receipt with one line for all that the order lacks. True when it was registered.
bool EditDocPPWForCommision(TId stockId, TId commisionId, TDocType docType);

void BindOutputDocuments();
