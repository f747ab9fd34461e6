#include "data/orders/offers.h"

#include "core/dates.h"
#include "core/definitions/fixed_texts.h"
#include "core/sql/locked_write.h"
#include "core/sql/sql.h"
#include "data/admin/messages.h"
#include "data/admin/state.h"
#include "data/dictionaries/contractors.h"
#include "data/orders/order_number.h"

namespace {

struct CopiedLine {
    TId ItemId = 0;
    TQuantity Count = 0;
    TMoney Price = 0;
    bool UseValut = false;
    TPercent Discount = 0;
    TId VatId = 0;
    TDay DoneDate = 0;
    QString Info;
};

std::vector<CopiedLine> ReadLines(TId offerId)
{
    return SelectAll<CopiedLine>("select VocabularyId,Count,Price,UseValut<>0,Discount,VatId,DoneDate,ifnull(Info,'')"
                                 " from emorderrequest where OrderId=%d order by Id",
                                 offerId);
}

} // namespace

std::optional<Offer> GetOffer(TId id)
{
    return SelectOne<Offer>("select Id,Number,Code,AgentId,PayAgentId,AgentCode,RegDate,DoneDate,ifnull(Info,''),"
                            "false from emordercard where Id=%d",
                            id);
}

Result<TId> InsertOffer(const Offer& offer)
{
    if (const Result<> checked = CheckRecordDayOrNone(offer.DoneDate, "Termin realizacji"); !checked)
        return Refuse(checked.error());
    return LockedWrite(
        "state write,agent write,emordercard write,user write,message write,messagesend write", [&]() -> Result<TId> {
            if (!AgentExists(offer.AgentId) || !AgentExists(offer.PayAgentId))
                return Refuse("Kontrahent został skasowany");
            const qint64 number = OrderNumberOf(GetSystemYear(), NextSeriesNumber(StateKeys::EmOrderNumber));
            const TId id = Insert("insert into emordercard set Number=%d, Code='%s', AgentId=%d, PayAgentId=%d, "
                                  "AgentCode='%s', RegDate=%d, DoneDate=%d, Info='%s'",
                                  number, offer.Code, offer.AgentId, offer.PayAgentId, offer.AgentCode, GetSystemDate(),
                                  offer.DoneDate, QString(offer.Info).remove('\n'));
            // The message's kind is that of a customer order: the stored messages cannot tell the two apart.
            NotifyUsersOfRecord(TMessageKind::CustomerOrder, id);
            return id;
        });
}

Result<> UpdateOffer(const Offer& offer)
{
    if (const Result<> checked = CheckRecordDayOrNone(offer.DoneDate, "Termin realizacji"); !checked)
        return checked;
    return LockedWrite("emordercard write,emorderrequest write", [&]() -> Result<> {
        if (!Exists("select Id from emordercard where Id=%d", offer.Id))
            return Refuse(OrderDeletedText);
        const TDay latestLine = SelectValue("select max(DoneDate) from emorderrequest where OrderId=%d", offer.Id);
        if (offer.DoneDate != 0 && offer.DoneDate < latestLine)
            return Refuse("Kolizja terminów realizacji");
        Execute("update emordercard set AgentCode='%s', DoneDate=%d, Info='%s' where Id=%d", offer.AgentCode,
                offer.DoneDate, QString(offer.Info).remove('\n'), offer.Id);
        return {};
    });
}

Result<> DeleteOffer(TId id)
{
    return LockedWrite("emordercard write,emorderrequest write", [&]() -> Result<> {
        Execute("delete from emorderrequest where OrderId=%d", id);
        Execute("delete from emordercard where Id=%d", id);
        return {};
    });
}

namespace {

// The header must still be there; its new lines have nothing delivered.
Result<> CopyOfferLines(TId offerId, const char* headers, const char* lines, TId targetId)
{
    if (!Exists("select Id from %s where Id=%d", Sql::Trusted(headers), targetId))
        return Refuse(OrderDeletedText);
    for (const CopiedLine& line : ReadLines(offerId))
        Execute("insert into %s set OrderId=%d, VocabularyId=%d, Count=%d, Price=%d, UseValut=%d, Discount=%d, "
                "VatId=%d, DoneDate=%d, Info='%s'",
                Sql::Trusted(lines), targetId, line.ItemId, line.Count, line.Price, line.UseValut, line.Discount,
                line.VatId, line.DoneDate, line.Info);
    return {};
}

} // namespace

Result<> CopyOfferToOffer(TId offerId, TId targetOfferId)
{
    return LockedWrite("emordercard write,emorderrequest write",
                       [&] { return CopyOfferLines(offerId, "emordercard", "emorderrequest", targetOfferId); });
}

Result<> CopyOfferToOrder(TId offerId, TId orderId)
{
    return LockedWrite("ordercard write,orderrequest write,emorderrequest write",
                       [&] { return CopyOfferLines(offerId, "ordercard", "orderrequest", orderId); });
}

TEmOrderList LoadOfferList()
{
    auto rows = SelectAll<TEmOrderData>(
        "select O.Id,O.Number,O.Code,O.AgentId,ifnull(A.Code,''),ifnull(A.Name,''),ifnull(G.Name,''),"
        "ifnull(G.Discount,0),O.AgentCode,O.RegDate,O.DoneDate from emordercard O"
        " left join agent A on A.Id=O.AgentId left join agent G on G.Id=O.PayAgentId order by O.Id");
    for (TEmOrderData& row : rows)
        row.AgentKey = ShownAgentCode(row.AgentKey);
    return rows;
}

std::vector<OrderLineTerms> LoadOfferTerms(TId offerId)
{
    return SelectAll<OrderLineTerms>("select R.Count,R.Price,R.Discount,ifnull(V.Percent,0) from emorderrequest R"
                                     " left join vat V on V.Id=R.VatId where R.OrderId=%d order by R.Id",
                                     offerId);
}

QString GetUserSignature(TId userId)
{
    return SelectValue<QString>("select ifnull(Signature,'') from user where Id=%d", userId);
}

Result<> SetUserSignature(TId userId, const QString& signature)
{
    return LockedWrite("user write", [&]() -> Result<> {
        Execute("update user set Signature='%s' where Id=%d", signature.trimmed(), userId);
        return {};
    });
}
