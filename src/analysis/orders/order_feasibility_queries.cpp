#include "analysis/orders/order_feasibility_queries.h"

#include "core/definitions/kinds.h"
#include "core/sql/id_stretch.h"
#include "core/sql/one_moment.h"
#include "core/sql/sql.h"
#include "data/orders/order_quantity.h"

#include <QHash>
#include <algorithm>
#include <map>

namespace {

// The warehouses whose stock, reservations and minimums count: raw materials, semi-finished and finished products,
// goods, tools and deposits.
const TStockTypes CountedStocks{TStockType::SUR, TStockType::PWY, TStockType::WYG,
                                TStockType::HAN, TStockType::NAR, TStockType::DEP};

struct NeededItem {
    ItemLabel Item;
    TQuantity Ordered = 0;
};

struct SupplierLine {
    TId ItemId = 0;
    TQuantity Open = 0; // in the line's unit
    qint64 Nominator = 1;
    qint64 Denominator = 1;
};

std::vector<FeasibilityRow> LoadFeasibilityNow(const FeasibilityFilter& filter)
{
    TDatabaseIdArray orders = filter.OrderIds;
    std::ranges::sort(orders);
    orders.erase(std::ranges::unique(orders).begin(), orders.end());
    // The orders' lines are read over their stretch and summed here: the server would sum them through a temporary
    // table several times slower. Lines of orders that are not ticked are passed over.
    const IdPositions ticked(orders);
    std::map<TId, TQuantity> ordered;
    for (const auto& [orderId, itemId, open] : SelectAllBinary<TId, TId, TQuantity>(
             "select OrderId,VocabularyId,Count-Done from orderrequest where %s", AmongIds("OrderId", orders))) {
        if (ticked.Of(orderId) >= 0)
            ordered[itemId] += open;
    }
    if (ordered.empty())
        return {};
    TDatabaseIdArray orderedIds;
    orderedIds.reserve(ordered.size());
    for (const auto& [itemId, count] : ordered)
        orderedIds.push_back(itemId);
    std::vector<NeededItem> needed;
    for (const ItemLabel& item :
         SelectAll<ItemLabel>("select %s from %s where %s and %s order by D.Id", ItemLabelColumns(), ItemTables(),
                              AmongIds("D.Id", orderedIds), ItemMaskCondition(filter.ItemMask))) {
        if (const auto found = ordered.find(item.Id); found != ordered.end())
            needed.push_back({item, found->second});
    }
    if (needed.empty())
        return {};
    QHash<TId, FeasibilityFacts> facts;
    TDatabaseIdArray neededIds;
    neededIds.reserve(needed.size());
    for (const NeededItem& item : needed) {
        facts[item.Item.Id].Ordered = item.Ordered;
        neededIds.push_back(item.Item.Id);
    }
    // The items shown, for the server to look up; over their stretch where they lie close, the others passed over
    // below.
    const auto items = [&](SqlFormat<> column) { return AmongIds(column, neededIds); };
    const auto add = [&](const Sql& select, TQuantity FeasibilityFacts::*field, qint64 scale = 1) {
        for (const auto& [itemId, count] : SelectAll<TId, TQuantity>(select)) {
            if (const auto found = facts.find(itemId); found != facts.end())
                found.value().*field += count * scale;
        }
    };
    // Minimum levels are kept in whole units.
    add(Sql("select E.VocabularyId,sum(E.MinState) from edge E join stock S on S.Id=E.StockId"
            " where S.StockType in (%s) and %s group by E.VocabularyId",
            CountedStocks, items("E.VocabularyId")),
        &FeasibilityFacts::Minimum, 1000);
    add(Sql("select T.VocabularyId,sum(T.Count) from content T join stock S on S.Id=T.StockId"
            " where S.StockType in (%s) and %s group by T.VocabularyId",
            CountedStocks, items("T.VocabularyId")),
        &FeasibilityFacts::Stock);
    add(Sql("select VocabularyId,sum(Count) from reservationwait where OrderId in (%s) and %s group by VocabularyId",
            orders, items("VocabularyId")),
        &FeasibilityFacts::ReservedForOrders);
    add(Sql("select R.VocabularyId,sum(R.Count) from reservationwait R join stock S on S.Id=R.ExStockId"
            " where S.StockType in (%s) and %s group by R.VocabularyId",
            CountedStocks, items("R.VocabularyId")),
        &FeasibilityFacts::ReservedOnStock);
    // Open orders and the reservations waiting on them are summed apart, so that neither repeats the other.
    add(Sql("select VocabularyId,sum(Count-Done) from commision where CloseDate=0 and Count>Done"
            " and %s group by VocabularyId",
            items("VocabularyId")),
        &FeasibilityFacts::InProduction);
    add(Sql("select W.VocabularyId,sum(W.Count) from reservationwait W join commision M on M.Id=W.ExCommisionId"
            " and M.VocabularyId=W.VocabularyId where M.CloseDate=0 and M.Count>M.Done and %s group by W.VocabularyId",
            items("W.VocabularyId")),
        &FeasibilityFacts::ReservedOnProduction);
    add(Sql("select W.VocabularyId,sum(W.Count) from reservationwait W join exorderrequest R on R.OrderId=W.ExOrderId"
            " and R.VocabularyId=W.VocabularyId where R.Count>R.Done and %s group by W.VocabularyId",
            items("W.VocabularyId")),
        &FeasibilityFacts::ReservedOnSupplierOrders);
    // A supplier's line is kept in its purchase unit.
    for (const SupplierLine& line : SelectAll<SupplierLine>(
             "select R.VocabularyId,R.Count-R.Done,ifnull(N.Nominator,1),ifnull(N.Denominator,1) from exorderrequest R"
             " left join recount N on N.VocabularyId=R.VocabularyId and N.UnitId=R.UnitId"
             " where R.Count>R.Done and %s",
             items("R.VocabularyId"))) {
        if (const auto found = facts.find(line.ItemId); found != facts.end())
            found.value().OnSupplierOrders += LineToBase(line.Open, SaneRecount({line.Nominator, line.Denominator}));
    }
    std::vector<FeasibilityRow> rows;
    rows.reserve(needed.size());
    for (const NeededItem& item : needed)
        rows.push_back({item.Item, FeasibilityOf(facts.value(item.Item.Id))});
    return rows;
}

} // namespace

// The orders' lines, the stock, the reservations and what is expected of one moment: a document registered meanwhile,
// which moves several of them at once, is counted whole or not at all.
std::vector<FeasibilityRow> LoadFeasibility(const FeasibilityFilter& filter)
{
    if (filter.OrderIds.empty())
        return {};
    return ReadAtOneMoment([&] { return LoadFeasibilityNow(filter); });
}
