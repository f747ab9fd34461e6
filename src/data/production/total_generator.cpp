#include "data/production/total_generator.h"

#include "core/numbers.h"
#include "core/sql/id_stretch.h"
#include "core/sql/read_beside.h"
#include "core/sql/sql.h"
#include "data/dictionaries/currencies.h"
#include "data/items/item_sql.h"
#include "data/orders/order_number.h"
#include "data/orders/order_quantity.h"
#include "data/orders/reservation_list.h"
#include "data/orders/supplier_order_lines.h"
#include "data/orders/supplier_orders.h"
#include "data/production/order_editing.h"
#include "data/production/production_orders.h"
#include "data/technology/card_lines.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace {

using enum TStockType;
using ObjectKey = std::pair<TId, TId>;

// The card lines that are issued rather than worked.
constexpr EnumSet<TPmr> IssuedPmrs{TPmr::Material, TPmr::ExternalService};

// The warehouses whose stock and minimums count.
constexpr TStockTypes CountedStocks{SUR, PWY, WYG, HAN, NAR, UOB};

struct DemandRow {
    TId ObjectId = 0;
    ItemLabel Item;
    TDay Date = 0;
    TQuantity Count = 0;
};

// Quantities by object and item.
QHash<ObjectKey, TQuantity> QuantitiesByObject(const Sql& select)
{
    QHash<ObjectKey, TQuantity> quantities;
    for (const auto& [objectId, itemId, count] : SelectAll<TId, TId, TQuantity>(select))
        quantities.insert({objectId, itemId}, count);
    return quantities;
}

TDatabaseIdArray ItemsOf(const std::vector<DemandRow>& rows)
{
    QSet<TId> seen;
    TDatabaseIdArray items;
    for (const DemandRow& row : rows) {
        if (!seen.contains(row.Item.Id)) {
            seen.insert(row.Item.Id);
            items.push_back(row.Item.Id);
        }
    }
    return items;
}

// Adds an object for each change of id and a line for each row, corrected by `corrections` (added with `sign`).
void AddObjects(GeneratorObjects& objects, const std::vector<DemandRow>& rows,
                const QHash<ObjectKey, TQuantity>& corrections, int sign,
                const std::function<TGroupRecord(TId)>& objectOf)
{
    TId current = 0;
    for (const DemandRow& row : rows) {
        if (objects.Objects.empty() || row.ObjectId != current) {
            current = row.ObjectId;
            objects.Objects.push_back(objectOf(current));
        }
        objects.Lines.push_back({.ItemId = row.Item.Id,
                                 .Date = row.Date,
                                 .Object = int(objects.Objects.size()) - 1,
                                 .Count = row.Count + sign * corrections.value({row.ObjectId, row.Item.Id}),
                                 .Code = row.Item.Code,
                                 .Name = row.Item.Name,
                                 .UnitCode = row.Item.UnitCode});
    }
}

TDatabaseIdArray ObjectIds(const std::vector<DemandRow>& rows)
{
    TDatabaseIdArray ids;
    for (const DemandRow& row : rows) {
        if (ids.empty() || ids.back() != row.ObjectId)
            ids.push_back(row.ObjectId);
    }
    return ids;
}

// Whole units in the general form: no grouping, no trailing zeros.
QString Units(TQuantity count)
{
    QString text = FormatFixed(count, 3, 3).remove(ThousandsSeparator);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith(','))
        text.chop(1);
    return text;
}

// The labels of the items, which are sorted and distinct, read once each rather than once a line. An item missing
// from the catalogue, or from its groups, has none.
std::unordered_map<TId, ItemLabel> LabelsOf(const TDatabaseIdArray& items)
{
    std::unordered_map<TId, ItemLabel> labels;
    if (items.empty())
        return labels;
    const IdPositions asked(items);
    for (ItemLabel& label : SelectAllBinary<ItemLabel>("select %s from %s where %s", ItemLabelColumns(), ItemTables(),
                                                       AmongIds("D.Id", items))) {
        if (asked.Of(label.Id) >= 0)
            labels.emplace(label.Id, std::move(label));
    }
    return labels;
}

