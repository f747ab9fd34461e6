// The nested-block accounting export: a period's documents ticked, written into one file and marked exported.
#pragma once

void ExecuteInvoiceSym();
