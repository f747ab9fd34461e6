// The register of fiscal printers.
#pragma once

#include "core/types.h"

// Empty for a printer that does not exist.
QString GetFisPrnPort(TId id);
LookupList LoadFisPrnLookup();
