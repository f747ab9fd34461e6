// The window of an invoice or receipt whose lines come from goods issues and sales of services.
#pragma once

#include "data/sales/sales_symbols.h"
#include "sales/frames/invoice_frame.h"
#include "sales/frames/line_list.h"
#include "sales/frames/total_edit.h"
#include "sales/invoices/source_list.h"
#include "sales/invoices/symbol_edit.h"

// A window built on it ends its constructor with Start.
class DeliveryInvoiceFrame : public InvoiceFrame {
protected:
    explicit DeliveryInvoiceFrame(const InvoiceFrameOptions& options);

    // Shows the invoice `id`, or starts a new one with what the workstation used last.
    void Start(TId id, TId buyerId);

    FormItem EmployeeField();
    FormItem SymbolField();
    FormItem DocumentsField();
    FormItem LinesField();
    FormItem ButtonRow();

    // Offers the documents of Record's receiver and builds the lines from all of them.
    void OfferDocuments();
    // Builds the lines anew if the rate has changed since they were built.
    void CatchUpWithRate() { m_rateDelay->Flush(); }
    // With the lines, their documents and the texts.
    NewInvoice Draft() const;
    // About the prices of the lines, for the question before registering; empty when all is well.
    virtual QString PriceWarning() const;

    // A symbol of the dictionary was chosen on a new invoice; UsualCashBoxId is already its cash box.
    virtual void FollowSymbol(const InvoiceCode& symbol) = 0;
    // Gives the row of the line its warnings and its hint.
    virtual void Annotate(InvoiceLineRow& row, const TInvoiceData& line) const;
    virtual void ShowTotals() { ESum->ShowTotals(Totals); }
    void ShowRegistered(const Invoice& invoice) override;

    TInvoiceList Lines;
    LineAmounts Totals;

    TAutoAdjust* const EEmployer;
    SymbolEdit* const ECode;
    TotalEdit* const ESum = new TotalEdit;

private:
    bool IsReceipt() const { return Record.Type == TInvoiceType::PA; }
    void TakeSymbol();
    void LoadSources();
    void BuildLines();
    void ShowLines();
    void EditLines();

    SourceLines m_sources;
    Timer* m_rateDelay = AddTimer([this] { LoadSources(); });

    SourceDocumentList* EBase = new SourceDocumentList;
    InvoiceLineList* EList = Remember(new InvoiceLineList);
    Command* BtnEdit = EList->AddChangeCommand([this] { return IsNew(); }, [this] { EditLines(); });
};
