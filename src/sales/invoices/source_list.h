// The tick list of the goods issues and sales of services from which an invoice is made.
#pragma once

#include "data/sales/invoice_sources.h"
#include "ui/lists/list_view.h"

// A row with a negative id holds no document: ticking it starts a new one of its kind.
class SourceDocumentList : public ListView<SourceDocument> {
public:
    SourceDocumentList();

    // The receiver's uninvoiced documents, all ticked; none for the id 0.
    void Offer(TId receiverId);
    // The documents of a registered invoice, which cannot be unticked.
    void ShowInvoiced(TId invoiceId);

    // The user has changed which documents are ticked.
    Event<> OnChange;

private:
    void ShowDocuments(std::vector<SourceDocument> documents);
    void FollowTick(int row);
    void AddDocument(TDocType type);

    TId m_receiverId = 0;
    bool m_isFrozen = false;
};
