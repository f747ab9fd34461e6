#include "analysis/orders/order_feasibility_report.h"

#include "analysis/frame/analysis_filters.h"
#include "report/print_composite.h"

using namespace Rpt;

namespace {

QString StateText(const FeasibilityPaper& paper)
{
    if (paper.Open && paper.Closed)
        return "Otwarte oraz zamknięte";
    return paper.Open ? "Tylko otwarte" : "Tylko zamknięte";
}

Report OrderListReport(const FeasibilityPaper& paper)
{
    Table table{CodeColumn("Zamówienie"), CodeColumn("Odbiorca"), TextColumn("Symbol obcy"), DateColumn("Otwarte"),
                DateColumn("Termin")};
    for (const CustomerOrderRow& order : paper.Orders)
        table.Add({order.NumberText(), order.ReceiverCode, order.ForeignSymbol, order.RegDate, order.DoneDate});
    return TableReport("Lista wybranych zamówień",
                       {{"W okresie: ", PeriodText(paper.From, paper.To)}, {"", StateText(paper)}}, std::move(table),
                       {.Continuation = "Kontynuacja \"Listy wybranych zamówień\" ..."});
}

// A figure when above 0, else the mark given.
Block Positive(TQuantity value, const QString& otherwise)
{
    return value > 0 ? Block(value) : Block(otherwise);
}

Block Small(const Block& value)
{
    return Text(value).Italic();
}

// Headed in italics, as it is printed.
TableColumn SmallColumn(const QString& title)
{
    return QuantityColumn(title).TitleStyle({.Bold = false, .Italic = true});
}

// The letters of each pair are the heading's: the small figure is what the result is worked out from.
Report FeasibilityReport(const std::vector<FeasibilityRow>& items, const QString& maskText)
{
    Table table{CodeColumn("Indeks"),
                TextColumn("Nazwa"),
                ShortColumn("J.m."),
                SmallColumn("zamów.-wyk. (d)").Under("Do realizacji"),
                QuantityColumn("Z=d-rezerwacje").Under("Do realizacji"),
                SmallColumn("dostępne w mag. (m)").Under("Brakuje w mag."),
                QuantityColumn("B=Z-m").Under("Brakuje w mag."),
                SmallColumn("oczekiwane (p)").Under("Zlecić/Zamówić"),
                QuantityColumn("L=B-p").Under("Zlecić/Zamówić"),
                SmallColumn("min. mag.(n)").Under("Zlecić/Zamówić max"),
                QuantityColumn("X=L+n").Under("Zlecić/Zamówić max")};
    table.Striped = true;
    for (const FeasibilityRow& row : items) {
        const Feasibility& f = row.Figures;
        // An item with nothing left to do is not printed, but the stripes still count it.
        if (!f.IsListed()) {
            table.PassStripe();
            continue;
        }
        table.Add({row.Item.Code, row.Item.Name, row.Item.UnitCode, Small(f.Ordered), f.Need,
                   Small(Positive(f.Available, "0")), Positive(f.Missing(), "-"), Small(Positive(f.Expected, "0")),
                   Positive(f.ToOrder(), "-"), Small(Positive(f.Minimum, "0")), Positive(f.Shortage(), "-")});
    }
    return TableReport("Analiza wykonalności zamówień", {{"Filtr na wyrób: ", maskText}}, std::move(table),
                       {.FirstPage = 1, .Continuation = "Kontynuacja ..."});
}

} // namespace

void PrintOrderList(const FeasibilityPaper& paper)
{
    TAPrintComposite().AddReport(OrderListReport(paper)).Preview();
}

void PrintOrderFeasibility(const FeasibilityPaper& paper, const std::vector<FeasibilityRow>& items,
                           const QString& maskText)
{
    TAPrintComposite().AddReport(OrderListReport(paper)).AddReport(FeasibilityReport(items, maskText)).Preview();
}
