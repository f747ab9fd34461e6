#include "sales/frames/invoice_frame.h"

#include "core/dates.h"
#include "data/dictionaries/contractors.h"
#include "data/dictionaries/firm_accounts.h"
#include "data/finance/payment_sources.h"
#include "data/finance/payments.h"
#include "entries/shell.h"
#include "masterdata/dictionaries/cash_box_lookup.h"
#include "masterdata/dictionaries/currency_list.h"
#include "masterdata/partners/employee_list.h"
#include "sales/editors/terms_editors.h"
#include "ui/colors.h"
#include "ui/message_dialog.h"

#include <algorithm>

namespace {

constexpr int LongestTerm = 180;
constexpr int RateDelayMs = 1500;

QStringList FirstPaymentForms(qsizetype count)
{
    return {PaymentFormNames.begin(), PaymentFormNames.begin() + count};
}

LookupOptions FirmAccountLookup()
{
    return {.Load = LoadFirmAccountLookup,
            .Pick = PickFirmAccount,
            .Open = EditFirmAccount,
            .Hint = "Pole do wprowadzenia symbolu konta bankowego"};
}

LookupOptions SalespersonLookup()
{
    return EmployerLookup(TEmployerKind::Sales, "Pole do wprowadzenia symbolu handlowca");
}

LookupOptions ReceiverLookup(const InvoiceShape& shape)
{
    InvoiceShape receivers = shape;
    receivers.Retail = false;
    return CustomerLookup(receivers, "Pole do wprowadzenia symbolu odbiorcy");
}

} // namespace

LookupOptions CustomerLookup(const InvoiceShape& shape, const QString& hint)
{
    return AgentLookup({.Role = AgentRole::Receiver,
                        .Origin = shape.Origin,
                        .Retail = shape.Retail,
                        .TakesOwn = shape.PickerTakesOwn,
                        .Hint = hint});
}

InvoiceFrame::InvoiceFrame(const InvoiceShape& shape)
    : SalesDocumentWindow(shape.Name, shape.Type, false, shape.MinimumSize), Shape(shape),
      EBuyer(new TAutoAdjust("EBayer", CustomerLookup(shape, "Pole do wprowadzenia symbolu nabywcy"))),
      EPaymentForm(new TComboBox("EKind", FirstPaymentForms(shape.PaymentForms))),
      ECashBox(new TAutoAdjust("ESource", CashBoxLookup("Kasa w przypadku gotówki"))),
      EPayDays(Spare(new TIntegerEdit("EPayDays", {.Max = LongestTerm}))),
      EFirmAccount(Spare(new TAutoAdjust("ESeller", FirmAccountLookup()))),
      EValut(Spare(new TAutoAdjust("EValut", ValutLookup()))),
      EList(Remember(new InvoiceLineList(shape.ShowsDiscount))),
      ESalesperson(shape.LinesFromDocuments ? new TAutoAdjust("EEmployer", SalespersonLookup()) : nullptr),
      ESymbol(shape.LinesFromDocuments ? new SymbolEdit(!IsReceipt()) : nullptr),
      EReceiver(shape.HasReceiver ? new TAutoAdjust("EReceiver", ReceiverLookup(shape)) : nullptr),
      ETexts(shape.TextLabels ? new InvoiceTextsGrid(shape.TextLabels(BaseValut.Code)) : nullptr),
      EAdvances(shape.Advances ? new AdvancesEdit(*shape.Advances) : nullptr)
{
    if (shape.FirstSize.isValid())
        SetFirstSize(shape.FirstSize);
    Record.PayDate = Record.RegDate;
    Bind(EBuyer, Record.BuyerId);
    Bind(EPaymentForm, Record.PayStyle);
    Bind(EPayDate, Record.PayDate);
    Bind(EFirmAccount, Record.AccountId);
    EValut->SetValue(BaseValut.ValutId);
    Watch(EValut);
    Watch(EReprice);
    Watch(ECashBox);
    if (ESalesperson)
        Bind(ESalesperson, Record.EmployerId);
    if (ESymbol)
        Watch(ESymbol);
    if (shape.LinesFromDocuments) {
        EDocuments = Watch(new SourceDocumentList);
        BtnEdit = EList->AddChangeCommand([this] { return IsNew(); }, [this] { EditLines(); });
        Connect(ESymbol->OnChange, InvoiceField::Symbol);
        Connect(EDocuments->OnChange, InvoiceField::Documents);
    }
    if (EReceiver)
        Connect(Bind(EReceiver, Record.ReceiverId)->OnChange, InvoiceField::Receiver);
    if (ETexts)
        Watch(ETexts);
    if (EAdvances)
        Connect(Watch(EAdvances)->OnChange, InvoiceField::Advances);
    Connect(EBuyer->OnChange, InvoiceField::Buyer);
    Connect(EPaymentForm->OnChange, InvoiceField::PaymentForm);
    Connect(ECashBox->OnChange, InvoiceField::CashBox);
    Connect(EValut->OnChange, InvoiceField::Valut);
    Connect(EReprice->OnChange, InvoiceField::Rate);

    const auto countDaysFromIssue = [this] { EPayDate->SetValue(Record.RegDate + EPayDays->Value()); };
    EPayDays->OnChange += countDaysFromIssue;
    ERegDate->OnChange += [=, this] {
        if (IsNew())
            countDaysFromIssue();
    };
    EPayDate->OnChange += [this] {
        if (IsPayDateValid(Record))
            EPayDays->SetValue(Record.PayDate - Record.RegDate);
    };
    AddRule(this, [this] {
        ShowTermHints();
        SetTextColor(EReprice, IsNew() && IsForeign() && EReprice->Value() == RateScale ? QColor(Qt::red) : QColor());
    });
    OnFirstShow += [this] {
        if (ESymbol && IsNew() && Record.EmployerId != 0 && ESymbol->IsValid())
            EBuyer->FocusAndSelect();
    };
}

