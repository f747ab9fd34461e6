// What the nested-block export window lists: the sales invoices and receipts, purchase invoices and warehouse
// documents of a period, as a tree of groups.
#pragma once

#include "core/types.h"

#include <vector>

enum class TExportSource { Warehouse, Sale, Purchase };

struct BlockExportRow {
    TId Id = 0; // unique over the tree: groups below 0, documents by source and id
    int Level = 0;
    TId DocumentId = 0;
    TExportSource Source = TExportSource::Warehouse;
    QString Symbol;
    TDay RegDate = 0;
    TDay DocDate = 0;
    TMoney Value = 0;
    QString Basis;
    QString Refers;
    QString Contractor;
    bool Exported = false; // the ledger holds it, or an export wrote it
    bool IsDocument() const { return Level == 2; }
};

// Both ends included; a last day 0 sets no bound.
std::vector<BlockExportRow> LoadBlockExportTree(TDay from, TDay to);
