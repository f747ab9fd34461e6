#include "data/orders/offer_requests.h"

#include "core/definitions/fixed_texts.h"
#include "core/sql/locked_write.h"
#include "core/sql/sql.h"
#include "data/admin/messages.h"
#include "data/admin/state.h"
#include "data/dictionaries/currencies.h"
#include "data/items/items.h"
#include "data/orders/order_line_rules.h"
#include "data/orders/order_number.h"

namespace {

const QString AgentGoneText = "Kontrahent został skasowany";
const QString ValutGoneText = "Waluta została skasowana";

struct CopiedLine {
    TId ItemId = 0;
    TQuantity Count = 0;
    TMoney Price = 0;
    TId UnitId = 0;
};

std::vector<CopiedLine> ReadLines(TId requestId)
{
    return SelectAll<CopiedLine>(
        "select VocabularyId,Count,Price,UnitId from imorderrequest where OrderId=%d order by VocabularyId", requestId);
}

// The export writes the address on lines that a tab opens; at home its parts are the postal code, the city and the
// street, and the street comes first.
QString ExportedAddress(const QString& stored, bool domestic)
{
    const QString next = "\r\n\t";
    if (!domestic)
        return QString(stored).replace("\r", next);
    const QStringList parts = stored.split('\r');
    return parts.mid(2).join(' ') + next + parts.value(0) + '\t' + parts.value(1);
}

} // namespace

std::optional<OfferRequest> GetOfferRequest(TId id)
{
    return SelectOne<OfferRequest>(
        "select Id,Number,Code,AgentId,ValutId,SendDate,AcceptDate,ifnull(Info,'') from imordercard where Id=%d", id);
}

Result<TId> InsertOfferRequest(const OfferRequest& request)
{
    if (const Result<> checked = CheckSupplierHeaderDates(request); !checked)
        return Refuse(checked.error());
    return LockedWrite(
        "state write,agent write,valut write,imordercard write,user write,message write,messagesend write",
        [&]() -> Result<TId> {
            if (!AgentExists(request.AgentId))
                return Refuse(AgentGoneText);
            if (request.ValutId > 0 && !ValutExists(request.ValutId))
                return Refuse(ValutGoneText);
            const qint64 number = OrderNumberOf(GetSystemYear(), NextSeriesNumber(StateKeys::ImOrderNumber));
            const TId id = Insert("insert into imordercard set Number=%d, Code='%s', AgentId=%d, ValutId=%d, "
                                  "SendDate=%d, AcceptDate=%d, Info='%s'",
                                  number, request.Code.trimmed(), request.AgentId, request.ValutId, request.SendDate,
                                  request.AcceptDate, QString(request.Info).remove('\n').trimmed());
            NotifyUsersOfRecord(TMessageKind::SupplierOrder, id);
            return id;
        });
}

Result<> UpdateOfferRequest(const OfferRequest& request)
{
    if (const Result<> checked = CheckSupplierHeaderDates(request); !checked)
        return checked;
    return LockedWrite("agent write,valut write,imordercard write", [&]() -> Result<> {
        if (!Exists("select Id from imordercard where Id=%d", request.Id))
            return Refuse(OrderDeletedText);
        if (!AgentExists(request.AgentId))
            return Refuse(AgentGoneText);
        if (request.ValutId > 0 && !ValutExists(request.ValutId))
            return Refuse(ValutGoneText);
        Execute("update imordercard set AgentId=%d, ValutId=%d, SendDate=%d, AcceptDate=%d, Info='%s' where Id=%d",
                request.AgentId, request.ValutId, request.SendDate, request.AcceptDate,
                QString(request.Info).remove('\n').trimmed(), request.Id);
        return {};
    });
}

Result<> DeleteOfferRequest(TId id)
{
    return LockedWrite("imordercard write,imorderrequest write", [&]() -> Result<> {
        Execute("delete from imorderrequest where OrderId=%d", id);
        Execute("delete from imordercard where Id=%d", id);
        return {};
    });
}

