#include "sales/frames/invoice_frame.h"

#include "core/dates.h"
#include "data/dictionaries/contractors.h"
#include "data/dictionaries/firm_accounts.h"
#include "data/finance/payment_sources.h"
#include "data/finance/payments.h"
#include "entries/shell.h"
#include "masterdata/dictionaries/cash_box_lookup.h"
#include "masterdata/dictionaries/currency_list.h"
#include "sales/frames/total_edit.h"
#include "ui/colors.h"
#include "ui/message_dialog.h"

namespace {

constexpr int LongestTerm = 180;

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

} // namespace

LookupOptions CustomerLookup(AgentOrigin origin, bool retail, const QString& hint)
{
    return AgentLookup({.Role = AgentRole::Receiver, .Origin = origin, .Retail = retail, .Hint = hint});
}

InvoiceFrame::InvoiceFrame(const InvoiceFrameOptions& options)
    : SalesDocumentWindow(options.Name, options.Type, false, options.MinimumSize),
      EBayer(new TAutoAdjust("EBayer",
                             CustomerLookup(options.Origin, options.Retail, "Pole do wprowadzenia symbolu nabywcy"))),
      EKind(new TComboBox("EKind", FirstPaymentForms(options.PaymentForms))),
      ESource(new TAutoAdjust("ESource", CashBoxLookup("Kasa w przypadku gotówki"))),
      EPayDays(Spare(new TIntegerEdit("EPayDays", {.Max = LongestTerm}))),
      ESeller(Spare(new TAutoAdjust("ESeller", FirmAccountLookup()))),
      EValut(Spare(new TAutoAdjust("EValut", ValutLookup())))
{
    Record.PayDate = Record.RegDate;
    Bind(EBayer, Record.BuyerId);
    Bind(EKind, Record.PayStyle);
    Bind(EPayDate, Record.PayDate);
    Bind(ESeller, Record.AccountId);
    EValut->SetValue(BaseValut.ValutId);
    Watch(EValut)->OnChange += [this] { FollowValut(); };
    Watch(EReprice);
    Watch(ESource)->OnChange += [this] { m_cashBoxValutId = GetPaymentCodeValut(ESource->Value()); };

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
}

void InvoiceFrame::FollowBuyersTerms()
{
    EBayer->OnChange += [this] { TakeBuyersTerms(); };
    EKind->OnChange += [this] { FollowPaymentForm(); };
}

void InvoiceFrame::KeepChosenCashBox()
{
    ESource->OnChange += [this] {
        if (ESource->Value() != 0)
            UsualCashBoxId = ESource->Value();
    };
}

FormItem InvoiceFrame::BuyerField()
{
    return Captioned("&Nabywca", EBayer).Valid([this] { return Record.BuyerId != 0; });
}

FormItem InvoiceFrame::PaymentFormField()
{
    return Captioned("Sp&osób płatności", FormItem(EKind).Hint("Pole do wprowadzenia sposobu płatności"));
}

FormItem InvoiceFrame::CashBoxField()
{
    return Captioned("&Kasa", ESource)
        .Width(12)
        .Valid([this] { return !IsNew() || IsPaidInCash() == (ESource->Value() != 0); })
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
    return Captioned("&Konto", ESeller).Width(12).Valid([this] { return Record.AccountId != 0; });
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

bool InvoiceFrame::IsForeign() const
{
    return EValut->Value() != 0 && EValut->Value() != BaseValut.ValutId;
}

InvoiceValut InvoiceFrame::Currency() const
{
    const LookupItem& chosen = EValut->Item();
    return IsForeign() ? InvoiceValut{EReprice->Value(), chosen.Short, chosen.Id, chosen.Long} : BaseValut;
}

Result<InvoiceHeader> InvoiceFrame::RegisterWithPayment(NewInvoice invoice, const AdvanceSums& paid)
{
    invoice.Header = Record;
    if (IsForeign())
        invoice.Valut = Currency();
    const Result<InvoiceHeader> registered = RegisterInvoice(invoice);
    if (!registered || ESource->Value() == 0 || IsForeign())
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
    for (TPanelEdit* edit : std::initializer_list<TPanelEdit*>{EBayer, EValut, EReprice})
        edit->SetReadOnly(true);
}

void InvoiceFrame::TakeBuyersTerms()
{
    const auto terms = IsNew() ? GetAgentInvoiceDefaults(Record.BuyerId) : std::nullopt;
    if (!terms)
        return;
    if (IsPaidInCash() || Record.PayStyle == TPaymentForm::Transfer)
        EKind->SetValue(int(terms->NoNip ? TPaymentForm::Cash : TPaymentForm::Transfer));
    if (!IsPaidInCash())
        EPayDays->SetValue(terms->Days);
    ESource->SelectById(IsPaidInCash() ? UsualCashBoxId : 0);
    EValut->SelectById(terms->ValutId ? terms->ValutId : BaseValut.ValutId);
}

void InvoiceFrame::FollowPaymentForm()
{
    if (!IsNew())
        return;
    if (IsPaidInCash())
        EPayDate->SetValue(Record.RegDate);
    ESource->SelectById(IsPaidInCash() ? UsualCashBoxId : 0);
}

void InvoiceFrame::FollowValut()
{
    if (!IsNew())
        return;
    EReprice->SetReadOnly(!IsForeign());
    if (!IsForeign())
        EReprice->SetValue(RateScale);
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
        .CodeId = ESource->Value(),
        .AgentId = invoice.BuyerId,
        .ValutId = BaseValut.ValutId,
        .Value = amount,
        .Info = (isReceipt ? "z paragonu " : "z faktury ") + invoice.NumberText(),
        .Fis = isReceipt,
        .Lines = {{TSettledInvoice::Sales, invoice.Id, amount}},
    });
    if (CheckResult(payment))
        CashPaymentId = *payment;
}