void InvoiceFrame::Connect(Event<>& change, InvoiceField field)
{
    change += [this, field] { FieldChanged(field); };
}

// The one place that says what follows a change, and in which order: the frame's rules, then the window's.
void InvoiceFrame::FieldChanged(InvoiceField field)
{
    switch (field) {
    case InvoiceField::Buyer:
        if (Shape.TakesBuyersTerms)
            TakeBuyersTerms();
        if (EReceiver)
            FollowBuyerAsReceiver();
        else if (EDocuments && IsNew()) {
            Record.ReceiverId = Record.BuyerId;
            OfferDocuments();
        }
        break;
    case InvoiceField::Receiver:
        FollowReceiver();
        break;
    case InvoiceField::PaymentForm:
        if (Shape.TakesBuyersTerms)
            FollowPaymentForm();
        if (EReceiver && IsNew() && !IsPaidInCash())
            EReceiver->SetValue(Record.BuyerId);
        break;
    case InvoiceField::CashBox:
        m_cashBoxValutId = GetPaymentCodeValut(ECashBox->Value());
        if (Shape.KeepsChosenCashBox && ECashBox->Value() != 0)
            UsualCashBoxId = ECashBox->Value();
        break;
    case InvoiceField::Valut:
        FollowValut();
        if (EReceiver)
            FollowReceiver();
        break;
    case InvoiceField::Rate:
        if (EDocuments && IsNew())
            m_rateDelay->Start(RateDelayMs);
        break;
    case InvoiceField::Symbol:
        TakeSymbol();
        break;
    case InvoiceField::Documents:
        LoadSources();
        break;
    case InvoiceField::Advances:
        if (EDocuments)
            ShowTotals();
        break;
    }
    Follow(field);
}

void InvoiceFrame::Start(TId id, TId buyerId)
{
    if (id != 0)
        return Open(id);
    EBuyer->SetValue(buyerId);
    Remember(ESalesperson);
    Remember(ESymbol);
    if (!IsReceipt())
        Remember(EFirmAccount);
    ShowLines();
}

FormItem InvoiceFrame::BuyerField()
{
    return Captioned("&Nabywca", EBuyer).Valid([this] { return Record.BuyerId != 0; });
}

FormItem InvoiceFrame::ReceiverField()
{
    return Captioned("Od&biorca", EReceiver).Valid([this] { return Record.ReceiverId != 0; });
}

FormItem InvoiceFrame::PaymentFormField()
{
    return Captioned("Sp&osób płatności", FormItem(EPaymentForm).Hint("Pole do wprowadzenia sposobu płatności"));
}

