// The list of fiscal printers, which is also their picker.
#pragma once

#include "core/types.h"

#include <optional>

void ShowFisPrns();
std::optional<TId> PickFiscalPrinter(TId current);
