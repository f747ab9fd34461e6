#include "data/documents/portions.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "core/sql/sql.h"
#include "core/texts.h"
#include "data/documents/document_number.h"
#include "data/items/item_sql.h"

#include <QStringList>

namespace {

struct Delivery {
    TId DocumentId = 0;
    bool Corect = false;
    TDocType DocType = TDocType::BZ;
    qint64 Number = 0;
    QString StockCode;
    QString AgentName;
    QString Extention;
    QString CommisionSymbol;
    qint64 CommisionNumber = 0;
    QString CommisionCode;
};

QString SourceText(const Delivery& delivery)
{
    using enum TDocType;
    if (TDocTypes{PZ, ZU}.Has(delivery.DocType))
        return delivery.AgentName + (delivery.Extention.isEmpty() ? QString() : " (" + delivery.Extention + ')');
    if (TDocTypes{RW, PP, PW, RWD, ZPP, ZPW}.Has(delivery.DocType))
        return FormatCommisionNumber(delivery.CommisionSymbol, delivery.CommisionNumber, delivery.CommisionCode);
    return {};
}

TDetailContentList LoadPortions(const Sql& condition)
{
    return DescribePortions(
        Sql("select N.StockId,N.Id LotId,L.Id DetailId,L.FlowId,L.VocabularyId LocationId,F.PartId,0 EntryId,"
            "ifnull(L.Count,N.Count) Count,N.Price from stock S join content N on N.StockId=S.Id "
            "left join detail L on L.ContentId=N.Id and L.Count>0 left join flow F on F.Id=L.FlowId where %s",
            condition));
}

} // namespace

TDetailContentList DescribePortions(const Sql& select)
{
    TDetailContentList list;
    for (auto [delivery, location, item] : SelectAll<Delivery, QString, TDetailContentItem>(
             "select Q.Id,Q.Corect,Q.DocType,Q.Number,QS.Code,G.Name,QE.Extention,T.Code,M.Number,M.Code,"
             "%s,X.*,S.Code,P.PartName,P.SerialNumber,P.Barcode,P.UseTerm,Q.RegDate "
             "from (%s) X left join stock S on S.Id=X.StockId left join part P on P.Id=X.PartId %s "
             "left join flow F on F.Id=X.FlowId left join document Q on Q.Id=F.DocumentId "
             "left join stock QS on QS.Id=Q.StockId left join documentextention QE on QE.DocumentId=Q.Id "
             "left join documentagent QA on QA.DocumentId=Q.Id left join agent G on G.Id=QA.AgentId "
             "left join documentcommision QC on QC.DocumentId=Q.Id left join commision M on M.Id=QC.CommisionId "
             "left join commcode T on T.Id=M.CommCodeId order by X.LotId,X.EntryId,X.DetailId",
             ItemCodeColumn(), select, LeftJoinItem("X.LocationId"))) {
        if (delivery.DocumentId != 0) {
            item.DocumentText =
                FormatDocumentNumber(delivery.Corect, delivery.DocType, delivery.Number, delivery.StockCode);
            item.SourceText = SourceText(delivery);
        }
        item.LocationText = location;
        list.push_back(std::move(item));
    }
    return list;
}

TDetailContentList LoadDetailContentList(TId stockId, TId itemId)
{
    return LoadPortions(Sql("N.VocabularyId=%d", itemId) + SqlIf(stockId != 0, Sql(" and S.Id=%d", stockId)));
}

LookupList LoadDetailLookup(TId detailId)
{
    LookupList lookup;
    for (const TDetailContentItem& item : LoadPortions(Sql("L.Id=%d", detailId))) {
        QStringList pieces{item.DocumentText, item.SourceText,   item.LocationText,
                           item.PartName,     item.SerialNumber, FormatDate(item.UseTerm)};
        pieces.removeAll(QString());
        lookup.push_back({item.DetailId, NumberToLetters(item.DetailId).toUpper(), pieces.join('\t')});
    }
    return lookup;
}

TQuantity GetDetailCount(TId detailId)
{
    return SelectValue("select Count from detail where Id=%d", detailId);
}

std::optional<DetailContent> GetDetailContent(TId detailId)
{
    return SelectOne<DetailContent>("select content.VocabularyId,detail.Count,Price from detail "
                                    "join content on content.Id=ContentId where detail.Id=%d",
                                    detailId);
}