// What a line of an object still needs of an item.
struct OpenLine {
    TId ObjectId = 0;
    TId ItemId = 0;
    TDay Date = 0;
    TQuantity Count = 0;
};

// The lines, in no order, summed by object and item, in the order of both, with the earliest date: only those whose
// object is kept and whose item has a label that fits, and with something still to acquire.
std::vector<DemandRow> SumByObjectAndItem(std::vector<OpenLine> lines, const std::function<bool(TId)>& keep,
                                          const std::unordered_map<TId, ItemLabel>& labels,
                                          const std::function<bool(const ItemLabel&)>& labelFits)
{
    std::erase_if(lines, [&](const OpenLine& line) { return !keep(line.ObjectId); });
    std::ranges::sort(lines, {}, [](const OpenLine& line) { return std::pair(line.ObjectId, line.ItemId); });
    std::vector<DemandRow> rows;
    for (auto line = lines.begin(); line != lines.end();) {
        OpenLine sum = *line;
        for (++line; line != lines.end() && line->ObjectId == sum.ObjectId && line->ItemId == sum.ItemId; ++line) {
            sum.Date = std::min(sum.Date, line->Date);
            sum.Count += line->Count;
        }
        const auto label = labels.find(sum.ItemId);
        if (sum.Count <= 0 || label == labels.end() || !labelFits(label->second))
            continue;
        rows.push_back({.ObjectId = sum.ObjectId, .Item = label->second, .Date = sum.Date, .Count = sum.Count});
    }
    return rows;
}

template <class Header>
TDatabaseIdArray IdsOf(const std::vector<Header>& headers)
{
    TDatabaseIdArray ids;
    ids.reserve(headers.size());
    for (const Header& header : headers)
        ids.push_back(header.Id);
    return ids;
}

// The headers, the lines and the items' labels are read apart and met here: joined and grouped by the server, the
// lines of a firm's open orders took seconds.
void LoadCustomerOrders(GeneratorObjects& objects)
{
    struct Header {
        TId Id = 0;
        TDay Date = 0;
        qint64 Number = 0;
        QString Code;
        QString Name;
        bool Retail = false;
    };
    const auto headerRows = SelectAllBinary<Header>(
        "select M.Id,M.DoneDate,M.Number,M.Code,ifnull(G.Name,''),ifnull(G.H,0) from ordercard M"
        " left join agent G on G.Id=M.AgentId where M.Closed=0 order by M.Id");
    if (headerRows.empty())
        return;
    const TDatabaseIdArray openIds = IdsOf(headerRows);
    const IdPositions open(openIds);
    std::vector<OpenLine> lines = SelectAllBinary<OpenLine>(
        "select OrderId,VocabularyId,DoneDate,Count-Done from orderrequest where Count>Done and %s",
        AmongIds("OrderId", openIds));
    const std::unordered_map<TId, ItemLabel> labels = LabelsOf(DistinctIds(lines, &OpenLine::ItemId));
    const std::vector<DemandRow> rows = SumByObjectAndItem(
        std::move(lines), [&](TId id) { return open.Of(id) >= 0; }, labels,
        [](const ItemLabel& item) { return item.Kind != TIndexKind::OwnService; });
    const QHash<ObjectKey, TQuantity> reserved =
        QuantitiesByObject(Sql("select OrderId,VocabularyId,sum(Count) from reservationwait where CommisionId=0 and %s"
                               " group by OrderId,VocabularyId",
                               AmongIds("OrderId", ObjectIds(rows))));
    AddObjects(objects, rows, reserved, -1, [&](TId id) {
        const Header& header = headerRows[open.Of(id)];
        return TGroupRecord{.Id = id,
                            .Date = header.Date,
                            .Number = FormatOrderNumber(header.Number, header.Code),
                            .Name = header.Name,
                            .Kind = TGeneratorObjectKind::CustomerOrder,
                            .Retail = header.Retail};
    });
}

