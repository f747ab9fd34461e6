// The reads of the document journals of one warehouse. Each reads its rows, and beside them the documents' links for
// "Treść dokumentu".
#pragma once

#include "analysis/stock/item_groups.h"
#include "analysis/stock/journal_rules.h"

struct JournalFilter {
    TId StockId = 0;
    TDay From = 0; // no bound when 0
    TDay To = 0;
};

// The value and valuation differences of every kind on every day up to To, earlier days included, by date.
std::vector<DayOfKind> LoadDocumentDays(const JournalFilter& filter);

struct JournalDocument {
    TId Id = 0;
    TDocType Kind{};
    bool Corect = false;
    QString Number; // "PZ/00012/HAN", "KOR/00003/HAN"
    TDay RegDate = 0;
    TMoney Value = 0; // a return's negative
    QString Info;
};

// Every document but the opening balances, in id order, valued with the signs of its kind's set.
std::vector<JournalDocument> LoadJournalDocuments(const JournalFilter& filter);

struct JournalLine {
    JournalDocument Document; // its Value unused
    QString ItemCode;
    QString UnitCode;
    TQuantity Count = 0; // a return's negative
    TMoney Value = 0;
};

// The lines with a valuation difference, which is their Value, in the order of documents and lines.
std::vector<JournalLine> LoadDeviationLines(const JournalFilter& filter);
// The lines of the kinds, their signed quantity valued at their price, in the order of documents and lines.
std::vector<JournalLine> LoadMaterialLines(const JournalFilter& filter, const JournalKinds& kinds);

struct CommCodeSum {
    QString Code; // empty for documents without a production order
    QString Name;
    TId AccountId = 0;
    TMoney Value = 0;
};

// By production-order key, in the order of the keys.
std::vector<CommCodeSum> LoadCommCodeSums(const JournalFilter& filter, const JournalKinds& kinds);

struct ItemGroupSum {
    ItemGroupKey Group;
    TMoney Value = 0;
};

// By item group, in the order of the grouping.
std::vector<ItemGroupSum> LoadItemGroupSums(const JournalFilter& filter, const JournalKinds& kinds,
                                            TItemGrouping grouping);