FormItem InvoiceFrame::CashBoxField()
{
    return Captioned("&Kasa", ECashBox)
        .Width(12)
        .Valid([this] { return !IsNew() || IsPaidInCash() == (ECashBox->Value() != 0); })
        .Visible([this] { return IsNew(); });
}

FormItem InvoiceFrame::TermField()
{
    const auto show = [this](bool days) {
        EPayDate->setVisible(!days);
        EPayDays->setVisible(days);
    };
    const Row edits{EPayDate, EPayDays};
    EPayDays->hide();
    return SwitchingCaption("&Termin płatności", "Dni do &zapłaty", edits, show)
        .Name("GPayDate")
        .Hint("Pole do wprowadzenia terminu płatności\r(Kliknięcie powoduje zmianę formatu pola wprowadzania)")
        .Valid([this] { return IsPayDateValid(Record); });
}

FormItem InvoiceFrame::AccountField()
{
    return Captioned("&Konto", EFirmAccount).Width(12).Valid([this] { return Record.AccountId != 0; });
}

FormItem InvoiceFrame::ValutField()
{
    return Captioned("Wa&luta", EValut).Width(9).Valid([this] {
        const TId valutId = EValut->Value();
        return !IsNew() || (valutId != 0 && (m_cashBoxValutId == 0 || m_cashBoxValutId == valutId));
    });
}

FormItem InvoiceFrame::RateField()
{
    return Captioned("Ku&rs waluty", EReprice);
}

FormItem InvoiceFrame::SalespersonField()
{
    return Captioned("&Handlowiec", ESalesperson).Valid([this] { return Record.EmployerId != 0; });
}

FormItem InvoiceFrame::SymbolField()
{
    return Captioned("&Symbol", ESymbol).Name("GCode").Width(17).Valid([this] { return ESymbol->IsValid(); });
}

FormItem InvoiceFrame::DocumentsField()
{
    return Captioned("Podst&awa", FormItem(EDocuments).Hint("Podwójny klik - pokaż dokument"));
}

FormItem InvoiceFrame::TextsField()
{
    return Captioned("Dane &uzupełniające", ETexts);
}

FormItem InvoiceFrame::AdvancesField(const QString& caption)
{
    return Captioned(caption, EAdvances);
}

FormItem InvoiceFrame::LinesField()
{
    return EList->Field([this] {
        const auto hasPrice = [](const TInvoiceData& line) { return line.ToBe.Terms.Price > 0; };
        return !Lines.empty() && std::ranges::all_of(Lines, hasPrice);
    });
}

FormItem InvoiceFrame::ButtonRow()
{
    return Buttons{BtnEdit, Stretch{}, BtnOk, BtnPrint};
}

void InvoiceFrame::LayOutWithReceiver(const FormItem& currencyRow, const FormItem& total, const FormItem& advancesRow)
{
    SetLayout(Column{
        Row{SalespersonField(), NumberField(), SymbolField(), RegDateField(), DocDateField(), VatDateField()},
        Row{BuyerField(), ReceiverField(), PaymentFormField().Width(20), CashBoxField(), TermField(), AccountField()},
        currencyRow,
        Row{TextsField().Grow(), DocumentsField().Grow()}.Lines(7),
        LinesField(),
        Row{InfoField(), total},
        advancesRow,
        ButtonRow(),
    });
}

bool InvoiceFrame::IsForeign() const
{
    return EValut->Value() != 0 && EValut->Value() != BaseValut.ValutId;
}

InvoiceValut InvoiceFrame::Currency() const
{
    const LookupItem& chosen = EValut->Item();
    return IsForeign() ? InvoiceValut{EReprice->Value(), chosen.Short, chosen.Id, chosen.Long} : BaseValut;
}

void InvoiceFrame::OfferDocuments()
{
    EDocuments->Offer(Record.ReceiverId);
    LoadSources();
}

NewInvoice InvoiceFrame::Draft() const
{
    return {.Lines = Lines, .Texts = Texts(), .DocumentIds = EDocuments->TickedIds(), .Sources = m_sources};
}

