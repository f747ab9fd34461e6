#include "analysis/production/consumption_printouts.h"

#include "analysis/frame/analysis_filters.h"
#include "analysis/production/order_list_queries.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "core/sql/one_moment.h"
#include "data/finance/account_plan.h"
#include "data/production/order_symbols.h"
#include "report/print_composite.h"

#include <unordered_map>

using namespace Rpt;

namespace {

using OrderMap = std::unordered_map<TId, TCommisionListRow>;

OrderMap LoadOrders(const ConsumptionFilter& filter)
{
    OrderMap orders;
    for (TCommisionListRow& row : LoadCommisionListRows(filter.Commisions))
        orders.emplace(row.Id, std::move(row));
    return orders;
}

Report ConsumptionReport(const QString& title, const ConsumptionFilter& filter, Table table)
{
    return TableReport(title,
                       {{"Dla magazynów: ", LoadStockCodes(filter.Stocks).join(",")},
                        {"Za okres: ", PeriodText(filter.From, filter.To)}},
                       std::move(table), {.Continuation = "Kontynuacja \"Zużycie na zlecenia\" ..."});
}

// The orders and their lines of one moment, so that every line has its order as it was then; the tool issues
// only when asked.
struct Consumption {
    OrderMap Orders;
    std::vector<ConsumptionLine> Lines;
};

Consumption LoadConsumption(const ConsumptionFilter& filter, bool toolIssues)
{
    return ReadAtOneMoment(
        [&] { return Consumption{.Orders = LoadOrders(filter), .Lines = LoadConsumptionLines(filter, toolIssues)}; });
}

QString DocumentText(const ConsumptionLine& line)
{
    const QString kind = line.Correction ? QString("KOR") : DocInfoTable[line.DocType].Symbol;
    return kind + "/" + QString::number(line.Number).rightJustified(5, '0') + "/" + line.StockCode;
}

// Lines of one order and item summed, the items of each order in the order of their codes.
std::vector<ConsumptionLine> SumByItem(std::vector<ConsumptionLine> lines)
{
    std::ranges::stable_sort(lines, [](const ConsumptionLine& a, const ConsumptionLine& b) {
        return std::tie(a.CommisionId, a.Item.Code, a.Item.Id) < std::tie(b.CommisionId, b.Item.Code, b.Item.Id);
    });
    std::vector<ConsumptionLine> items;
    for (const ConsumptionLine& line : lines) {
        if (!items.empty() && items.back().CommisionId == line.CommisionId && items.back().Item.Id == line.Item.Id) {
            items.back().Count += line.Count;
            items.back().Value += line.Value;
        } else {
            items.push_back(line);
        }
    }
    return items;
}

} // namespace

void PrintIntakeByDocuments(const ConsumptionFilter& filter)
{
    const auto [orders, lines] = LoadConsumption(filter, false);
    Table table{DateColumn("Data"), CodeColumn("Dokument"),  CodeColumn("Indeks"),        TextColumn("Nazwa"),
                ShortColumn("Jm"),  QuantityColumn("Ilość"), PriceColumn("Wartość").Sum()};
    table.TitlesUnderGroups = true;
    // The kinds in the order in which they first occur, corrections with their kind.
    std::vector<std::pair<TDocType, TMoney>> kinds;
    for (const ConsumptionLine& line : lines) {
        const TCommisionListRow& order = orders.at(line.CommisionId);
        const QString product = order.Item.Id != 0 ? "   Na: " + order.Item.Code + " (" + FormatDecimal3(order.Count) +
                                                         " " + order.Item.UnitCode + ")"
                                                   : QString();
        table.Group({.Key = QVariant::fromValue(line.CommisionId),
                     .Header = {Text("Zlecenie: " + order.Number + "   Otwarto: " + FormatDate(order.RegDate) + product)
                                    .Bold()},
                     .Total = "Ogółem zlecenie: " + order.Number});
        table.Add({line.RegDate, DocumentText(line), line.Item.Code, line.Item.Name, line.Item.UnitCode, line.Count,
                   line.Value});
        const auto kind = std::ranges::find(kinds, line.DocType, &std::pair<TDocType, TMoney>::first);
        if (kind == kinds.end())
            kinds.emplace_back(line.DocType, line.Value);
        else
            kind->second += line.Value;
    }
    // Below the last order: the value of each kind, then of all.
    table.AddSummary({Text("Rodzaj").Right().Span(6), Text("Wartość").Right()}, {.Bold = true});
    for (const auto& [kind, value] : kinds)
        table.AddSummary({Text(DocInfoTable[kind].Symbol).Right().Span(6), value});
    table.AddTotal("Ogółem:");
    Preview(ConsumptionReport("Zużycie na zlecenia wg dokumentów", filter, std::move(table)));
}

