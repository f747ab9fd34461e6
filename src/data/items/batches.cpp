#include "data/items/batches.h"

#include "data/admin/state.h"
#include "data/dictionaries/dictionary.h"
#include "data/documents/document_number.h"

namespace {

const Dictionary<Batch> Batches(
    {
        .Table = "part",
        .CodeTaken = "Taki symbol partii już istnieje",
        .Gone = "Symbol został skasowany",
        .InUse = "Partia jest użyta",
        .UsedBy = {{"flow", "PartId"}, {"commision", "PartId"}, {"remanent", "PartId"}},
    },
    {
        {"VocabularyId", &Batch::VocabularyId, ColumnRole::Key},
        {"Code", &Batch::Code, ColumnRole::Key},
        {"PartName", &Batch::PartName},
        {"SerialNumber", &Batch::SerialNumber},
        {"Barcode", &Batch::Barcode},
        {"UseTerm", &Batch::UseTerm},
    });

std::vector<BatchUse> LoadUses(const std::vector<Sql>& conditions, SqlFormat<> order)
{
    return SelectAll<BatchUse>("select P.Id,P.VocabularyId,P.Code,P.PartName,P.SerialNumber,P.Barcode,P.UseTerm,"
                               "F.Id,Q.Id,S.Id,Q.Corect,Q.DocType,Q.Number,S.Code,Q.RegDate from part P "
                               "left join flow F on F.PartId=P.Id left join document Q on Q.Id=F.DocumentId "
                               "left join stock S on S.Id=Q.StockId%s order by %s",
                               Where(conditions), Sql(order));
}

} // namespace

QString BatchUse::DocumentText() const
{
    return DocumentId ? FormatDocumentNumber(Corect, DocType, Number, StockCode) : QString();
}

bool PartExists(TId id)
{
    return Batches.Exists(id);
}

Result<TId> InsertPart(const Batch& batch)
{
    return Batches.Insert(batch);
}

Result<> UpdatePart(const Batch& batch)
{
    return Batches.Update(batch);
}

Result<> DeletePart(TId id)
{
    return Batches.Delete(id);
}

std::optional<Batch> GetPart(TId id)
{
    return Batches.Get(id);
}

LookupList LoadPartLookup(TId vocabularyId)
{
    return Batches.Lookup(Sql("VocabularyId=%d", vocabularyId), "''");
}

std::vector<BatchUse> LoadPartList(TId vocabularyId, int days)
{
    return LoadUses(
        {Sql("P.VocabularyId=%d", vocabularyId), Sql("Q.Id is null or Q.RegDate>=%d", GetSystemDate() - days)},
        "P.Id,Q.Id,F.Id");
}

std::vector<BatchUse> LoadPartAnalysis(const BatchAnalysisQuery& query)
{
    using enum TDocType;
    return LoadUses({Sql("F.VocabularyId=%d", query.VocabularyId),
                     Sql("Q.DocType in (%s)", TDocTypes{PZ, PK, PP, PW, ZPP, ZPW, INW, REM}),
                     SqlIf(query.FromDate > 0, Sql("Q.RegDate>=%d", query.FromDate)),
                     SqlIf(query.ToDate > 0, Sql("Q.RegDate<=%d", query.ToDate))},
                    "P.Id,F.Id");
}
