// A fiscal printer that prints nothing: it writes each call as a line of a journal file.
#pragma once

#include "sales/fiscal/fiscal_printer.h"

// Without a journal it is not available. Of the operations that can fail, the one with the number `failAt`, counted
// from 1, runs out of paper.
std::unique_ptr<FiscalPrinter> MakeFiscalSimulator(const QString& journalPath, int failAt = 0);
