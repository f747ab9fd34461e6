// The fields that the line editors of all invoices share.
#pragma once

#include "data/sales/invoices.h"
#include "ui/edits/edits.h"
#include "ui/layout.h"

inline constexpr TMoney HighestInvoicePrice = 9'999'999'999'900;

// The name to print in place of the item's; its button appends a text from the item's card.
class AltNameEdit : public TextEdit {
public:
    // The button does nothing while `itemId` gives 0.
    explicit AltNameEdit(std::function<TId()> itemId);

    FormItem Field();

private:
    void Append();

    std::function<TId()> m_itemId;
};

// The enabled rates, and the one that a line already has.
LookupOptions SaleVatLookup(TId heldId = 0);
// The terms with this rate's id, percentage and code.
InvoiceTerms WithVat(InvoiceTerms terms, TId vatId);

// Opens the price calculator on an edit that holds a price in the currency. The item may be 0.
void RepriceEdit(TFixedFloatEdit& edit, TId itemId, const InvoiceValut& valut);
