// The code dictionaries of the Intrastat declaration.
#pragma once

#include "core/definitions/accounting.h"
#include "core/types.h"

// The countries of dispatch and of origin are both views of the one dictionary of countries.
LookupList LoadIntrastatCodeLookup(TIntrastatKind kind);
