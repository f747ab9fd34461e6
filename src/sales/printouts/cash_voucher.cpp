#include "sales/printouts/cash_voucher.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "core/session.h"
#include "core/sql/one_moment.h"
#include "data/admin/users.h"
#include "data/dictionaries/currencies.h"
#include "data/finance/payments.h"
#include "sales/printouts/invoice_sheet.h"
#include "sales/rules/printed_figures.h"

using namespace Rpt;

// The payment, its currency and its contractor of one moment.
void PrintDocKPW(TId paymentId)
{
    TAPrintComposite composite = ReadAtOneMoment([&] {
        TAPrintComposite voucher;
        AppendDocKPW(voucher, paymentId);
        return voucher;
    });
    composite.Preview();
}

void AppendDocKPW(TAPrintComposite& composite, TId paymentId)
{
    const auto payment = LoadPayment(paymentId);
    if (!payment)
        throw Error("Płatność została skasowana");
    const bool isReceived = payment->Kind == TPaymentKind::CashIn;
    const QString number =
        QString("%1/%2/%3").arg(isReceived ? "KP" : "KW").arg(payment->Number).arg(YearOf(payment->PayDate));
    const QString valutCode = GetValut(payment->ValutId).value_or(Valut{}).Code;
    const AgentHeader agent = GetAgentInvoiceHeader(payment->AgentId).value_or(AgentHeader{});

    InvoiceWording words = PolishWording;
    words.Seller = "Kasa:";
    Report report(number, {.PageLabel = {}, .PrintTime = false, .More = false});
    report.Add(Letterhead())
        .Add(DocumentTitle(number,
                           Fields{{words.IssueDate, FormatDate(payment->PayDate)}}.Color(TPrintColor::DatesAndPlaces),
                           isReceived ? "Dowód wpłaty" : "Dowód wypłaty"))
        .Add(Beside{SellerBlock(words), ContractorBlock(isReceived ? "Wplacający:" : "Komu:", agent, words)})
        // The title is printed also when empty, to be filled in by hand.
        .Add(Fields{{"Tytułem:", payment->Info.trimmed()}}.Color(TPrintColor::Remarks))
        .Add(Fields{{words.InWords, AmountInWordsPl(payment->Value, valutCode)}}.Right().Color(TPrintColor::Payment))
        .Add(AmountDue("Wartość:", FormatDecimal2(payment->Value) + ' ' + valutCode))
        .Add(Signatures({{"Wystawił:", GetUserContact(CurrentUserId).value_or(UserContact{}).PersonName}}));
    composite.AddReport(std::move(report));
}