QString InvoiceFrame::PriceWarning() const
{
    if (std::ranges::none_of(Lines, IsUnderpriced))
        return {};
    return "Przynajmniej jedna cena sprzedaży jest poniżej ceny magazynowej i/lub minimalnej";
}

void InvoiceFrame::Annotate(InvoiceLineRow& row, const TInvoiceData& line) const
{
    row.Warnings = WarningsOf(line);
    if (row.Warnings.BelowMinimum || row.Warnings.BelowCost)
        row.Hint += "\r\rUWAGA!\r";
    if (row.Warnings.BelowMinimum)
        row.Hint += "Cena poniżej minimalnej\r";
    if (row.Warnings.BelowCost)
        row.Hint += "Cena poniżej ceny magazynowej\r";
}

LineAmounts InvoiceFrame::TotalsInCurrency() const
{
    LineAmounts totals;
    for (const TInvoiceData& line : Lines)
        totals += AmountsInCurrency(line.ToBe, EReprice->Value());
    return totals;
}

Result<InvoiceHeader> InvoiceFrame::Register()
{
    CatchUpWithRate();
    if (!CanSave() || !ConfirmRegistration(PriceWarning()))
        return Refuse({});
    NewInvoice invoice = Draft();
    if (!EAdvances)
        return RegisterWithPayment(std::move(invoice), {});
    invoice.AttachedIds = EAdvances->Ids();
    return RegisterWithPayment(std::move(invoice), EAdvances->Sums());
}

Result<InvoiceHeader> InvoiceFrame::RegisterWithPayment(NewInvoice invoice, const AdvanceSums& paid)
{
    invoice.Header = Record;
    if (IsForeign())
        invoice.Valut = Currency();
    const Result<InvoiceHeader> registered = RegisterInvoice(invoice);
    if (!registered || ECashBox->Value() == 0 || IsForeign())
        return registered;

    TMoney amount = -paid.PrepaidGross - paid.ProformaGross;
    for (const TInvoiceData& line : invoice.Lines)
        amount += line.ToBe.Gross;
    TakeCash(*registered, amount);
    return registered;
}

void InvoiceFrame::ShowRegistered(const Invoice& invoice)
{
    m_texts = invoice.Texts;
    const InvoiceValut valut = invoice.Valut.value_or(BaseValut);
    EValut->SetItem({valut.ValutId, valut.Code, "Waluta dokumentu"});
    EValut->Button()->setEnabled(false);
    EReprice->SetValue(valut.Rate);
    for (TPanelEdit* edit : std::initializer_list<TPanelEdit*>{EBuyer, EValut, EReprice})
        edit->SetReadOnly(true);
    if (EDocuments) {
        ESymbol->ShowStored(Record.InvoiceCodeId, Record.Code);
        EDocuments->ShowInvoiced(Record.Id);
        Lines = invoice.Lines;
        ShowLines();
    }
    if (EReceiver)
        EReceiver->SetReadOnly(true);
    if (ETexts)
        ETexts->SetValue(invoice.Texts);
    if (EAdvances)
        EAdvances->ShowSettledBy(Record.Id);
}

TInvoiceStrings InvoiceFrame::Texts() const
{
    return ETexts ? ETexts->Value() : m_texts;
}

void InvoiceFrame::TakeBuyersTerms()
{
    const auto terms = IsNew() ? GetAgentInvoiceDefaults(Record.BuyerId) : std::nullopt;
    if (!terms)
        return;
    if (IsPaidInCash() || Record.PayStyle == TPaymentForm::Transfer)
        EPaymentForm->SetValue(int(terms->NoNip ? TPaymentForm::Cash : TPaymentForm::Transfer));
    if (!IsPaidInCash())
        EPayDays->SetValue(terms->Days);
    ECashBox->SelectById(IsPaidInCash() ? UsualCashBoxId : 0);
    EValut->SelectById(terms->ValutId ? terms->ValutId : BaseValut.ValutId);
}

void InvoiceFrame::FollowPaymentForm()
{
    if (!IsNew())
        return;
    if (IsPaidInCash())
        EPayDate->SetValue(Record.RegDate);
    ECashBox->SelectById(IsPaidInCash() ? UsualCashBoxId : 0);
}

void InvoiceFrame::FollowValut()
{
    if (!IsNew())
        return;
    EReprice->SetReadOnly(!IsForeign());
    if (!IsForeign())
        EReprice->SetValue(RateScale);
}

