// The frame of every invoice and receipt window: the buyer, how and when the invoice is paid, its currency and, as its
// shape asks, the salesperson and symbol with the documents that make the lines, the receiver, the supplementary texts
// and the advances. See docs/document-windows.md.
#pragma once

#include "data/sales/advances.h"
#include "data/sales/invoice_writes.h"
#include "data/sales/sales_symbols.h"
#include "masterdata/partners/contractor_list.h"
#include "sales/frames/advances_edit.h"
#include "sales/frames/line_list.h"
#include "sales/frames/sales_document_window.h"
#include "sales/frames/total_edit.h"
#include "sales/invoices/source_list.h"
#include "sales/invoices/symbol_edit.h"
#include "sales/invoices/texts_grid.h"

// How one invoice window differs from the frame, as far as a row can say it.
struct InvoiceShape {
    QString Name;
    TInvoiceType Type{};
    QSize MinimumSize;
    QSize FirstSize;
    AgentOrigin Origin = AgentOrigin::Any; // of the buyers offered
    bool Retail = false;                   // their picker starts on the retail ones
    bool PickerTakesOwn = false; // the buyer's and receiver's pickers also take the contractor that the field holds
    qsizetype PaymentForms = PaymentFormNames.size(); // so many of the first are offered
    // On a new invoice the buyer brings the payment form, term and currency, and the form brings the cash box.
    bool TakesBuyersTerms = true;
    bool KeepsChosenCashBox = false; // A cash box chosen by hand becomes the one that the form brings.
    // The salesperson, the symbol of the dictionary and the documents of the receiver, which make the lines.
    bool LinesFromDocuments = true;
    bool ShowsDiscount = true;
    // A receiver apart from the buyer, whose documents are invoiced.
    bool HasReceiver = false;
    // The supplementary texts; none without.
    std::vector<InvoiceTextLabel> (*TextLabels)(const QString& baseCode) = nullptr;
    std::optional<AdvancesOptions> Advances = {};
};

// The fields whose changes on a new invoice lead to others.
enum class InvoiceField { Buyer, Receiver, PaymentForm, CashBox, Valut, Rate, Symbol, Documents, Advances };

// A window built on it lays out its form, and ends its constructor with Start, or one that types its lines in with Open
// for a registered invoice.
class InvoiceFrame : public SalesDocumentWindow {
public:
    static constexpr TRights RequiredRights{TRight::SalesAnalyses, TRight::Invoicing};

protected:
    explicit InvoiceFrame(const InvoiceShape& shape);

    // For lines from documents: shows the invoice `id`, or starts a new one for the buyer with what the workstation
    // used last.
    void Start(TId id, TId buyerId = 0);

    FormItem BuyerField();
    FormItem ReceiverField();
    FormItem PaymentFormField();
    FormItem CashBoxField();
    FormItem TermField();
    FormItem AccountField();
    FormItem ValutField();
    FormItem RateField();
    FormItem SalespersonField();
    FormItem SymbolField();
    FormItem DocumentsField();
    FormItem TextsField();
    FormItem AdvancesField(const QString& caption);
    // The lines made of the documents.
    FormItem LinesField();
    FormItem ButtonRow();
    // The form of an invoice with a receiver, supplementary texts and advances.
    void LayOutWithReceiver(const FormItem& currencyRow, const FormItem& total, const FormItem& advancesRow);

    bool IsPaidInCash() const { return Record.PayStyle == TPaymentForm::Cash; }
    bool IsForeign() const;
    // The chosen currency and rate.
    InvoiceValut Currency() const;

    // After the frame's own rules for the field; the order is decided in FieldChanged alone.
    virtual void Follow(InvoiceField) {}
    // Whether a new receiver's currency replaces the one on show.
    virtual bool TakesReceiversValut() const { return true; }

    // Offers the documents of Record's receiver and builds the lines from all of them.
    void OfferDocuments();
    // Builds the lines anew if the rate has changed since they were built.
    void CatchUpWithRate() { m_rateDelay->Flush(); }
    // With the lines, their documents and the texts.
    NewInvoice Draft() const;
    // About the prices of the lines, for the question before registering; empty when all is well.
    virtual QString PriceWarning() const;
    // Gives the row of the line its warnings and its hint.
    virtual void Annotate(InvoiceLineRow& row, const TInvoiceData& line) const;
    virtual void ShowTotals() { ESum->ShowTotals(Totals); }
    // The totals of the lines at the rate on show.
    LineAmounts TotalsInCurrency() const;

    // Asks, and registers the lines with the documents and the advances.
    Result<InvoiceHeader> Register() override;
    // Adds the header and the currency, registers the invoice and, when a cash box is chosen, takes
    // what the advances leave to be paid.
    Result<InvoiceHeader> RegisterWithPayment(NewInvoice invoice, const AdvanceSums& paid);

    // Freezes the buyer, the currency and what the shape adds.
    void ShowRegistered(const Invoice& invoice) override;
    // The grid's, or else those stored.
    TInvoiceStrings Texts() const override;

    const InvoiceShape Shape;
    TId UsualCashBoxId = 0; // chosen whenever the form becomes cash
    TId CashPaymentId = 0;  // taken with the registration

    TInvoiceList Lines; // made of the documents, in the base currency
    LineAmounts Totals;

    // The object names are those that the stored settings and the tests know.
    TAutoAdjust* const EBuyer;
    TComboBox* const EPaymentForm;
    TAutoAdjust* const ECashBox;
    DateEdit* const EPayDate = Spare(new DateEdit("EPayDate"));
    TIntegerEdit* const EPayDays;
    TAutoAdjust* const EFirmAccount;
    TAutoAdjust* const EValut;
    RateEdit* const EReprice = Spare(new RateEdit("EReprice", {.Value = RateScale, .Min = 1, .ReadOnly = true}));
    InvoiceLineList* const EList;
    TotalEdit* const ESum = new TotalEdit;
    // Those that the shape asks for, else null.
    TAutoAdjust* const ESalesperson;
    SymbolEdit* const ESymbol;
    TAutoAdjust* const EReceiver;
    InvoiceTextsGrid* const ETexts;
    AdvancesEdit* const EAdvances;

private:
    void FieldChanged(InvoiceField field);
    void Connect(Event<>& change, InvoiceField field);
    bool IsReceipt() const { return Record.Type == TInvoiceType::PA; }

    void TakeBuyersTerms();
    void FollowPaymentForm();
    void FollowValut();
    void FollowBuyerAsReceiver();
    void FollowReceiver();
    void ShowTermHints();
    void TakeCash(const InvoiceHeader& invoice, TMoney amount);

    void TakeSymbol();
    void LoadSources();
    void BuildLines();
    void ShowLines();
    void EditLines();

    TId m_cashBoxValutId = 0;
    TInvoiceStrings m_texts;
    bool m_isBuyerChosen = false;
    SourceLines m_sources;
    Timer* m_rateDelay = AddTimer([this] { LoadSources(); });
    SourceDocumentList* EDocuments = nullptr;
    Command* BtnEdit = nullptr;
};

// For a buyer or a receiver of an invoice of that shape.
LookupOptions CustomerLookup(const InvoiceShape& shape, const QString& hint);
