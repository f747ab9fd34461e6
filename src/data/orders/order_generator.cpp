#include "data/orders/order_generator.h"

#include "core/sql/id_stretch.h"
#include "core/sql/locked_write.h"
#include "core/sql/read_beside.h"
#include "core/sql/sql.h"
#include "data/admin/messages.h"
#include "data/admin/state.h"
#include "data/dictionaries/contractors.h"
#include "data/dictionaries/currencies.h"
#include "data/documents/stock.h"
#include "data/items/items.h"
#include "data/orders/order_line_rules.h"
#include "data/orders/order_number.h"

#include <algorithm>
#include <functional>
#include <set>
#include <unordered_map>

namespace {

using enum TIndexKind;
using enum TStockType;

// The items that are bought.
constexpr TIndexKinds PurchasedKinds{RawMaterial, Goods, Tool};
// Warehouses whose minimum levels are no reason to buy.
constexpr TStockTypes KindsWithoutMinimums{BRA, ODP, REK};

TDatabaseIdArray IdsOf(const std::vector<ItemQuantity>& quantities)
{
    TDatabaseIdArray ids;
    ids.reserve(quantities.size());
    for (const ItemQuantity& quantity : quantities)
        ids.push_back(quantity.VocabularyId);
    return ids;
}

struct PurchasedItem {
    ItemLabel Label;
    TId UnitId = 0;
};

// The main supplier's terms of an item: its lowest weight, and of equal weights the first supplier.
struct MainSupplierTerms {
    TId VocabularyId = 0;
    TId AgentId = 0;
    QString AgentCode;
    TId ValutId = 0;
    QString ValutCode;
    TId UnitId = 0;
    QString UnitCode;
    TMoney Price = 0;
    TQuantity MinValue = 0;
    TQuantity DivValue = 0;
    qint64 Nominator = 1;
    qint64 Denominator = 1;
};

QHash<TId, MainSupplierTerms> LoadMainSupplierTerms(const TDatabaseIdArray& itemIds)
{
    QHash<TId, MainSupplierTerms> terms;
    for (MainSupplierTerms& row : SelectAll<MainSupplierTerms>(
             "select R.VocabularyId,R.AgentId,G.Code,ifnull(V.Id,0),ifnull(V.Code,''),R.UnitId,ifnull(P.Code,''),"
             "R.Price,R.MinValue,R.DivValue,greatest(ifnull(N.Nominator,1),1),greatest(ifnull(N.Denominator,1),1)"
             " from exprice R join agent G on G.Id=R.AgentId left join valut V on V.Id=G.ValutId"
             " left join unit P on P.Id=R.UnitId"
             " left join recount N on N.VocabularyId=R.VocabularyId and N.UnitId=R.UnitId"
             " where R.VocabularyId in (%s) order by R.VocabularyId,R.Weight,R.AgentId",
             itemIds)) {
        if (!terms.contains(row.VocabularyId)) {
            row.AgentCode = ShownAgentCode(row.AgentCode);
            terms.insert(row.VocabularyId, std::move(row));
        }
    }
    return terms;
}

// What the orders' card lines of bought items still need, by item in the order of the items, the kinds of their items
// looked up once each. A line that needs nothing adds nothing and is not read, but an item that only such lines name
// still stands among the orders' items, where its minimum is added: so the items of the minimums, which `minimums`
// gives once the lines are read, are looked for among the orders' lines too.
std::vector<ItemQuantity> LoadRequired(TDatabaseIdArray commisionIds,
                                       const std::function<const std::vector<ItemQuantity>&()>& minimums)
{
    commisionIds = DistinctIds(std::move(commisionIds));
    std::map<TId, TQuantity> byItem = SumOrderRequirements(commisionIds);
    TDatabaseIdArray unnamed;
    for (const ItemQuantity& minimum : minimums()) {
        if (!byItem.contains(minimum.VocabularyId))
            unnamed.push_back(minimum.VocabularyId);
    }
    if (!unnamed.empty() && !commisionIds.empty()) {
        // Read from the key of the orders and their items alone.
        const IdPositions ticked(commisionIds);
        for (const auto& [commisionId, itemId] :
             SelectAllBinary<TId, TId>("select CommisionId,VocabularyId from commisionrequest where %s and"
                                       " VocabularyId in (%s)",
                                       AmongIds("CommisionId", commisionIds), unnamed)) {
            if (ticked.Of(commisionId) >= 0)
                byItem.try_emplace(itemId, 0);
        }
    }
    TDatabaseIdArray items;
    items.reserve(byItem.size());
    for (const auto& [itemId, left] : byItem)
        items.push_back(itemId);
    if (items.empty())
        return {};
    const IdPositions asked(items);
    std::vector<bool> bought(items.size());
    for (const TId itemId : SelectAllBinary<TId>("select D.Id from %s where %s and %s", ItemGroupTables(),
                                                 AmongIds("D.Id", items), ItemKindCondition(PurchasedKinds))) {
        if (const qsizetype place = asked.Of(itemId); place >= 0)
            bought[place] = true;
    }
    std::vector<ItemQuantity> required;
    for (std::size_t place = 0; const auto& [itemId, left] : byItem) {
        if (bought[place++])
            required.push_back({itemId, left});
    }
    return required;
}

PurchaseLine LineFor(const PurchasedItem& item, TQuantity need, const MainSupplierTerms* terms, const Valut& base)
{
    PurchaseLine line{.VocabularyId = item.Label.Id,
                      .ValutId = base.Id,
                      .UnitId = item.UnitId,
                      .BaseUnitId = item.UnitId,
                      .Count = need,
                      .Code = item.Label.Code,
                      .Name = item.Label.Name,
                      .ValutCode = base.Code,
                      .UnitCode = item.Label.UnitCode,
                      .BaseUnitCode = item.Label.UnitCode};
    if (!terms)
        return line;
    line.AgentId = terms->AgentId;
    line.AgentCode = terms->AgentCode;
    line.UnitId = terms->UnitId;
    line.Price = terms->Price;
    line.MinValue = terms->MinValue;
    line.DivValue = terms->DivValue;
    if (terms->UnitId != item.UnitId) {
        line.UnitCode = terms->UnitCode;
        line.Nominator = terms->Nominator;
        line.Denominator = terms->Denominator;
    }
    if (terms->ValutId > 0) {
        line.ValutId = terms->ValutId;
        line.ValutCode = terms->ValutCode;
    }
    return line;
}

} // namespace