void InvoiceFrame::FollowBuyerAsReceiver()
{
    if (!IsNew())
        return;
    m_isBuyerChosen = Record.BuyerId != 0;
    // The same receiver's rows may take other VAT rates from another buyer.
    if (Record.ReceiverId == Record.BuyerId)
        FollowReceiver();
    else
        EReceiver->SetValue(Record.BuyerId);
}

void InvoiceFrame::FollowReceiver()
{
    if (!IsNew())
        return;
    if (TakesReceiversValut()) {
        const auto own = GetAgentValut(Record.ReceiverId);
        EValut->SelectById(own ? own->Id : BaseValut.ValutId);
    }
    if (EAdvances)
        EAdvances->Offer(Record.ReceiverId, Currency().Code);
    OfferDocuments();
}

void InvoiceFrame::ShowTermHints()
{
    EPayDate->SetHint(IsPayDateValid(Record) ? "Dni do zapłaty: " + QString::number(EPayDays->Value()) : QString());
    EPayDays->SetHint("Termin płatności: " + FormatDate(Record.PayDate));
}

// The invoice stands whether or not the payment is refused.
void InvoiceFrame::TakeCash(const InvoiceHeader& invoice, TMoney amount)
{
    const bool isReceipt = invoice.Type == TInvoiceType::PA;
    const Result<TId> payment = InsertPayment({
        .Kind = TPaymentKind::CashIn,
        .SrcDate = invoice.RegDate,
        .PayDate = invoice.RegDate,
        .CodeId = ECashBox->Value(),
        .AgentId = invoice.BuyerId,
        .ValutId = BaseValut.ValutId,
        .Value = amount,
        .Info = (isReceipt ? "z paragonu " : "z faktury ") + invoice.NumberText(),
        .Fis = isReceipt,
        .Lines = {NewSettlement(TSettledInvoice::Sales, invoice.Id, amount)},
    });
    if (CheckResult(payment))
        CashPaymentId = *payment;
}

void InvoiceFrame::TakeSymbol()
{
    if (!IsNew())
        return;
    Record.Code = ESymbol->Code();
    if (std::exchange(Record.InvoiceCodeId, ESymbol->SymbolId()) == ESymbol->SymbolId())
        return;
    const auto symbol = GetInvoiceCode(Record.InvoiceCodeId);
    if (!symbol)
        return;
    UsualCashBoxId = symbol->PayCodeId;
    if (IsPaidInCash() && UsualCashBoxId != 0)
        ECashBox->SelectById(UsualCashBoxId);
    // A buyer chosen by hand stays; the symbol's own is taken as if it had not been chosen.
    if (EReceiver && m_isBuyerChosen)
        return;
    EBuyer->SelectById(symbol->AgentId);
    m_isBuyerChosen = false;
}

void InvoiceFrame::LoadSources()
{
    m_rateDelay->Stop();
    m_sources =
        LoadOrderFlowList({.DocumentIds = EDocuments->TickedIds(), .Rate = Currency().Rate, .BuyerId = Record.BuyerId});
    BuildLines();
}

void InvoiceFrame::BuildLines()
{
    Lines = BuildInvoiceLines({}, m_sources, PricingOf(Record.Type));
    ShowLines();
}

void InvoiceFrame::ShowLines()
{
    Totals = {};
    std::vector<InvoiceLineRow> rows;
    for (const TInvoiceData& line : Lines) {
        const LineAmounts amounts = ComputeLineAmounts(line.ToBe.Terms, line.ToBe.Count, PricingOf(Record.Type));
        Totals += amounts;
        rows.push_back(RowOfSide(int(rows.size()), line, line.ToBe, amounts));
        Annotate(rows.back(), line);
    }
    EList->SetRows(std::move(rows));
    ShowTotals();
}

void InvoiceFrame::EditLines()
{
    // The editors write into the rows, which a late reload would replace under them.
    CatchUpWithRate();
    const std::vector<int> selected = EList->SelectedLines();
    if (selected.empty() || !EditSaleTerms(m_sources, selected, {Lines, Currency(), IsReceipt()}))
        return;
    BuildLines();
    MarkModified();
    EList->setFocus();
}
