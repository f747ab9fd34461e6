// Warehouse windows that the master data open.
#pragma once

#include "core/types.h"
#include "entries/entry.h"

// Opens a registered document or correction in the window of its kind. True when it was closed with OK.
inline Entry<bool(TId documentId)> OpenDocument;