void LoadCommisions(GeneratorObjects& objects)
{
    struct Header {
        TId Id = 0;
        TDay Date = 0;
        CommisionNumber Number;
        TQuantity Left = 0;
        TQuantity Count = 0;
        QString Product;
    };
    const auto headerRows = SelectAllBinary<Header>(
        "select M.Id,M.EndDate,ifnull(T.Code,''),M.Number,M.Code,M.Count-M.Done,M.Count,ifnull(DM.Name,'')"
        " from commision M left join commcode T on T.Id=M.CommCodeId left join vocabulary4 DM on DM.Id=M.VocabularyId"
        " where M.CloseDate=0 order by M.Id");
    if (headerRows.empty())
        return;
    const TDatabaseIdArray openIds = IdsOf(headerRows);
    const IdPositions open(openIds);
    // Only the material and bought lines still to be issued: an overdone line says nothing of another line of the same
    // item. They are a small part of a card, and are read through the index of their kind.
    std::vector<OpenLine> lines = SelectAllBinary<OpenLine>(
        "select CommisionId,VocabularyId,0,Count-Done from commisionrequest force index (Pmr) where Pmr in (%s)"
        " and Count>Done and %s",
        IssuedPmrs, AmongIds("CommisionId", openIds));
    const std::unordered_map<TId, ItemLabel> labels = LabelsOf(DistinctIds(lines, &OpenLine::ItemId));
    const std::vector<DemandRow> rows = SumByObjectAndItem(
        std::move(lines), [&](TId id) { return open.Of(id) >= 0; }, labels, [](const ItemLabel&) { return true; });
    const QHash<ObjectKey, TQuantity> reserved =
        QuantitiesByObject(Sql("select CommisionId,VocabularyId,sum(Count) from reservationwait where %s and OrderId=0"
                               " group by CommisionId,VocabularyId",
                               AmongIds("CommisionId", ObjectIds(rows))));
    AddObjects(objects, rows, reserved, -1, [&](TId id) {
        const Header& header = headerRows[open.Of(id)];
        return TGroupRecord{.Id = id,
                            .Date = header.Date,
                            .Number = header.Number.Text(),
                            .Name = header.Product + " pozostało: " + Units(header.Left) + " / " + Units(header.Count),
                            .Kind = TGeneratorObjectKind::Commision};
    });
}

