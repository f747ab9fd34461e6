#include "analysis/production/stock_guide_queries.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "core/sql/sql.h"
#include "core/texts.h"
#include "data/documents/document_number.h"
#include "data/items/item_sql.h"

#include <QHash>

namespace {

template <class Key>
TDatabaseIdArray Distinct(const std::vector<TGuideItem>& entries, Key key)
{
    TDatabaseIdArray ids;
    for (const TGuideItem& entry : entries)
        if (const TId id = entry.*key; id > 0 && std::ranges::find(ids, id) == ids.end())
            ids.push_back(id);
    return ids;
}

// Adds a line to the Info of every entry whose `key` is `id`.
template <class Key>
void AddInfo(std::vector<TGuideItem>& entries, Key key, TId id, const QStringList& lines)
{
    for (TGuideItem& entry : entries)
        if (entry.*key == id)
            entry.Info << lines;
}

void AddUnits(std::vector<TGuideItem>& entries)
{
    const TDatabaseIdArray items = Distinct(entries, &TGuideItem::ItemId);
    for (const auto& [itemId, nominator, denominator, unit] : SelectAll<TId, qint64, qint64, QString>(
             "select R.VocabularyId,R.Nominator,R.Denominator,U.Code from recount R join unit U on U.Id=R.UnitId"
             " where R.VocabularyId in (%s) and R.Nominator<>0 order by R.VocabularyId,R.Pos",
             items))
        for (TGuideItem& entry : entries)
            if (entry.ItemId == itemId) {
                entry.Units << unit;
                entry.Counts << FormatDecimal3(InOtherUnit(entry.Count, nominator, denominator));
            }
}

void AddLocations(std::vector<TGuideItem>& entries)
{
    for (const auto& [id, code, name] :
         SelectAll<TId, QString, QString>("select D.Id,%s,D.Name from vocabulary4 D join vocabulary3 C on C.Id=D.Parent"
                                          " join vocabulary2 B on B.Id=C.Parent join vocabulary1 A on A.Id=B.Parent "
                                          "where D.Id in (%s) order by D.Id",
                                          ItemCodeColumn(), Distinct(entries, &TGuideItem::LocationId)))
        AddInfo(entries, &TGuideItem::LocationId, id, {"Lokalizacja: " + code + " (" + name + ")"});
}

void AddBatches(std::vector<TGuideItem>& entries)
{
    for (const auto& [id, partName, serial, useTerm] : SelectAll<TId, QString, QString, TDay>(
             "select Id,ifnull(PartName,''),ifnull(SerialNumber,''),UseTerm from part where Id in (%s) order by Id",
             Distinct(entries, &TGuideItem::PartId))) {
        QStringList lines;
        if (!partName.isEmpty())
            lines << "Numer partii: " + partName;
        if (!serial.isEmpty())
            lines << "Numer serii: " + serial;
        if (useTerm != 0)
            lines << "Data przydatności: " + FormatDate(useTerm);
        AddInfo(entries, &TGuideItem::PartId, id, lines);
    }
}

void AddSources(std::vector<TGuideItem>& entries)
{
    using enum TDocType;
    for (const auto& [id, docType, corect, number, stockCode, key, orderNumber, orderCode, agent, extention] :
         SelectAll<TId, TDocType, bool, qint64, QString, QString, qint64, QString, QString, QString>(
             "select Q.Id,Q.DocType,Q.Corect<>0,Q.Number,QS.Code,ifnull(MC.Code,''),ifnull(M.Number,0),"
             "ifnull(M.Code,''),ifnull(G.Name,''),ifnull(QE.Extention,'')"
             " from document Q join stock QS on QS.Id=Q.StockId"
             " left join documentcommision QC on QC.DocumentId=Q.Id left join commision M on M.Id=QC.CommisionId"
             " left join commcode MC on MC.Id=M.CommCodeId"
             " left join documentagent QA on QA.DocumentId=Q.Id left join agent G on G.Id=QA.AgentId"
             " left join documentextention QE on QE.DocumentId=Q.Id where Q.Id in (%s) order by Q.Id",
             Distinct(entries, &TGuideItem::SourceDocumentId))) {
        QString text = FormatDocumentNumber(corect, docType, number, stockCode);
        if (docType == PZ || docType == ZU)
            text += " dot.: " + agent + " (" + extention + ")";
        else if ((docType == RW || docType == RWD) && orderNumber != 0)
            text += " dot.: " + FormatCommisionNumber(key, orderNumber, orderCode);
        AddInfo(entries, &TGuideItem::SourceDocumentId, id, {"Źródło: " + text});
    }
}

} // namespace

TQuantity InOtherUnit(TQuantity count, qint64 nominator, qint64 denominator)
{
    return nominator == 0 ? 0 : MulDiv(count, denominator, nominator);
}

std::vector<TGuideItem> LoadStockGuide(TId documentId)
{
    std::vector<TGuideItem> entries;
    // The lines are read by their document, so that one without lines gives no entry rather than an empty id list.
    for (const auto& [itemId, sourceId, partId, locationId, code, name, unit, count] :
         SelectAll<TId, TId, TId, TId, QString, QString, QString, TQuantity>(
             "select D.Id,ifnull(BF.DocumentId,0),ifnull(BF.PartId,0),ifnull(L.VocabularyId,0),%s,D.Name,"
             "ifnull(U.Code,''),sum(F.Count) from flow F %s"
             " left join detail L on L.Id=F.DetailId left join flow BF on BF.Id=L.FlowId"
             " where F.DocumentId=%d group by D.Id,BF.DocumentId,BF.PartId,L.VocabularyId order by D.Name,%s",
             ItemCodeColumn(), JoinItem("F.VocabularyId"), documentId, ItemCodeLevels()))
        entries.push_back({.ItemId = itemId,
                           .SourceDocumentId = sourceId,
                           .PartId = partId,
                           .LocationId = locationId,
                           .Count = count,
                           .Code = code,
                           .Name = name,
                           .Units = {unit},
                           .Counts = {FormatDecimal3(count)}});
    if (entries.empty())
        return entries;
    AddUnits(entries);
    AddLocations(entries);
    AddBatches(entries);
    AddSources(entries);
    return entries;
}
