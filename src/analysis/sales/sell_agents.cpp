#include "analysis/sales/sell_agents.h"

#include "analysis/frame/analysis_window.h"
#include "analysis/sales/sell_agent_queries.h"
#include "entries/analyses.h"
#include "report/print_composite.h"

namespace {

TMoney Margin(const TSellAgentItem& row)
{
    return row.Netto - row.StockValue;
}

QString PartyTitle(bool byReceiver)
{
    return byReceiver ? "Odbiorca" : "Nabywca";
}

ColumnsOf<TSellAgentItem> SellAgentColumns()
{
    return {
        Col::Code(PartyTitle(false), &TSellAgentItem::Code),
        Col::Text("Nazwa", &TSellAgentItem::Name),
        Col::Price("Netto", &TSellAgentItem::Netto),
        Col::Price("Magazynowa", &TSellAgentItem::StockValue),
        Col::Price("Różnica", &Margin),
    };
}

// In the order of the codes whatever the window's order.
void PrintSellByContractors(const SellAgentFilter& filter, std::vector<Rpt::Field> filters)
{
    using namespace Rpt;
    Table table{CodeColumn(PartyTitle(filter.ByReceiver)), TextColumn("Nazwa"), PriceColumn("Netto").Sum(),
                PriceColumn("Magazynowa").Sum(), PriceColumn("Różnica").Sum()};
    for (const TSellAgentItem& row : LoadSellAgents(filter))
        table.Add({row.Code, row.Name, row.Netto, row.StockValue, Margin(row)});
    table.AddTotal("Razem: ");
    Preview(SalesReport("Analiza sprzedaży wg. kontrahentów", std::move(filters), filter.Sales, std::move(table)));
}

class TAAnalizeSellAgent : public AnalysisWindow<TSellAgentItem> {
public:
    static constexpr TRights RequiredRights = TRight::SalesAnalyses;

    explicit TAAnalizeSellAgent(TId buyerId = 0)
        : AnalysisWindow({
              .Name = "TAAnalizeSellAgent",
              .Caption = "Analiza sprzedaży wg kontrahentów ...",
              .MinimumSize = {580, 300},
              .Columns = SellAgentColumns(),
              .Load = [this] { return LoadSellAgents(Filter()); },
              .Sums = {{"ESumNetto", "Suma netto", &TSellAgentItem::Netto},
                       {"ESumStock", "Suma magazynowa", &TSellAgentItem::StockValue}},
              .View = [this](const TSellAgentItem& row) { return ShowChart(row); },
              // The chart is not shown from a list that does not match its filters.
              .CanView = [this](const TSellAgentItem&) { return ExecuteSellAgentView && !IsStale(); },
              .ViewCaption = "Wykres",
              .ViewMenuCaption = "Pokaż",
              .ViewIcon = Icon::Chart,
              .Print = [this] { PrintSellByContractors(Filter(), EFilter->PrintedFilters()); },
          })
    {
        // The title changes at once; the rows follow with the reload.
        BtnReceiver->OnChange += [this] { VList->SetColumnTitle(0, PartyTitle(BtnReceiver->Value())); };
        AddFilter(Framed("&Grupuj:", Column{BtnBuyer, BtnReceiver}), BtnReceiver);
        AddFilter(EFilter, EFilter);
        if (buyerId != 0)
            EFilter->LockBuyer(buyerId);
    }

private:
    SellAgentFilter Filter() const { return {.Sales = EFilter->Filter(), .ByReceiver = BtnReceiver->Value()}; }

    // The focused contractor stands in the field that the rows are grouped by; the other keeps its filter.
    bool ShowChart(const TSellAgentItem& row) const
    {
        const SalesFilter sales = EFilter->Filter();
        const bool byBuyer = !BtnReceiver->Value();
        ExecuteSellAgentView({.From = sales.From,
                              .To = sales.To,
                              .ReceiverId = byBuyer ? sales.ReceiverId : row.Id,
                              .BuyerId = byBuyer ? row.Id : sales.BuyerId,
                              .EmployerId = sales.EmployerId,
                              .Kinds = SoldKindSet(sales),
                              .ByBuyer = byBuyer});
        return false;
    }

    TRadioButton* BtnBuyer = new TRadioButton("BtnBuyer", "wg Nabywcy", true);
    TRadioButton* BtnReceiver = new TRadioButton("BtnReceiver", "wg Odbiorcy");
    SalesFilterPanel* EFilter =
        new SalesFilterPanel({.Symbol = false, .ReceiverHint = "Pole do wprowadzenia symbolu płatnika"});
};

} // namespace

void ShowAnalizeSellAgent()
{
    ShowSingle<TAAnalizeSellAgent>();
}

void ExecuteAnalizeSellAgentFor(TId agentId)
{
    RunModal<TAAnalizeSellAgent>(agentId);
}