void LoadMinimums(GeneratorObjects& objects, const GeneratorOptions& options)
{
    struct Header {
        QString Code;
        QString Name;
    };
    QHash<TId, Header> headers;
    std::vector<DemandRow> rows;
    // A warehouse without a minimum of an item still lacks it where its stock is negative, or promised to others
    // beyond what it holds. A stock can only sum below zero where one of its deliveries stands below zero, which are
    // few: the minimums that may be shown are read first, from the warehouses' minimums to their items, and their
    // stock summed after. Summed by the server beside every minimum, the stock of the whole catalogue took a second.
    // The deliveries below zero are found in one pass over the table and made distinct here: asked for distinct
    // items, the server walks the items' index and looks each delivery up from it, several times slower.
    const TDatabaseIdArray belowZero = DistinctIds(SelectAll<TId>("select VocabularyId from content where Count<0"));
    const Sql promised = options.SubtractReservations
                             ? Sql("(E.StockId,E.VocabularyId) in (select ExStockId,VocabularyId from reservationwait"
                                   " where ExOrderId=0 and ExCommisionId=0 and ExStockId>0)")
                             : Sql("false");
    std::vector<bool> promisedRows;
    for (const auto& [id, header, row, isPromised] : SelectAll<TId, Header, DemandRow, bool>(
             "select straight_join M.Id,M.Code,M.Name,M.Id,%s,0,E.MinState*1000,%s from edge E"
             " join stock M on M.Id=E.StockId %s where M.StockType in (%s) and (E.MinState>0 or %1:s"
             " or E.VocabularyId in (%4:s)) order by M.Id,D.Id",
             ItemLabelColumns(), promised, JoinItem("E.VocabularyId"), CountedStocks, belowZero)) {
        headers.insert(id, header);
        rows.push_back(row);
        promisedRows.push_back(isPromised);
    }
    if (!rows.empty()) {
        const QHash<ObjectKey, TQuantity> stock =
            QuantitiesByObject(Sql("select StockId,VocabularyId,sum(Count) from content where VocabularyId in (%s)"
                                   " group by StockId,VocabularyId",
                                   ItemsOf(rows)));
        std::size_t place = 0;
        std::erase_if(rows, [&](DemandRow& row) {
            const bool isPromised = promisedRows[place++];
            const TQuantity held = stock.value({row.ObjectId, row.Item.Id});
            const bool shown = row.Count > 0 || held < 0 || isPromised;
            row.Count -= held;
            return !shown;
        });
    }
    const QHash<ObjectKey, TQuantity> reserved =
        options.SubtractReservations
            ? QuantitiesByObject(Sql("select ExStockId,VocabularyId,sum(Count) from reservationwait where ExOrderId=0"
                                     " and ExCommisionId=0 and ExStockId in (%s) and VocabularyId in (%s)"
                                     " group by ExStockId,VocabularyId",
                                     ObjectIds(rows), ItemsOf(rows)))
            : QHash<ObjectKey, TQuantity>{};
    AddObjects(objects, rows, reserved, 1, [&](TId id) {
        const Header& header = headers[id];
        return TGroupRecord{
            .Id = id, .Number = header.Code, .Name = header.Name, .Kind = TGeneratorObjectKind::Stock, .Retail = true};
    });
    ReduceByIncomingSupply(objects, LoadAvailability(ItemsOf(rows), false, options, objects));
}

} // namespace

GeneratorObjects LoadGeneratorObjects(const GeneratorOptions& options)
{
    const OneMoment moment;
    // The three kinds need nothing of each other, so the production orders and the minimums are read each on a
    // connection of its own beside the customer orders, and their objects appended after.
    auto commisions = ReadBeside([] {
        GeneratorObjects read;
        LoadCommisions(read);
        return read;
    });
    auto minimums = ReadBeside([&options] {
        GeneratorObjects read;
        LoadMinimums(read, options);
        return read;
    });
    GeneratorObjects objects;
    LoadCustomerOrders(objects);
    for (GeneratorObjects read : {commisions.get(), minimums.get()}) {
        const int first = int(objects.Objects.size());
        for (TDestRecord& line : read.Lines)
            line.Object += first;
        std::ranges::move(read.Objects, std::back_inserter(objects.Objects));
        std::ranges::move(read.Lines, std::back_inserter(objects.Lines));
    }
    return objects;
}

