#include "analysis/stock/received_product_costs.h"

#include "analysis/frame/analysis_window.h"
#include "analysis/frame/parameter_dialog.h"
#include "analysis/stock/material_content_queries.h"
#include "core/dates.h"
#include "data/admin/state.h"
#include "masterdata/dictionaries/warehouse_list.h"
#include "report/print_composite.h"
#include "ui/edits/index_mask_edit.h"
#include "ui/open_window.h"

namespace {

// By the kind of warehouse that the products were received into.
QString ReceivedProductsTitle(TId stockId)
{
    const std::optional<Stock> stock = GetStock(stockId);
    if (stock && stock->StockType == TStockType::PWY)
        return "Koszty materiałowe półwyrobów przyjętych na PP";
    if (stock && stock->StockType == TStockType::WYG)
        return "Koszty materiałowe wyrobów przyjętych na PW";
    return {};
}

void PrintReceivedProductCosts(const ReceivedProductFilter& filter, const QString& maskText,
                               const std::vector<TIndexIncomeRecord>& rows)
{
    using namespace Rpt;
    Table table{CodeColumn("Indeks"), TextColumn("Nazwa"), ShortColumn("Jm"), QuantityColumn("Ilość"),
                PriceColumn("Wartość")};
    TMoney total = 0;
    for (const TIndexIncomeRecord& row : rows) {
        table.Add({row.Item.Code, row.Item.Name, row.Item.UnitCode, row.Count, row.Value});
        total += row.Value;
    }
    table.AddSummary({Text("Razem:").Right().Span(4), total}, {.Bold = true});
    const QString title = ReceivedProductsTitle(filter.StockId);
    Preview(TableReport(title,
                        {{"Za okres: ", PeriodText(filter.From, filter.To)},
                         {"Filtr na indeksy: ", Text(maskText).Mono()},
                         {"Dla magazynu: ", StockText(filter.StockId)}},
                        std::move(table), {.Continuation = "Kontynuacja \"" + title + "\" ..."}));
}

class TAAnalizeIndexIncome : public AnalysisWindow<TIndexIncomeRecord> {
public:
    static constexpr TRights RequiredRights = TRight::ProductionReports;

    TAAnalizeIndexIncome()
        : AnalysisWindow({
              .Name = "TAAnalizeIndexIncome",
              .Caption = "Koszty materiałowe ...",
              .MinimumSize = {440, 296},
              .StaleColor = StaleListRed,
              .Columns = {Col::Code("Indeks", [](const TIndexIncomeRecord& row) { return row.Item.Code; }),
                          Col::Text("Nazwa", [](const TIndexIncomeRecord& row) { return row.Item.Name; }),
                          Col::Text("J.m.", [](const TIndexIncomeRecord& row) { return row.Item.UnitCode; }).Tight(),
                          Col::Quantity("Ilość", &TIndexIncomeRecord::Count),
                          Col::Price("Wartość", &TIndexIncomeRecord::Value)},
              .Load = [this] { return Load(); },
              .Sums = {{"ESum", "Suma", &TIndexIncomeRecord::Value}},
              .SumsShown = [this] { return !IsStale(); },
              .Export = false,
              .Print = [this] { PrintReceivedProductCosts(Filter(), EIndex->Value(), VList->Rows()); },
          })
    {
        SetListCaption("&Lista wyrobów");
        Remember(EStock);
        if (EStock->Value() <= 0 && !EStock->List().empty())
            EStock->SelectById(EStock->List().front().Id);
        AddFilter(Captioned("&Magazyn", EStock).Warn([this] { return EStock->Value() <= 0; }).Width(24), EStock);
        AddFilter(EPeriod, EPeriod);
        AddFilter(Captioned("&Filtr na indeksy wyrobów", EIndex), EIndex);
    }

private:
    ReceivedProductFilter Filter() const
    {
        return {.StockId = EStock->Value(), .From = EPeriod->From(), .To = EPeriod->To(), .Mask = EIndex->Value()};
    }

    std::vector<TIndexIncomeRecord> Load() const
    {
        Result<std::vector<TIndexIncomeRecord>> rows = LoadReceivedProductCosts(Filter());
        if (!rows)
            throw Error(rows.error());
        return std::move(*rows);
    }

    TAutoAdjust* EStock = new TAutoAdjust("EStock", StockLookup({TStockType::PWY, TStockType::WYG}));
    PeriodFilter* EPeriod =
        new PeriodFilter(FirstDayOfYear(GetSystemYear()), LastDayOfYear(GetSystemYear()), {"&Od daty", "Do daty"});
    IndexMaskEdit* EIndex = new IndexMaskEdit("EIndex");
};

} // namespace

void ShowAnalizeIndexIncome()
{
    ShowSingle<TAAnalizeIndexIncome>();
}
