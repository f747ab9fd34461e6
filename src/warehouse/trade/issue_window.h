// The window in which goods (WZ) and the firm's own services (SU) are issued to a receiver.
#pragma once

#include "warehouse/document_kinds.h"

std::optional<TId> EditDocWZ(const DocumentRequest& request);
