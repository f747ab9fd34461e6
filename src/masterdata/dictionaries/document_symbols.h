// The picker of a kind of warehouse document.
#pragma once

#include "core/definitions/kinds.h"
#include "ui/edits/lookup_edit.h"

#include <optional>

std::optional<TDocType> PickDocType(std::optional<TDocType> current = {});

// For `new TAutoAdjust("EDocType", DocTypeLookup())`: the kinds from PZ to BO, each under its code + 1, so that 0 is
// none, with the picker above.
LookupOptions DocTypeLookup();
std::optional<TDocType> DocTypeOfLookup(TId lookupId);
TId DocTypeLookupId(TDocType kind);
