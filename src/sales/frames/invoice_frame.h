// The header block of an invoice: the buyer, how and when the invoice is paid, and its currency.
#pragma once

#include "data/sales/advances.h"
#include "data/sales/invoice_writes.h"
#include "masterdata/partners/contractor_list.h"
#include "sales/frames/sales_document_window.h"

struct InvoiceFrameOptions {
    QString Name;
    TInvoiceType Type{};
    QSize MinimumSize;
    AgentOrigin Origin = AgentOrigin::Any;            // of the buyers offered
    bool Retail = false;                              // their picker starts on the retail ones
    qsizetype PaymentForms = PaymentFormNames.size(); // so many of the first are offered
};

// The frame's own handlers run before those that a window adds to the same fields.
class InvoiceFrame : public SalesDocumentWindow {
public:
    static constexpr TRights RequiredRights{TRight::SalesAnalyses, TRight::Invoicing};

protected:
    explicit InvoiceFrame(const InvoiceFrameOptions& options);

    // On a new invoice the buyer brings the payment form, term and currency, and the form brings the cash box.
    void FollowBuyersTerms();
    // A cash box chosen by hand becomes the one that the form brings.
    void KeepChosenCashBox();

    FormItem BuyerField();
    FormItem PaymentFormField();
    FormItem CashBoxField();
    FormItem TermField();
    FormItem AccountField();
    FormItem ValutField();
    FormItem RateField();

    bool IsPaidInCash() const { return Record.PayStyle == TPaymentForm::Cash; }
    bool IsForeign() const;
    // The chosen currency and rate.
    InvoiceValut Currency() const;

    // Adds the header and the currency, registers the invoice and, when a cash box is chosen, takes
    // what the advances leave to be paid.
    Result<InvoiceHeader> RegisterWithPayment(NewInvoice invoice, const AdvanceSums& paid);

    // Freezes the buyer and the currency.
    void ShowRegistered(const Invoice& invoice) override;
    // As they were stored.
    TInvoiceStrings Texts() const override { return m_texts; }

    TId UsualCashBoxId = 0; // chosen whenever the form becomes cash
    TId CashPaymentId = 0;  // taken with the registration

    TAutoAdjust* const EBayer;
    TComboBox* const EKind;
    TAutoAdjust* const ESource;
    DateEdit* const EPayDate = Spare(new DateEdit("EPayDate"));
    TIntegerEdit* const EPayDays;
    TAutoAdjust* const ESeller;
    TAutoAdjust* const EValut;
    RateEdit* const EReprice = Spare(new RateEdit("EReprice", {.Value = RateScale, .Min = 1, .ReadOnly = true}));

private:
    void TakeBuyersTerms();
    void FollowPaymentForm();
    void FollowValut();
    void ShowTermHints();
    void TakeCash(const InvoiceHeader& invoice, TMoney amount);

    TId m_cashBoxValutId = 0;
    TInvoiceStrings m_texts;
};

// For a buyer or a receiver.
LookupOptions CustomerLookup(AgentOrigin origin, bool retail, const QString& hint);
