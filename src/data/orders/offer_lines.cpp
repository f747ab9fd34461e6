#include "data/orders/offer_lines.h"

#include "core/definitions/fixed_texts.h"
#include "core/sql/locked_write.h"
#include "core/sql/sql.h"
#include "data/dictionaries/contractors.h"
#include "data/dictionaries/vat_rates.h"
#include "data/items/items.h"
#include "data/orders/order_line_rules.h"

namespace {

// The offer must still be there, and the line's date within its due date.
// The writers of lines check under them that the offer, the item and the rate are still there.
constexpr const char* LineLocks = "emordercard write,emorderrequest write,vocabulary4 D write,vat write";

Result<> CheckOfferDueDate(const OfferLine& line)
{
    const std::optional<TDay> due = SelectOne<TDay>("select DoneDate from emordercard where Id=%d", line.OrderId);
    if (!due)
        return Refuse(OrderDeletedText);
    if (*due != 0 && line.DoneDate > *due)
        return Refuse("Kolizja terminów realizacji");
    return {};
}

bool OfferLineExists(const OfferLine& line)
{
    return Exists("select Id from emorderrequest where OrderId=%d and VocabularyId=%d", line.OrderId, line.ItemId);
}

TPercent StoredDiscount(const OfferLine& line)
{
    return line.UseValut ? 0 : line.Discount;
}

} // namespace

std::optional<OrderLinesHeading> GetOfferLinesHeading(TId offerId)
{
    auto heading = SelectOne<OrderLinesHeading>("select C.Number,C.Code,A.Code,A.Name,A.ValutId from emordercard C,"
                                                "agent A where C.Id=%d and A.Id=C.PayAgentId",
                                                offerId);
    if (heading)
        heading->BuyerCode = ShownAgentCode(heading->BuyerCode);
    return heading;
}

std::vector<TEmOrderContainData> LoadOfferLineRows(TId offerId)
{
    return SelectAll<TEmOrderContainData>(
        "select %s,R.Count,R.Price,R.UseValut<>0,R.Discount,ifnull(V.Percent,0),ifnull(V.Code,''),R.DoneDate,"
        "ifnull(R.Info,'') from emorderrequest R %s left join vat V on V.Id=R.VatId where R.OrderId=%d order by R.Id",
        ItemLabelColumns(), LeftJoinItem("R.VocabularyId"), offerId);
}

Result<> DeleteOfferLines(TId offerId, const TDatabaseIdArray& itemIds)
{
    return LockedWrite("emorderrequest write", [&]() -> Result<> {
        if (!itemIds.empty())
            Execute("delete from emorderrequest where OrderId=%d and VocabularyId in (%s)", offerId, itemIds);
        return {};
    });
}

std::optional<OrderLineSetting> GetOfferLineSetting(TId offerId)
{
    return GetLineSetting(LineBook::Offers, offerId);
}

std::optional<OfferLine> GetEmOrderRequest(TId offerId, TId itemId)
{
    return GetLineOf(LineBook::Offers, offerId, itemId);
}

Result<> InsertOfferLine(const OfferLine& line)
{
    if (const Result<> checked = CheckOrderLineInput(line.Count, line.Price, line.Discount, line.DoneDate); !checked)
        return checked;
    return LockedWrite(LineLocks, [&]() -> Result<> {
        if (const Result<> due = CheckOfferDueDate(line); !due)
            return due;
        if (OfferLineExists(line))
            return Refuse("Taki składnik już istnieje");
        OrThrow(CheckIndexExists(line.ItemId));
        OrThrow(CheckVatExists(line.VatId));
        Execute("insert into emorderrequest set OrderId=%d, VocabularyId=%d, Count=%d, Price=%d, UseValut=%d, "
                "Discount=%d, VatId=%d, DoneDate=%d, Info='%s'",
                line.OrderId, line.ItemId, line.Count, line.Price, line.UseValut ? 1 : 0, StoredDiscount(line),
                line.VatId, line.DoneDate, line.Info.trimmed());
        return {};
    });
}

Result<> UpdateOfferLine(const OfferLine& line)
{
    if (const Result<> checked = CheckOrderLineInput(line.Count, line.Price, line.Discount, line.DoneDate); !checked)
        return checked;
    return LockedWrite(LineLocks, [&]() -> Result<> {
        if (const Result<> due = CheckOfferDueDate(line); !due)
            return due;
        if (!OfferLineExists(line))
            return Refuse("Ten składnik zostal skasowany");
        OrThrow(CheckVatExists(line.VatId));
        Execute("update emorderrequest set Count=%d, Price=%d, UseValut=%d, Discount=%d, VatId=%d, DoneDate=%d, "
                "Info='%s' where OrderId=%d and VocabularyId=%d",
                line.Count, line.Price, line.UseValut ? 1 : 0, StoredDiscount(line), line.VatId, line.DoneDate,
                line.Info.trimmed(), line.OrderId, line.ItemId);
        return {};
    });
}