TAvailableList LoadAvailability(const TDatabaseIdArray& items, bool withStock, const GeneratorOptions& options,
                                const GeneratorObjects& objects)
{
    TAvailableList supply;
    if (items.empty())
        return supply;
    if (withStock) {
        const QHash<ObjectKey, TQuantity> reserved = QuantitiesByObject(
            Sql("select ExStockId,VocabularyId,sum(Count) from reservationwait where ExOrderId=0 and ExCommisionId=0"
                " and ExStockId>0 and VocabularyId in (%s) group by ExStockId,VocabularyId",
                items));
        for (const auto& [stockId, itemId, count, minimum] : SelectAll<TId, TId, TQuantity, TQuantity>(
                 "select E.StockId,E.VocabularyId,ifnull(R.Cnt,0),E.MinState from edge E join stock S on S.Id=E.StockId"
                 " left join (select StockId,VocabularyId,sum(Count) Cnt from content where VocabularyId in (%s)"
                 " group by StockId,VocabularyId) R on R.StockId=E.StockId and R.VocabularyId=E.VocabularyId"
                 " where S.StockType in (%s) and E.VocabularyId in (%0:s) order by E.StockId,E.VocabularyId",
                 items, CountedStocks)) {
            const TQuantity held = reserved.value({stockId, itemId});
            supply.push_back({.SourceId = stockId,
                              .ItemId = itemId,
                              .Available = options.FromStock ? count - held : 0,
                              .Deficit = minimum * QuantityScale - count + (options.SubtractReservations ? held : 0),
                              .Kind = TSupplyKind::Stock});
        }
        if (!options.AllMinimums)
            KeepTickedMinimums(supply, objects);
    }
    if (options.FromCommisions) {
        for (const auto& [id, itemId, available] : SelectAll<TId, TId, TQuantity>(
                 "select M.Id,M.VocabularyId,M.Count-M.Done-ifnull(W.Cnt,0) from commision M"
                 " left join (select ExCommisionId,VocabularyId,sum(Count) Cnt from reservationwait"
                 " where ExCommisionId>0 and VocabularyId in (%s) group by ExCommisionId,VocabularyId) W"
                 " on W.ExCommisionId=M.Id and W.VocabularyId=M.VocabularyId"
                 " where M.CloseDate=0 and M.Count>M.Done and M.VocabularyId in (%0:s) order by M.Id",
                 items))
            supply.push_back(
                {.SourceId = id, .ItemId = itemId, .Available = available, .Kind = TSupplyKind::Commision});
    }
    if (options.FromExOrders) {
        for (const auto& [id, itemId, available] : SelectAll<TId, TId, TQuantity>(
                 "select R.OrderId,R.VocabularyId,sum(if(N.Pos is null,R.Count-R.Done,"
                 "floor(N.Nominator*(R.Count-R.Done)/N.Denominator+0.5)))-ifnull(W.Cnt,0) from exorderrequest R"
                 " left join recount N on N.VocabularyId=R.VocabularyId and N.UnitId=R.UnitId"
                 " left join (select ExOrderId,VocabularyId,sum(Count) Cnt from reservationwait"
                 " where ExOrderId>0 and VocabularyId in (%s) group by ExOrderId,VocabularyId) W"
                 " on W.ExOrderId=R.OrderId and W.VocabularyId=R.VocabularyId"
                 " where R.Count>R.Done and R.VocabularyId in (%0:s) group by R.OrderId,R.VocabularyId"
                 " order by R.OrderId,R.VocabularyId",
                 items))
            supply.push_back({.SourceId = id, .ItemId = itemId, .Available = available, .Kind = TSupplyKind::ExOrder});
    }
    return supply;
}

GeneratorCards LoadGeneratorCards(const TDatabaseIdArray& items)
{
    GeneratorCards cards;
    QSet<TId> read;
    for (TDatabaseIdArray level = items; !level.empty();) {
        for (const TId item : level)
            read.insert(item);
        TDatabaseIdArray next;
        for (const auto& [productId, line] : SelectAll<TId, GeneratorCardLine>(
                 "select L.VocabularyId,T.VocabularyId,L.Count,T.Count,T.NoMul from limits L"
                 " join limitcontent T on T.LimitId=L.Id where L.VocabularyId in (%s) and L.Template=0"
                 " and (T.Pmr&3)=0 order by L.VocabularyId,T.VocabularyId",
                 level)) {
            cards[productId].push_back(line);
            if (!read.contains(line.ComponentId)) {
                read.insert(line.ComponentId);
                next.push_back(line.ComponentId);
            }
        }
        level = std::move(next);
    }
    return cards;
}

