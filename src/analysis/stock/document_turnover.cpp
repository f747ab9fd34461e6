#include "analysis/stock/document_turnover.h"

#include "analysis/frame/analysis_filters.h"
#include "analysis/frame/parameter_dialog.h"
#include "analysis/stock/document_turnover_queries.h"
#include "core/dates.h"
#include "data/admin/state.h"
#include "report/print_composite.h"
#include "ui/edits/date_edit.h"
#include "ui/layout.h"
#include "ui/open_window.h"

namespace {

const QString TurnoverTitle = "Obrót dokumentów";

QString EntryCode(const TurnoverEntry& entry)
{
    return entry.Kind ? DocInfoTable[*entry.Kind].Symbol : QString("ODCH");
}

class TAFlowDocuments : public ParameterDialog {
public:
    static constexpr TRights RequiredRights = TRight::WarehouseReports;

    TAFlowDocuments()
        : ParameterDialog({.Name = "TAFlowDocuments",
                           .Caption = "Obroty dokumentów ...",
                           .Fixed = true,
                           .StoresStock = true,
                           .RunOnEnter = true,
                           .Run = [this] {
                               PrintDocumentTurnover(
                                   {.StockId = StockId(), .From = EFromDate->Value(), .To = EToDate->Value()});
                           }})
    {
        SetForm(Row{StockItem(), Captioned("&Od daty", EFromDate), Captioned("&Do daty", EToDate)});
    }

private:
    DateEdit* EFromDate = new DateEdit("EFromDate", {.Value = FirstDayOfMonth(GetSystemDate())});
    DateEdit* EToDate = new DateEdit("EToDate", {.Value = LastDayOfMonth(GetSystemDate())});
};

} // namespace

void ShowFlowDocuments()
{
    ShowSingle<TAFlowDocuments>();
}

void PrintDocumentTurnover(const DocumentTurnoverFilter& filter)
{
    using namespace Rpt;
    const DocumentTurnover turnover = BuildDocumentTurnover(LoadDocumentTurnover(filter));
    Table table{ShortColumn("Dokument"),
                QuantityColumn("Ilość").Under("Przychody"),
                PriceColumn("Wartość").Under("Przychody"),
                QuantityColumn("Ilość").Under("Rozchody"),
                PriceColumn("Wartość").Under("Rozchody"),
                QuantityColumn("Ilość").Under("Stan"),
                PriceColumn("Wartość").Under("Stan")};
    for (const TurnoverBlock& block : turnover.Items) {
        const QString name = block.Item.Code + " " + block.Item.Name + " (j.m. " + block.Item.UnitCode + ")";
        // The opening balance stands in the item's header; a header repeated on the next page says only that the
        // item goes on.
        table.Group(
            {.Key = block.Item.Id,
             .Header = {Text(name).Bold().Span(4), Text("Początek").Right(), block.Opening.Count, block.Opening.Value},
             .Continued = {Text(name).Bold().Span(4), Text("kontynuacja ...").Italic().Right()},
             .Footer = {Text("Koniec").Bold(), "", "", "", "", block.Closing.Count, block.Closing.Value}});
        for (const TurnoverEntry& entry : block.Entries) {
            const Block count = entry.Kind ? Block(entry.Count) : Block();
            if (entry.IsReceipt)
                table.Add({EntryCode(entry), count, entry.Value});
            else
                table.Add({EntryCode(entry), "", "", count, entry.Value});
        }
    }
    table.AddSummary({Text("Cały magazyn").Bold().Span(7)}, {.Bold = true});
    table.AddSummary({"Początek", "", "", "", "", "", turnover.Opening});
    table.AddSummary({"Dokumenty", "", turnover.Receipts, "", turnover.Issues});
    table.AddSummary({"Koniec", "", "", "", "", "", turnover.Closing()}, {.Bold = true});
    Preview(
        TableReport(TurnoverTitle,
                    {{"Dla magazynu: ", StockText(filter.StockId)}, {"Za okres: ", PeriodText(filter.From, filter.To)}},
                    std::move(table)));
}