std::vector<GeneratorCommision> LoadGeneratorCommisions()
{
    // From the open orders to their items: left to itself, the server walks the whole catalogue for them.
    return SelectAll<GeneratorCommision>(
        "select straight_join M.Id,T.Code,M.Number,M.Code,%s,M.Count,M.Done from commision M"
        " join commcode T on T.Id=M.CommCodeId %s"
        " where M.CloseDate=0 and T.CommType=%d order by T.Code,M.Number",
        ItemLabelColumns(), JoinItem("M.VocabularyId"), TCommType::Product);
}

PurchaseFacts LoadPurchaseFacts(const TDatabaseIdArray& commisionIds, bool withMinimums)
{
    const OneMoment moment;
    // Each read needs only the items of the first two, so the minimums go beside the orders' needs, and the pending
    // supply beside the free stock, each pair on two connections at once.
    PurchaseFacts facts;
    auto minimums = ReadBeside([withMinimums] {
        if (!withMinimums)
            return std::vector<ItemQuantity>();
        return SelectAll<ItemQuantity>(
            "select straight_join E.VocabularyId,sum(E.MinState) from edge E join stock S on S.Id=E.StockId %s"
            " where E.MinState>0 and S.StockType not in (%s) and %s group by E.VocabularyId order by E.VocabularyId",
            JoinItemLevels("E.VocabularyId"), KindsWithoutMinimums, ItemKindCondition(PurchasedKinds));
    });
    facts.Required = LoadRequired(commisionIds, [&]() -> const std::vector<ItemQuantity>& {
        facts.Minimums = minimums.get();
        return facts.Minimums;
    });
    facts.Reserved = SelectAll<ItemQuantity>("select VocabularyId,sum(Count) from reservationwait"
                                             " where CommisionId in (%s) group by VocabularyId",
                                             commisionIds);
    if (minimums.valid())
        facts.Minimums = minimums.get();
    TDatabaseIdArray items = IdsOf(facts.Required);
    std::ranges::copy(IdsOf(facts.Minimums), std::back_inserter(items));
    if (items.empty())
        return facts;
    // The reservations that wait on each pending line, summed before they meet the line.
    auto pending = ReadBeside([&items] {
        return SelectAll<PendingSupplyLine>(
            "select R.VocabularyId,R.Count,R.Done,greatest(ifnull(N.Nominator,1),1),"
            "greatest(ifnull(N.Denominator,1),1),ifnull(W.Reserved,0) from exorderrequest R"
            " left join recount N on N.VocabularyId=R.VocabularyId and N.UnitId=R.UnitId"
            " left join (select ExOrderId,VocabularyId,sum(Count) Reserved from reservationwait"
            " where ExOrderId>0 and VocabularyId in (%s) group by ExOrderId,VocabularyId) W"
            " on W.ExOrderId=R.OrderId and W.VocabularyId=R.VocabularyId"
            " where R.Count>R.Done and R.VocabularyId in (%0:s)",
            items);
    });
    for (const auto& [itemId, count] : LoadFreeStockCounts(items))
        facts.FreeStock.push_back({itemId, count});
    facts.Pending = pending.get();
    return facts;
}

