#include "warehouse/stocktaking/stocktaking_printouts.h"

#include "core/dates.h"
#include "core/number_words.h"
#include "core/numbers.h"
#include "core/sql/one_moment.h"
#include "data/admin/state.h"
#include "data/dictionaries/warehouses.h"
#include "data/stocktaking/comparison.h"
#include "data/stocktaking/stocktaking.h"
#include "report/print_composite.h"

#include <algorithm>
#include <array>

using namespace Rpt;

namespace {

constexpr double CommitteeBoxHeight = 28;
constexpr int ComparisonColumns = 9;

enum Outcome { Shortage, Surplus, ValueMismatch, Agreement };

struct OutcomeTexts {
    Outcome Kind;
    const char* Title;
    const char* SumLabel;
};

constexpr std::array<OutcomeTexts, 4> Outcomes{{
    {Shortage, "Niedobory", "Niedobory:"},
    {Surplus, "Nadwyżki", "Nadwyzki:"},
    {ValueMismatch, "Niezgodności wartościowe", "Niezgodności wartościowe:"},
    {Agreement, "", "Zgodności:"},
}};

Outcome OutcomeOf(const StockFigures& difference)
{
    if (difference.Count != 0)
        return difference.Count < 0 ? Shortage : Surplus;
    return difference.Value != 0 ? ValueMismatch : Agreement;
}

// The first title is that of a stocktaking in progress, the second that of a revaluation.
Report StartReport(TId stockId, const QString& stocktaking, const QString& revaluation, ReportOptions options = {})
{
    const TDay start = GetRemanentState();
    const Stock stock = GetStock(stockId).value_or(Stock{});
    const QString& name = start != 0 ? stocktaking : revaluation;
    Report report(name, std::move(options));
    report.Add(Title(name + " dla magazynu " + stock.Code + " (" + stock.Name + ')'))
        .Add(Filters({{"na dzień: ", FormatDate(start != 0 ? start : GetSystemDate())}}));
    return report;
}

Block CommitteeBoxes()
{
    const auto persons = [](const QString& caption) {
        return FormField(caption + "\nImię, Nazwisko i stanowisko służbowe").MinHeight(CommitteeBoxHeight);
    };
    return Stack{Boxes{FormField("Rodzaj inwentaryzacji"), FormField("Sposób przeprowadzenia")},
                 Boxes{persons("Skład komisji inwentaryzacyjnej (zespołu spisującego)"),
                       persons("Inne osoby obecne przy spisie")}};
}

Table ComparisonTable()
{
    Table table{CodeColumn("Indeks"),
                TextColumn("Nazwa"),
                ShortColumn("J.m."),
                QuantityColumn("Księgowa").Under("Ilość"),
                QuantityColumn("Spisowa").Under("Ilość"),
                QuantityColumn("Różnica ilościowa").Under("Ilość"),
                PriceColumn("Księgowa").Under("Wartość"),
                PriceColumn("Spisowa").Under("Wartość"),
                PriceColumn("Różnica wartościowa").Under("Wartość")};
    table.Striped = true;
    table.Points = 7;
    return table;
}

void AddComparison(Table& table, const ItemComparison& line)
{
    table.Add({line.Item.Code, line.Item.Name, line.Item.UnitCode, line.Book.Count, line.Counted().Count,
               line.Difference.Count, line.Book.Value, line.Counted().Value, line.Difference.Value});
}

void AddUp(ItemComparison& sum, const ItemComparison& line)
{
    sum.Book += line.Book;
    sum.Difference += line.Difference;
}

Blocks SumFooter(const QString& title, const ItemComparison& sum)
{
    const Fields sums{{"Razem księgowa: ", Text(FormatDecimal4(sum.Book.Value)).Right()},
                      {"Razem spisowa: ", Text(FormatDecimal4(sum.Counted().Value)).Right()},
                      {"Razem: ", Text(FormatDecimal4(sum.Difference.Value)).Right()}};
    return {Beside{title, sums.Right()}.Span(ComparisonColumns)};
}

std::vector<ItemComparison> LoadComparedItems(TId stockId)
{
    std::vector<ItemComparison> lines = LoadComparison(stockId);
    std::erase_if(lines, [](const ItemComparison& line) { return !line.Compared; });
    return lines;
}

} // namespace

