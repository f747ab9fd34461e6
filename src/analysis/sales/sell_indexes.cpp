#include "analysis/sales/sell_indexes.h"

#include "analysis/frame/analysis_window.h"
#include "analysis/sales/sell_index_queries.h"
#include "entries/analyses.h"
#include "report/print_composite.h"

namespace {

const QString Title = "Struktura sprzedaży";

TMoney Margin(const TSellIndexItem& row)
{
    return row.Netto - row.StockValue;
}

ColumnsOf<TSellIndexItem> SellIndexColumns()
{
    return {
        Col::Code("Indeks", [](const TSellIndexItem& row) { return row.Item.Code; }),
        Col::Text("Nazwa", [](const TSellIndexItem& row) { return row.Item.Name; }),
        Col::Text("Jm", [](const TSellIndexItem& row) { return row.Item.UnitCode; }).Tight(),
        Col::Quantity("Ilość", &TSellIndexItem::Count),
        Col::Price("Netto", &TSellIndexItem::Netto),
        Col::Price("Magazynowa", &TSellIndexItem::StockValue),
        Col::Price("Różnica", &Margin),
    };
}

// In the order of the codes whatever the window's order; the name stands under the code.
void PrintSellStructure(const SellIndexFilter& filter, std::vector<Rpt::Field> filters)
{
    using namespace Rpt;
    Table table{CodeColumn("Index / nazwa"),     ShortColumn("j.m."),
                QuantityColumn("Ilość"),         PriceColumn("Netto").Sum(),
                PriceColumn("Magazynowa").Sum(), PriceColumn("Różnica").Sum()};
    for (const TSellIndexItem& row : LoadSellIndexes(filter))
        table.Add({Stack{row.Item.Code, row.Item.Name}, row.Item.UnitCode, row.Count, row.Netto, row.StockValue,
                   Margin(row)});
    table.AddTotal("Razem: ");
    filters.push_back({"Filtr na: ", filter.ItemMask});
    Preview(SalesReport(Title, std::move(filters), filter.Sales, std::move(table)));
}

class TAAnalizeSellIndex : public AnalysisWindow<TSellIndexItem> {
public:
    static constexpr TRights RequiredRights = TRight::SalesAnalyses;

    explicit TAAnalizeSellIndex(TId buyerId = 0)
        : AnalysisWindow({
              .Name = "TAAnalizeSellIndex",
              .Caption = Title + " ...",
              .MinimumSize = {650, 300},
              .Columns = SellIndexColumns(),
              .Load = [this] { return LoadSellIndexes(Filter()); },
              .Sums = {{"ESumNetto", "Suma netto", &TSellIndexItem::Netto},
                       {"ESumStock", "Suma magazynowa", &TSellIndexItem::StockValue}},
              .View = [this](const TSellIndexItem& row) { return ShowChart(row); },
              // The chart is not shown from a list that does not match its filters.
              .CanView = [this](const TSellIndexItem&) { return ExecuteSellIndexView && !IsStale(); },
              .ViewCaption = "Wykres",
              .ViewMenuCaption = "Pokaż",
              .ViewIcon = Icon::Chart,
              .Print = [this] { PrintSellStructure(Filter(), EFilter->PrintedFilters()); },
          })
    {
        AddFilter(EFilter, EFilter);
        if (buyerId != 0)
            EFilter->LockBuyer(buyerId);
    }

private:
    SellIndexFilter Filter() const { return {.Sales = EFilter->Filter(), .ItemMask = EFilter->ItemMask()}; }

    bool ShowChart(const TSellIndexItem& row) const
    {
        const SalesFilter sales = EFilter->Filter();
        ExecuteSellIndexView({.ItemId = row.Id,
                              .From = sales.From,
                              .To = sales.To,
                              .ReceiverId = sales.ReceiverId,
                              .BuyerId = sales.BuyerId,
                              .EmployerId = sales.EmployerId,
                              .Kinds = SoldKindSet(sales)});
        return false;
    }

    SalesFilterPanel* EFilter = new SalesFilterPanel({.Symbol = false, .ItemMask = true});
};

} // namespace

void ShowAnalizeSellIndex()
{
    ShowSingle<TAAnalizeSellIndex>();
}

void ExecuteAnalizeSellIndexFor(TId agentId)
{
    RunModal<TAAnalizeSellIndex>(agentId);
}
