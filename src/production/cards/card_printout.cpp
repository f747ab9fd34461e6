#include "production/cards/card_printout.h"

#include "core/numbers.h"
#include "core/sql/one_moment.h"
#include "data/production/order_card.h"
#include "data/production/production_orders.h"
#include "report/print_composite.h"

using namespace Rpt;

namespace {

struct PrintedCardLine : LimitContentRow {
    TQuantity LastFigure = 0;
};

// Materials of no operation come first. On an order's card Ext decides before the code does.
void SortByOperation(std::vector<PrintedCardLine>& lines)
{
    const auto step = [](const LimitContentRow& row) {
        return std::tuple(row.Line.Weight, row.Line.Ext, row.Item.Code, row.Line.Id);
    };
    std::unordered_map<TId, decltype(step({}))> steps;
    for (const PrintedCardLine& row : lines)
        steps[row.Line.Id] = step(row);
    std::ranges::sort(lines, {}, [&](const PrintedCardLine& row) {
        const bool isMaterial = row.Line.IsMaterial();
        return std::tuple(steps[isMaterial ? row.Line.ParentId : row.Line.Id], isMaterial, step(row));
    });
}

Report LinesReport(const QString& title, const QString& subject, const QString& lastTitle,
                   std::vector<PrintedCardLine> lines)
{
    SortByOperation(lines);
    Table table{ShortColumn("Poz").Right(), CodeColumn("Indeks"),    TextColumn("Nazwa"),
                ShortColumn("J.m."),        QuantityColumn("Ilość"), QuantityColumn(lastTitle)};
    // An operation's stage stands out in bold, and a blank sets it off from the positions of its materials; a
    // no-break one, since the layout drops plain blanks at the end of a line.
    for (const PrintedCardLine& row : lines) {
        const bool isOperation = !row.Line.IsMaterial();
        const QString step = FormatStep(row.Line.Weight, row.Line.Ext) + (isOperation ? "\u00A0" : "");
        table.Add({Text(step).Bold(isOperation), row.Item.Code, row.Item.Name, row.Item.UnitCode, row.Line.Count,
                   row.LastFigure});
    }
    Report report(title);
    report.Add(Title(title)).Add(Text(subject).Center()).Add(std::move(table));
    return report;
}

} // namespace

// The card, or the order, with its lines of one moment.
void PrintLimitCard(const Limit& card)
{
    Preview(ReadAtOneMoment([&] {
        const Item product = GetItem(card.VocabularyId).value_or(Item{});
        std::vector<PrintedCardLine> lines;
        for (const LimitContentRow& row : LoadLimitContent(card.Id))
            lines.push_back({row, row.Line.Waste});
        return LinesReport(
            "Karta Technologiczna: " + product.Code,
            QString("%1 (%2 %3)")
                .arg(product.Name, QString::number(GetLimitCount(card.Id).value_or(1)), product.Unit.Code),
            "Odpady", std::move(lines));
    }));
}

void PrintCommisionCard(TId commisionId)
{
    Preview(ReadAtOneMoment([&] {
        const auto order = GetCommisionInfo(commisionId);
        if (!order)
            throw Error("Zlecenie zostało skasowano");
        std::vector<PrintedCardLine> lines;
        for (const CommisionRequestRow& row : LoadCommisionRequests(commisionId))
            lines.push_back({row.Content, row.Done});
        return LinesReport("Karta Zleceniowa: " + order->Number.Text(),
                           QString("%1 >>> %2 (%3/%4 %5)")
                               .arg(order->Product.Code, order->Product.Name, FormatDecimal3(order->Done),
                                    FormatDecimal3(order->Count), order->Product.UnitCode),
                           "Pobrano", std::move(lines));
    }));
}
