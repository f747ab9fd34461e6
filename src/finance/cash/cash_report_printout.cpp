#include "finance/cash/cash_report_printout.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "core/sql/one_moment.h"
#include "data/dictionaries/contractors.h"
#include "data/finance/cash_flows.h"
#include "data/finance/cash_reports.h"
#include "data/finance/payment_sources.h"
#include "finance/cash/cash_report_queries.h"
#include "report/print_composite.h"

using namespace Rpt;

namespace {

// An offset has no voucher.
QString VoucherCode(const CashReportLine& line)
{
    if (line.Kind == TPaymentKind::Unnumbered)
        return {};
    const char* kind = line.Kind == TPaymentKind::CashIn ? "KP" : "KW";
    return QString("%1/%2/%3").arg(kind).arg(line.Number).arg(YearOf(line.PayDate));
}

QString AgentText(const CashReportLine& line)
{
    const QString code = ShownAgentCode(line.AgentCode);
    return line.AgentName.isEmpty() ? code : code + " - " + line.AgentName;
}

struct PrintedCashReport {
    CashReport Header;
    TMoney BeginState = 0;
    std::vector<CashReportLine> Lines;
};

// The report, the state that it begins with and its payments of one moment: a report deleted meanwhile is printed
// with the payments that it held, never its title over no payments.
PrintedCashReport LoadPrintedReport(TId reportId)
{
    return ReadAtOneMoment([&] {
        const std::optional<CashReport> report = GetCashReport(reportId);
        if (!report)
            throw Error("Raport nie istnieje w systemie");
        return PrintedCashReport{.Header = *report,
                                 .BeginState = GetPaymentCodeBalance(report->CodeId, report->BegDate),
                                 .Lines = LoadCashReportLines(reportId)};
    });
}

} // namespace

void PrintDocCashBoxReport(TId reportId)
{
    const PrintedCashReport printed = LoadPrintedReport(reportId);
    const CashReport& report = printed.Header;
    const QString title = QString("Raport kasowy RK/%1/%2").arg(report.Number).arg(YearOf(report.EndDate));
    const auto amount = [&](TMoney value) { return FormatDecimal2(value) + ' ' + report.ValutCode; };

    CashTotals totals{.Balance = printed.BeginState};
    const QString beginState = amount(totals.Balance);
    Table table{CodeColumn("Dokument"),
                DateColumn("Data"),
                TextColumn("Kontrahent / Treść"),
                MoneyColumn("Przychód").BlankZero(),
                MoneyColumn("Rozchód").BlankZero(),
                NumberColumn("Poz")};
    table.TitleTint = 0xD0D0D0;
    for (const CashReportLine& line : printed.Lines) {
        totals.Add(line.Kind, line.Value);
        table.Add({VoucherCode(line), line.PayDate, Stack{Text(AgentText(line)), Text(line.Info).Italic()},
                   line.Kind == TPaymentKind::CashIn ? line.Value : 0,
                   line.Kind == TPaymentKind::CashOut ? line.Value : 0});
    }
    // The totals print also when they are 0.
    table.AddSummary({Text("Razem:").Right().Span(3), Text(FormatDecimal2(totals.Income)).Right(),
                      Text(FormatDecimal2(totals.Outcome)).Right()},
                     {.Bold = true});

    Report printout(title, {.SkipEmpty = true, .Continuation = "Kontynuacja \"\" ..."});
    printout.Add(Title(title))
        .Add(Text(FormatDate(report.BegDate) + " - " + FormatDate(report.EndDate)).Center().Color(TPrintColor::Formal))
        .Add(Fields{{"Kasa:", report.SourceCode}, {"Stan początkowy:", beginState}}.Color(TPrintColor::Formal))
        .Add(std::move(table))
        .Add(Fields{{"Stan końcowy:", amount(totals.Balance)}}.Right().Color(TPrintColor::Formal).Bold());
    Preview(std::move(printout));
}