void PrintIntakeByItems(const ConsumptionFilter& filter)
{
    const auto [orders, lines] = LoadConsumption(filter, false);
    Table table{CodeColumn("Indeks"), TextColumn("Nazwa"), ShortColumn("Jm"), QuantityColumn("Ilość"),
                PriceColumn("Wartość").Sum()};
    table.TitlesUnderGroups = true;
    for (const ConsumptionLine& item : SumByItem(lines)) {
        const TCommisionListRow& order = orders.at(item.CommisionId);
        table.Group({.Key = QVariant::fromValue(item.CommisionId),
                     .Header = {Text("Zlecenie: " + order.Number + "   Data otwarcia: " + FormatDate(order.RegDate) +
                                     "   Ilość zadekłarowana: " + FormatDecimal3(order.Count))
                                    .Bold()},
                     .Total = "Ogółem zlecenie: " + order.Number});
        table.Add({item.Item.Code, item.Item.Name, item.Item.UnitCode, item.Count, item.Value});
    }
    table.AddTotal("Razem zlecenia:");
    Preview(ConsumptionReport("Zużycie na zlecenia wg indeksów", filter, std::move(table)));
}

void PrintIntakeByOrders(const ConsumptionFilter& filter)
{
    const auto [orders, lines] = LoadConsumption(filter, true);
    std::vector<std::pair<TId, TMoney>> values;
    for (const ConsumptionLine& line : lines) {
        if (values.empty() || values.back().first != line.CommisionId)
            values.emplace_back(line.CommisionId, 0);
        values.back().second += line.Value;
    }
    Table table{CodeColumn("Zlecenie"),   DateColumn("Otwarte"),       DateColumn("Zamkn."),
                CodeColumn("Indeks"),     ShortColumn("Jm"),           QuantityColumn("Ilość"),
                QuantityColumn("Wykon."), PriceColumn("Wartość").Sum()};
    for (const auto& [id, value] : values) {
        const TCommisionListRow& order = orders.at(id);
        const bool product = order.Item.Id != 0;
        table.Add({order.Number, order.RegDate, std::max<TDay>(order.CloseDate, 0), order.Item.Code,
                   order.Item.UnitCode, product ? Block(order.Count) : Block(), product ? Block(order.Done) : Block(),
                   value});
    }
    table.AddTotal("Razem:");
    Preview(ConsumptionReport("Zużycie na zlecenia zbiorowo", filter, std::move(table)));
}

void PrintIntakeByKeys(const ConsumptionFilter& filter)
{
    const auto [orders, lines] = LoadConsumption(filter, false);
    std::map<TId, TMoney> byKey;
    for (const ConsumptionLine& line : lines)
        byKey[orders.at(line.CommisionId).CommCodeId] += line.Value;
    std::vector<std::pair<CommCode, TMoney>> keys;
    for (const CommCode& key : LoadCommCodeList())
        if (const auto found = byKey.find(key.Id); found != byKey.end())
            keys.emplace_back(key, found->second);
    std::ranges::sort(keys, {}, [](const auto& key) { return key.first.Code; });
    const std::unordered_map<TId, QString> paths = LoadAccountPaths();
    Table table{CodeColumn("Grupa"), TextColumn("Nazwa"), PriceColumn("Wartość").Sum()};
    for (const auto& [key, value] : keys) {
        const auto path = paths.find(key.AccountId);
        table.Add({key.Code, (key.Name + "     " + (path != paths.end() ? path->second : QString())).trimmed(), value});
    }
    table.AddTotal("Razem:");
    Preview(ConsumptionReport("Zużycie na zlecenia zbiorowo wg kluczy", filter, std::move(table)));
}
