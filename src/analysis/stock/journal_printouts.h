// The six printed journals of one warehouse's documents for a period. Each reads what it prints and shows it in the
// preview; an empty date is no bound.
#pragma once

#include "analysis/stock/item_groups.h"
#include "analysis/stock/journal_queries.h"

// "Zestawiennie zbiorcze dokumentów": each set of kinds with its returns subtracted, the deviations, the opening and
// closing values.
void PrintDocumentSummary(const JournalFilter& filter);
// One report for each main kind that has documents, each on a new page.
void PrintDocumentList(const JournalFilter& filter);
void PrintDeviationJournal(const JournalFilter& filter);
void PrintMaterialJournal(const JournalFilter& filter, TDocType docType, bool inSet);
void PrintDocumentsByCommCode(const JournalFilter& filter, TDocType docType, bool inSet);
void PrintDocumentsByItemGroup(const JournalFilter& filter, TDocType docType, bool inSet, TItemGrouping grouping);