GeneratorPricing LoadGeneratorPricing(const TDatabaseIdArray& items)
{
    GeneratorPricing pricing;
    const Valut base = GetBaseValut().value_or(Valut{});
    pricing.BaseValutId = base.Id;
    pricing.BaseValutCode = base.Code;
    for (const auto& [label, unitId, price] : SelectAll<ItemLabel, TId, TMoney>(
             "select %s,D.UnitId,D.Price from %s where D.Id in (%s)", ItemLabelColumns(), ItemTables(), items))
        pricing.Items.insert(label.Id, {unitId, price, label.Kind, label.Code, label.Name, label.UnitCode});
    for (const auto& [itemId, terms] : SelectAll<TId, GeneratorSupplierTerms>(
             "select P.VocabularyId,P.AgentId,ifnull(G.ValutId,0),P.UnitId,P.Price,P.MinValue,P.DivValue,P.DelayDay,"
             "G.Name,ifnull(V.Code,''),ifnull(U.Code,'') from exprice P join agent G on G.Id=P.AgentId"
             " left join valut V on V.Id=G.ValutId left join unit U on U.Id=P.UnitId where P.VocabularyId in (%s)"
             " order by P.VocabularyId,P.Weight,P.AgentId",
             items)) {
        GeneratorSupplierTerms row = terms;
        if (row.ValutId == 0) {
            row.ValutId = base.Id;
            row.ValutCode = base.Code;
        }
        pricing.Terms[itemId].push_back(row);
    }
    for (const auto& [itemId, unitId, recount] : SelectAll<TId, TId, Recount>(
             "select VocabularyId,UnitId,Nominator,Denominator from recount where VocabularyId in (%s)", items))
        pricing.Recounts.insert({itemId, unitId}, recount);
    return pricing;
}

Result<GeneratorNeeds> ComputeGeneratorNeeds(const GeneratorObjects& objects, const GeneratorOptions& options,
                                             const TWorkList& shown)
{
    GeneratorNeeds needs{.Selection = BuildGeneratorSelection(objects)};
    TDatabaseIdArray roots;
    for (const GeneratorNeed& need : needs.Selection)
        roots.push_back(need.ItemId);
    const GeneratorCards cards = options.Expand ? LoadGeneratorCards(roots) : GeneratorCards{};
    Result<TDatabaseIdArray> order = ExplosionOrder(needs.Selection, cards, options.Expand);
    if (!order)
        return Refuse(order.error());
    TAvailableList supply = LoadAvailability(*order, true, options, objects);
    needs.Proposals = NetGeneratorNeeds(needs.Selection, *order, supply, cards, options.Expand);
    CarryOverDecisions(needs.Proposals, shown);
    PriceGeneratorProposals(needs.Proposals, LoadGeneratorPricing(*order));
    return needs;
}

namespace {

// Every table that the writers of orders, their cards, supplier orders and reservations touch.
constexpr const char* RegistrationLocks =
    "state write,vocabulary4 D write,compaundcontent write,commision write,commcode write,limits write,"
    "limitcontent write,limitreplacement write,commisionrequest write,commisionreplacement write,agent write,"
    "exordercard write,valut write,user write,message write,messagesend write,exorderrequest write,"
    "reservationwait write,"
    "ordercard write,ordercard O write,agent A write,orderrequest write,exorderrequest Q write,recount T write,"
    "stock write,content write,commision M write,commcode K write";

// The components exploded from a line now wait for what was made of it.
void Repoint(TWorkList& proposals, TId serial, TId id)
{
    for (TWorkData& line : proposals) {
        for (WaitElement& demand : line.Demands) {
            if (demand.SourceId == serial && demand.Kind == TWaitKind::Commision)
                demand.SourceId = id;
        }
    }
}

} // namespace