PurchaseList PurchaseLinesFor(const std::vector<ItemQuantity>& needs)
{
    const OneMoment moment;
    const TDatabaseIdArray ids = IdsOf(needs);
    // The suppliers' terms beside the items.
    auto termsBeside = ReadBeside([&ids] { return LoadMainSupplierTerms(ids); });
    QHash<TId, PurchasedItem> items;
    // From the items asked for to their groups, rather than through every group's items; many items over their
    // stretch, of which only those asked for are kept.
    TDatabaseIdArray sorted = DistinctIds(ids);
    const IdPositions asked(sorted);
    for (const PurchasedItem& item :
         SelectAll<PurchasedItem>("select straight_join %s,D.UnitId from %s where %s", ItemLabelColumns(), ItemTables(),
                                  AmongIds("D.Id", sorted))) {
        if (asked.Of(item.Label.Id) >= 0)
            items.insert(item.Label.Id, item);
    }
    const QHash<TId, MainSupplierTerms> terms = termsBeside.get();
    const Valut base = GetBaseValut().value_or(Valut{});
    PurchaseList lines;
    for (const ItemQuantity& need : needs) {
        const auto item = items.constFind(need.VocabularyId);
        if (item == items.constEnd())
            continue;
        const auto found = terms.constFind(need.VocabularyId);
        lines.push_back(LineFor(*item, need.Count, found == terms.constEnd() ? nullptr : &*found, base));
    }
    return lines;
}

PurchaseList BuildPurchaseList(const TDatabaseIdArray& commisionIds, bool withMinimums)
{
    return PurchaseLinesFor(NetPurchaseNeeds(LoadPurchaseFacts(commisionIds, withMinimums)));
}

QHash<TId, qint64> CountSuppliersOfItems(const TDatabaseIdArray& itemIds)
{
    QHash<TId, qint64> counts;
    for (const auto& [itemId, count] : SelectAll<TId, qint64>(
             "select VocabularyId,count(*) from exprice where VocabularyId in (%s) group by VocabularyId", itemIds))
        counts.insert(itemId, count);
    return counts;
}

Result<std::vector<GeneratedOrder>> InsertGeneratedOrders(const std::vector<ProposedOrder>& orders, const QString& code)
{
    std::set<TId> items;
    for (const ProposedOrder& order : orders) {
        for (const ProposedOrderLine& line : order.Lines) {
            if (const Result<> checked = CheckOrderLineInput(line.Count, line.Price); !checked)
                return Refuse(checked.error());
            items.insert(line.VocabularyId);
        }
    }
    return LockedWrite(
        "state write,agent write,vocabulary4 D write,exordercard write,exorderrequest write,user write,message write,"
        "messagesend write",
        [&]() -> Result<std::vector<GeneratedOrder>> {
            const TDatabaseIdArray itemIds(items.begin(), items.end());
            if (SelectValue("select count(*) from vocabulary4 D where D.Id in (%s)", itemIds) != std::ssize(itemIds))
                return Refuse(ComponentDeletedText);
            std::vector<GeneratedOrder> written;
            const int year = GetSystemYear();
            for (const ProposedOrder& order : orders) {
                if (!AgentExists(order.AgentId))
                    return Refuse("Kontrahent został skasowany");
                const qint64 number = OrderNumberOf(year, NextSeriesNumber(StateKeys::ExOrderNumber));
                const TId id = Insert("insert into exordercard set Number=%d, Code='%s', AgentId=%d, ValutId=%d, "
                                      "SendDate=0, AcceptDate=0, Info=''",
                                      number, code, order.AgentId, order.ValutId);
                for (const ProposedOrderLine& line : order.Lines) {
                    Execute("insert into exorderrequest set OrderId=%d, VocabularyId=%d, Count=%d, Done=0, Price=%d, "
                            "UnitId=%d",
                            id, line.VocabularyId, line.Count, line.Price, line.UnitId);
                }
                NotifyUsersOfRecord(TMessageKind::SupplierOrder, id);
                written.push_back({id, number});
            }
            return written;
        });
}
