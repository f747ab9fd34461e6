#include "data/orders/supplier_order_lines.h"

#include "core/definitions/fixed_texts.h"
#include "core/sql/locked_write.h"
#include "core/sql/sql.h"
#include "data/dictionaries/contractors.h"
#include "data/dictionaries/vat_rates.h"
#include "data/items/items.h"
#include "data/orders/order_line_rules.h"
#include "data/orders/order_quantity.h"

#include <map>

namespace {

constexpr const char* LineLocks = "exordercard write,exorderrequest write,reservationwait write,vocabulary4 D write";

// The order, unless it is gone.
Result<> OrderExists(TId exOrderId)
{
    if (!Exists("select Id from exordercard where Id=%d", exOrderId))
        return Refuse(OrderDeletedText);
    return {};
}

} // namespace

std::optional<ExOrderLinesHeading> GetExOrderLinesHeading(TId exOrderId)
{
    auto heading = SelectOne<ExOrderLinesHeading>(
        "select C.Number,C.Code,A.Id,A.Code,A.Name,ifnull(A.Contact,''),ifnull(A.Info,''),ifnull(A.Adress,''),"
        "A.L=1,C.ValutId from exordercard C join agent A on A.Id=C.AgentId where C.Id=%d",
        exOrderId);
    if (heading)
        heading->AgentCode = ShownAgentCode(heading->AgentCode);
    return heading;
}

QString ExportedAgentAddress(const QString& stored, bool domestic)
{
    const QString indented = "\r\n\t";
    if (!domestic)
        return QString(stored).replace('\r', indented);
    const QStringList parts = stored.split('\r');
    const QString postalCode = parts.value(0);
    const QString city = parts.value(1);
    return parts.mid(2).join(' ') + indented + postalCode + '\t' + city;
}

TExOrderContainList LoadExOrderLineRows(TId exOrderId)
{
    const TPercent defaultRate = GetDefaultVat().value_or(Vat{}).Percent;
    auto rows = SelectAll<TExOrderContainData, bool>(
        "select D.Id,%s,D.Name,ifnull(LU.Code,''),A.WordType,R.UnitId,R.Count,R.Done,R.Price,ifnull(V.Percent,0),"
        "greatest(ifnull(Q.Nominator,1),1),greatest(ifnull(Q.Denominator,1),1),ifnull(S.Sign,''),0,0,0,'',"
        "V.Id is not null from exorderrequest R join exordercard X on X.Id=R.OrderId %s "
        "left join unit LU on LU.Id=R.UnitId left join catalogue K on K.VocabularyId=R.VocabularyId "
        "left join vat V on V.Id=K.VatId left join sign S on S.AgentId=X.AgentId and S.VocabularyId=R.VocabularyId "
        "left join recount Q on Q.VocabularyId=R.VocabularyId and Q.UnitId=R.UnitId where R.OrderId=%d "
        "order by R.VocabularyId",
        ItemCodeColumn(), LeftJoinItem("R.VocabularyId"), exOrderId);
    std::map<TId, TQuantity> reserved;
    for (const auto& [itemId, sum] : SelectAll<TId, TQuantity>("select VocabularyId,sum(Count) from reservationwait "
                                                               "where ExOrderId=%d group by VocabularyId",
                                                               exOrderId))
        reserved[itemId] = sum;
    TExOrderContainList lines;
    lines.reserve(rows.size());
    for (auto& [line, hasRate] : rows) {
        // A rate of 0 % is the item's own; only an item without a rate is valued at the highest one.
        if (!hasRate)
            line.VatPercent = defaultRate;
        if (const auto found = reserved.find(line.Item.Id); found != reserved.end())
            line.Reserved = BaseToLine(found->second, line.Factors);
        lines.push_back(std::move(line));
    }
    return lines;
}

Result<> DeleteExOrderLines(TId exOrderId, const TDatabaseIdArray& itemIds)
{
    return LockedWrite(LineLocks, [&]() -> Result<> {
        for (const TId itemId : itemIds) {
            const std::optional<TQuantity> done = SelectOne<TQuantity>(
                "select Done from exorderrequest where OrderId=%d and VocabularyId=%d", exOrderId, itemId);
            if (!done || *done != 0)
                continue;
            Execute("delete from reservationwait where ExOrderId=%d and VocabularyId=%d", exOrderId, itemId);
            Execute("delete from exorderrequest where OrderId=%d and VocabularyId=%d", exOrderId, itemId);
        }
        return {};
    });
}

std::optional<ExOrderLineSetting> GetExOrderLineSetting(TId exOrderId)
{
    return SelectOne<ExOrderLineSetting>("select Number,Code,AgentId from exordercard where Id=%d", exOrderId);
}

std::optional<SupplierOrderLine> GetExOrderLine(TId exOrderId, TId itemId)
{
    return SelectOne<SupplierOrderLine>("select OrderId,VocabularyId,UnitId,Count,Price,Done from exorderrequest "
                                        "where OrderId=%d and VocabularyId=%d",
                                        exOrderId, itemId);
}

Result<> InsertExOrderLine(const SupplierOrderLine& line)
{
    if (const Result<> checked = CheckOrderLineInput(line.Count, line.Price); !checked)
        return checked;
    return LockedWrite(LineLocks, [&]() -> Result<> {
        if (const Result<> order = OrderExists(line.OrderId); !order)
            return order;
        if (Exists("select VocabularyId from exorderrequest where OrderId=%d and VocabularyId=%d", line.OrderId,
                   line.ItemId))
            return Refuse("Taki składnik już istnieje");
        OrThrow(CheckIndexExists(line.ItemId));
        Execute("insert into exorderrequest set OrderId=%d, VocabularyId=%d, Count=%d, Done=0, Price=%d, UnitId=%d",
                line.OrderId, line.ItemId, line.Count, line.Price, line.UnitId);
        return {};
    });
}

Result<> UpdateExOrderLine(const SupplierOrderLine& line, Recount unit)
{
    if (const Result<> checked = CheckOrderLineInput(line.Count, line.Price); !checked)
        return checked;
    return LockedWrite(LineLocks, [&]() -> Result<> {
        if (const Result<> order = OrderExists(line.OrderId); !order)
            return order;
        const auto stored = SelectOne<TQuantity, TQuantity>(
            "select Count,Done from exorderrequest where OrderId=%d and VocabularyId=%d", line.OrderId, line.ItemId);
        if (!stored)
            return Refuse("Ten składnik zostal skasowany");
        const auto [oldCount, done] = *stored;
        if (line.Count < done)
            return Refuse("Została już zrealizowana większa ilość");
        if (line.Count < oldCount) {
            const ReservationCut cut =
                CutReservations(SelectAll<ReservationShare>("select Id,Count from reservationwait where ExOrderId=%d "
                                                            "and VocabularyId=%d order by Priority desc,Id",
                                                            line.OrderId, line.ItemId),
                                ReservableOnLine(line.Count, done, unit));
            if (cut.Reduced)
                Execute("update reservationwait set Count=%d where Id=%d", cut.Reduced->Count, cut.Reduced->Id);
            if (!cut.Deleted.empty())
                Execute("delete from reservationwait where Id in (%s)", cut.Deleted);
        }
        Execute("update exorderrequest set Count=%d, Price=%d, UnitId=%d where OrderId=%d and VocabularyId=%d",
                line.Count, line.Price, line.UnitId, line.OrderId, line.ItemId);
        return {};
    });
}