Result<GeneratorRegistered> RegisterGeneratorProposals(TWorkList proposals, const GeneratorRegistration& registration)
{
    // Supplier orders by descending supplier first, then the produced lines, semi-products before products.
    std::ranges::stable_sort(proposals, [](const TWorkData& a, const TWorkData& b) {
        return a.AgentId != b.AgentId ? a.AgentId < b.AgentId : a.Kind > b.Kind;
    });
    const TId baseValut = GetBaseValut().value_or(Valut{}).Id;
    return LockedWrite(RegistrationLocks, [&]() -> Result<GeneratorRegistered> {
        GeneratorRegistered written;
        TId previous = -2;
        TId exOrderId = 0;
        for (auto line = proposals.rbegin(); line != proposals.rend(); ++line) {
            if (line->OrderCount <= 0 || line->Excluded)
                continue;
            const TId serial = line->Serial;
            if (!line->Produced() && line->AgentId > 0 && registration.ExOrders) {
                if (line->AgentId != previous) {
                    const SupplierOrderHeader header{.Code = registration.ExOrderCode.trimmed(),
                                                     .AgentId = line->AgentId,
                                                     .ValutId = line->ValutId > 0 ? line->ValutId : baseValut};
                    exOrderId = OrThrow(InsertSupplierOrder(header));
                    written.ExOrders.push_back(exOrderId);
                }
                OrThrow(InsertExOrderLine({.OrderId = exOrderId,
                                           .ItemId = line->ItemId,
                                           .UnitId = line->UnitId,
                                           .Count = line->OrderCount,
                                           .Price = line->Price}));
                line->Serial = exOrderId;
                line->Allocations.push_back(
                    {.SourceId = exOrderId,
                     .Count = LineToBase(line->OrderCount, {line->Nominator, line->Denominator}),
                     .Kind = TWaitKind::FromExOrder});
            } else if (line->Produced() && registration.Commisions) {
                const TId id =
                    OrThrow(InsertCommision({.CommCodeId = registration.CommCodeId,
                                             .Code = registration.CommisionCode.trimmed(),
                                             .VocabularyId = line->ItemId,
                                             .Count = line->OrderCount,
                                             .EndDate = line->DueDate > 0 ? line->DueDate : registration.EndDate},
                                            false));
                line->Serial = id;
                line->Allocations.push_back(
                    {.SourceId = id, .Count = line->OrderCount, .Kind = TWaitKind::FromCommision});
                written.Commisions.push_back(id);
            }
            if (line->Serial != serial)
                Repoint(proposals, serial, line->Serial);
            previous = line->AgentId;
        }
        if (registration.Reservations) {
            for (const GeneratorReservation& reservation : PairGeneratorReservations(proposals)) {
                OrThrow(InsertReservation({.OrderId = reservation.OrderId,
                                           .CommisionId = reservation.CommisionId,
                                           .ExOrderId = reservation.ExOrderId,
                                           .ExCommisionId = reservation.ExCommisionId,
                                           .ExStockId = reservation.ExStockId,
                                           .VocabularyId = reservation.ItemId,
                                           .Count = reservation.Count}));
                ++written.Reservations;
            }
        }
        QStringList report;
        if (!written.ExOrders.empty()) {
            QStringList numbers{"Zamówienia:"};
            for (const auto& [number, code] : SelectAll<qint64, QString>(
                     "select Number,Code from exordercard where Id in (%s) order by Id", written.ExOrders))
                numbers << FormatOrderNumber(number, code);
            report << numbers.join('\n');
        }
        if (!written.Commisions.empty()) {
            QStringList numbers{"Zlecenia:"};
            for (const CommisionNumber& number :
                 SelectAll<CommisionNumber>("select ifnull(K.Code,''),M.Number,M.Code from commision M left join "
                                            "commcode K on K.Id=M.CommCodeId"
                                            " where M.Id in (%s) order by M.Id",
                                            written.Commisions))
                numbers << number.Text();
            report << numbers.join('\n');
        }
        if (written.Reservations > 0)
            report << "Oraz rezerwacje";
        written.Report = report.join("\n\n");
        return written;
    });
}

Result<GeneratorRegistered> RegisterGeneratorNeeds(const GeneratorObjects& objects, const GeneratorOptions& options,
                                                   const GeneratorShown& shown,
                                                   const GeneratorRegistration& registration)
{
    Result<GeneratorNeeds> needs = ComputeGeneratorNeeds(objects, options, shown.Proposals);
    if (!needs)
        return Refuse(needs.error());
    if (!SelectionUnchanged(needs->Selection, shown.Selection))
        return Refuse(InputChangedText);
    if (!ProposalsUnchanged(needs->Proposals, shown.Proposals))
        return Refuse(SuppliersChangedText);
    return RegisterGeneratorProposals(std::move(needs->Proposals), registration);
}