Result<> CopyOfferRequestToRequest(TId requestId, TId targetRequestId)
{
    return LockedWrite("imordercard write,imorderrequest write", [&]() -> Result<> {
        if (!Exists("select Id from imordercard where Id=%d", targetRequestId))
            return Refuse(OrderDeletedText);
        for (const CopiedLine& line : ReadLines(requestId))
            Execute("insert into imorderrequest set OrderId=%d, VocabularyId=%d, Count=%d, Price=%d, UnitId=%d",
                    targetRequestId, line.ItemId, line.Count, line.Price, line.UnitId);
        return {};
    });
}

Result<> CopyOfferRequestToExOrder(TId requestId, TId exOrderId)
{
    return LockedWrite("imorderrequest write,exordercard write,exorderrequest write", [&]() -> Result<> {
        if (!Exists("select Id from exordercard where Id=%d", exOrderId))
            return Refuse(OrderDeletedText);
        for (const CopiedLine& line : ReadLines(requestId))
            Execute("insert into exorderrequest set OrderId=%d, VocabularyId=%d, Count=%d, Done=0, Price=%d, "
                    "UnitId=%d",
                    exOrderId, line.ItemId, line.Count, line.Price, line.UnitId);
        return {};
    });
}

TOrderState OfferRequestStateOf(TQuantity ordered, TDay sendDate, TDay acceptDate)
{
    if (ordered <= 0)
        return TOrderState::Empty;
    if (acceptDate > 0)
        return TOrderState::Confirmed;
    return sendDate > 0 ? TOrderState::Sent : TOrderState::Created;
}

std::vector<TImOrderData> LoadOfferRequestList()
{
    auto rows = SelectAll<TImOrderData>(
        "select O.Id,O.Number,O.Code,O.AgentId,ifnull(A.Code,''),O.SendDate,O.AcceptDate,ifnull(sum(R.Count),0),0"
        " from imordercard O left join agent A on A.Id=O.AgentId left join imorderrequest R on R.OrderId=O.Id"
        " group by O.Id order by O.Id");
    for (TImOrderData& row : rows) {
        row.AgentKey = ShownAgentCode(row.AgentKey);
        row.State = OfferRequestStateOf(row.Ordered, row.SendDate, row.AcceptDate);
    }
    return rows;
}

OfferRequestSummary GetOfferRequestSummary(TId id)
{
    OfferRequestSummary summary =
        SelectOne<OfferRequestSummary>("select ifnull(A.Name,''),0,ifnull(V.Code,'') from imordercard C"
                                       " left join agent A on A.Id=C.AgentId left join valut V on V.Id=C.ValutId"
                                       " where C.Id=%d",
                                       id)
            .value_or(OfferRequestSummary{});
    summary.Net = ExOrderNet(SelectAll<ExOrderLineTerms>(
        "select Count,Price from imorderrequest where OrderId=%d order by VocabularyId", id));
    return summary;
}

std::optional<OfferRequestSupplier> GetOfferRequestSupplier(TId requestId)
{
    struct Read {
        qint64 Number = 0;
        QString Code;
        QString AgentCode;
        QString AgentName;
        TId ValutId = 0;
        TId AgentId = 0;
        QString Contact;
        QString Info;
        QString Address;
        bool Domestic = false;
    };
    const auto read = SelectOne<Read>("select C.Number,C.Code,A.Code,A.Name,C.ValutId,A.Id,ifnull(A.Contact,''),"
                                      "ifnull(A.Info,''),ifnull(A.Adress,''),A.L from imordercard C,agent A"
                                      " where C.Id=%d and A.Id=C.AgentId",
                                      requestId);
    if (!read)
        return std::nullopt;
    return OfferRequestSupplier{.Heading = {.Number = read->Number,
                                            .Code = read->Code,
                                            .BuyerCode = ShownAgentCode(read->AgentCode),
                                            .BuyerName = read->AgentName,
                                            .PriceValutId = read->ValutId},
                                .AgentId = read->AgentId,
                                .Contact = read->Contact,
                                .Info = read->Info,
                                .Address = ExportedAddress(read->Address, read->Domestic)};
}