// Each printout reads the stocktaking, its date and its lines at one moment: one finished meanwhile is printed as
// it was, never its lines under another title and date.
void PrintRemanentSheet(TId stockId)
{
    Preview(ReadAtOneMoment([&] {
        const std::vector<CountedLine> lines = LoadCountedLines(stockId);
        Table table{NumberColumn(),          CodeColumn("Indeks"), TextColumn("Nazwa"),         ShortColumn("J.m."),
                    QuantityColumn("Ilość"), PriceColumn("Cena"),  PriceColumn("Wartość").Sum()};
        for (const auto& [item, count, price] : lines)
            table.Add({item.Code, item.Name, item.UnitCode, count, price, MulDiv(count, price, QuantityScale)});
        table.AddTotal();

        const QString lastPosition =
            QString("Spis zakończono na pozycji %1 (%2)").arg(lines.size()).arg(NumberToWordsPl(std::ssize(lines)));
        Report report = StartReport(stockId, "Arkusz inwentaryzacji", "Arkusz przeceny");
        report.Add(CommitteeBoxes())
            .Add(std::move(table))
            .Add(Stack{lastPosition, Signatures({{"Podpisy członków komisji"}, {"Wycenił"}})});
        return report;
    }));
}

void PrintRemanentDifferences(TId stockId)
{
    Preview(ReadAtOneMoment([&] {
        const std::vector<ItemComparison> lines = LoadComparedItems(stockId);
        Table table = ComparisonTable();
        // Each group is a table of its own under its title.
        table.TitlesUnderGroups = true;
        Table values{TextColumn("Wartości:"), PriceColumn("Księgowa").Sum(), PriceColumn("Spisowa").Sum(),
                     PriceColumn("Różnice: ").Sum()};
        for (const auto& [outcome, title, sumLabel] : Outcomes) {
            const auto belongs = [&](const ItemComparison& line) { return OutcomeOf(line.Difference) == outcome; };
            ItemComparison sum;
            const bool isListed = outcome != Agreement && std::ranges::any_of(lines, belongs);
            if (isListed)
                table.Group({.Header = {title}, .Continued = {title}});
            for (const ItemComparison& line : lines) {
                if (!belongs(line))
                    continue;
                AddUp(sum, line);
                if (isListed)
                    AddComparison(table, line);
            }
            if (isListed)
                table.AddSummary(SumFooter(title, sum), {.Bold = true});
            values.Add({sumLabel, sum.Book.Value, sum.Counted().Value, sum.Difference.Value});
        }
        values.AddTotal();

        Report report = StartReport(stockId, "Różnice inwentaryzacyjne", "Różnice wynikajace z przeceny",
                                    {.Continuation = "Kontynuacja \"różnic inwentaryzacyjnych\" ..."});
        report.Add(std::move(table)).Add(values.AsBlock());
        return report;
    }));
}

void PrintRemanentSummary(TId stockId)
{
    Preview(ReadAtOneMoment([&] {
        Table table = ComparisonTable();
        ItemComparison sum;
        for (const ItemComparison& line : LoadComparedItems(stockId)) {
            AddComparison(table, line);
            AddUp(sum, line);
        }
        table.AddSummary(SumFooter({}, sum), {.Bold = true});

        Report report = StartReport(stockId, "Zestawienie inwentaryzacyjne", "Zestawienie przeceny",
                                    {.Continuation = "Kontynuacja ..."});
        report.Add(std::move(table));
        return report;
    }));
}
