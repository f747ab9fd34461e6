// The side tables that tie a document to one contractor, order, employee and so on: at most one row each.
#pragma once

#include "core/result.h"
#include "data/documents/document.h"
#include "data/documents/ledger/kind_rules.h"

#include <span>

struct LinkTable {
    DocumentLink Link;
    TId TDocument::*Field;
    const char* Table;
    const char* Column;
    const char* Target = nullptr;        // the table it points to, when it is always the same one
    const QString* TargetGone = nullptr; // the refusal when that row has been deleted
};

// In the order in which their targets are checked.
std::span<const LinkTable> DocumentLinkTables();
const LinkTable& LinkTableOf(DocumentLink link);

Result<> CheckLinkTarget(const LinkTable& link, TId targetId);

// A target below 1 removes the link. The caller holds the table's lock.
void SetDocumentLink(DocumentLink link, TId documentId, TId targetId);
// The supplier's own number; an empty one is removed.
void SetDocumentExtention(TId documentId, const QString& extention);