std::vector<TImOrderContainData> LoadOfferRequestLines(TId requestId)
{
    auto rows = SelectAll<TImOrderContainData, QString>(
        "select %s,R.UnitId,R.Count,R.Price,trim(ifnull(S.Sign,'')),0,0,0,'',ifnull(L.Code,'')"
        " from imordercard H join imorderrequest R on R.OrderId=H.Id %s left join unit L on L.Id=R.UnitId"
        " left join sign S on S.AgentId=H.AgentId and S.VocabularyId=R.VocabularyId where H.Id=%d order by %s",
        ItemLabelColumns(), LeftJoinItem("R.VocabularyId"), requestId, ItemCodeLevels());
    std::vector<TImOrderContainData> lines;
    lines.reserve(rows.size());
    for (auto& [line, unitCode] : rows) {
        line.Item.UnitCode = unitCode;
        lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<OfferRequestLine> GetImOrderRequest(TId requestId, TId itemId)
{
    return SelectOne<OfferRequestLine>("select OrderId,VocabularyId,Count,Price,UnitId from imorderrequest"
                                       " where OrderId=%d and VocabularyId=%d",
                                       requestId, itemId);
}

Result<> InsertOfferRequestLine(const OfferRequestLine& line)
{
    if (const Result<> checked = CheckOrderLineInput(line.Count, line.Price); !checked)
        return checked;
    return LockedWrite("imordercard write,imorderrequest write,vocabulary4 D write", [&]() -> Result<> {
        if (!Exists("select Id from imordercard where Id=%d", line.OrderId))
            return Refuse(OrderDeletedText);
        if (GetImOrderRequest(line.OrderId, line.ItemId))
            return Refuse("Taki składnik już istnieje");
        OrThrow(CheckIndexExists(line.ItemId));
        Execute("insert into imorderrequest set OrderId=%d, VocabularyId=%d, Count=%d, Price=%d, UnitId=%d",
                line.OrderId, line.ItemId, line.Count, line.Price, line.UnitId);
        return {};
    });
}

Result<> UpdateOfferRequestLine(const OfferRequestLine& line)
{
    if (const Result<> checked = CheckOrderLineInput(line.Count, line.Price); !checked)
        return checked;
    return LockedWrite("imordercard write,imorderrequest write", [&]() -> Result<> {
        if (!Exists("select Id from imordercard where Id=%d", line.OrderId))
            return Refuse(OrderDeletedText);
        if (!GetImOrderRequest(line.OrderId, line.ItemId))
            return Refuse("Ten składnik zostal skasowany");
        Execute("update imorderrequest set Count=%d, Price=%d, UnitId=%d where OrderId=%d and VocabularyId=%d",
                line.Count, line.Price, line.UnitId, line.OrderId, line.ItemId);
        return {};
    });
}

Result<> DeleteOfferRequestLines(TId requestId, const TDatabaseIdArray& itemIds)
{
    return LockedWrite("imorderrequest write", [&]() -> Result<> {
        for (const TId itemId : itemIds)
            Execute("delete from imorderrequest where VocabularyId=%d and OrderId=%d", itemId, requestId);
        return {};
    });
}

std::optional<OfferRequestPaperHeader> LoadOfferRequestPaperHeader(TId requestId)
{
    return SelectOne<OfferRequestPaperHeader>(
        "select O.Number,O.Code,A.Name,ifnull(A.Adress,''),A.NIP,A.L,A.H,ifnull(A.PersonName,''),ifnull(O.Info,''),"
        "O.SendDate from imordercard O join agent A on A.Id=O.AgentId where O.Id=%d",
        requestId);
}

std::vector<OfferRequestPaperLine> LoadOfferRequestPaperLines(TId requestId)
{
    return SelectAll<OfferRequestPaperLine>(
        "select trim(ifnull(S.Sign,'')),ifnull(D.Name,''),ifnull(L.Code,''),R.Count"
        " from imordercard H join imorderrequest R on R.OrderId=H.Id %s left join unit L on L.Id=R.UnitId"
        " left join sign S on S.AgentId=H.AgentId and S.VocabularyId=R.VocabularyId where H.Id=%d order by %s",
        LeftJoinItem("R.VocabularyId"), requestId, ItemCodeLevels());
}
