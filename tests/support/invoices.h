// Invoices for tests, made through the real data layer. The makers raise when something is refused.
#pragma once

#include "data/sales/invoice_writes.h"

struct TestSale {
    TId ItemId = 0; // of goods
    TQuantity Count = 0;
    TMoney Price = 0;
    TPercent Discount = 0;
    QString Vat = "23%";
    bool InCurrency = false;
};

// Receives the goods into the trade warehouse at 1.00 and issues them to the buyer on these terms. Gives the WZ.
TId DeliverGoods(TId buyerId, const std::vector<TestSale>& sales);

// What a window would register on the working date.
NewInvoice InvoiceFor(TId buyerId, const TDatabaseIdArray& documentIds, TInvoiceType type = TInvoiceType::FV,
                      const std::optional<InvoiceValut>& valut = {});
// One text line "Zaliczka" at 23 %.
NewInvoice AdvanceFor(TId buyerId, TMoney gross, TInvoiceType type = TInvoiceType::FZ);
// Brings the invoice into line with its documents.
NewCorrection CorrectionOf(TId invoiceId);

TId Registered(const NewInvoice& invoice);
TId Registered(const NewCorrection& correction);
