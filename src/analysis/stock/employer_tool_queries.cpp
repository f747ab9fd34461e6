#include "analysis/stock/employer_tool_queries.h"

#include "core/item_code.h"
#include "core/numbers.h"
#include "core/sql/sql.h"
#include "data/documents/document_number.h"

namespace {

const Sql ItemJoins(" join vocabulary4 D on D.Id=F.VocabularyId join vocabulary3 C on C.Id=D.Parent"
                    " join vocabulary2 B on B.Id=C.Parent join vocabulary1 A on A.Id=B.Parent"
                    " join unit U on U.Id=D.UnitId");

struct HeldRow {
    TId EmployerId = 0;
    QString FirstName;
    QString Name;
    TId VocabularyId = 0;
    QString A, B, C, D, ItemName, UnitCode;
    TQuantity Count = 0;
    TMoney Value = 0;
};

struct HistoryRow {
    TId EmployerId = 0;
    TId VocabularyId = 0;
    TId DocumentId = 0;
    TId StockId = 0;
    QString FirstName;
    QString Name;
    bool Correction = false;
    int DocType = 0;
    qint64 Number = 0;
    QString StockCode;
    TDay RegDate = 0;
    QString A, B, C, D, ItemName, UnitCode;
    TQuantity Count = 0;
    TMoney Price = 0;
};

QString PersonName(const QString& firstName, const QString& name)
{
    return (firstName + ' ' + name).trimmed();
}

} // namespace

std::vector<HeldToolRecord> LoadHeldTools(TId employerId, TDay day)
{
    std::vector<Sql> conditions{Sql("Q.RegDate<=%d and Q.DocType in (%d,%d)", day, TDocType::RWN, TDocType::ZWN)};
    if (employerId > 0)
        conditions.push_back(Sql("E.Id=%d", employerId));
    std::vector<HeldToolRecord> records;
    for (const HeldRow& row : SelectAll<HeldRow>(
             Sql("select E.Id,E.FirstName,E.Name,D.Id,A.Code,B.Code,C.Code,D.Code,D.Name,U.Code,"
                 "sum(if(Q.DocType=%d,1,-1)*F.Count) Cnt,sum(if(Q.DocType=%0:d,1,-1)*floor(0.001*F.Count*F.Price+0.5))"
                 " from employer E join documentemployer X on X.EmployerId=E.Id join document Q on Q.Id=X.DocumentId"
                 " join flow F on F.DocumentId=Q.Id",
                 TDocType::RWN) +
             ItemJoins + Where(conditions) + Sql(" group by E.Id,D.Id having Cnt>0 order by E.Id,D.Id"))) {
        records.push_back({.EmployerId = row.EmployerId,
                           .EmployerName = PersonName(row.FirstName, row.Name),
                           .VocabularyId = row.VocabularyId,
                           .Code = BuildIndexCode(row.A, row.B, row.C, row.D).trimmed(),
                           .Name = row.ItemName,
                           .UnitCode = row.UnitCode,
                           .Count = row.Count,
                           .Value = row.Value});
    }
    return records;
}

std::vector<ToolHistoryRecord> LoadToolHistory(const ToolHistoryFilter& filter)
{
    if (filter.EmployerId <= 0 && filter.VocabularyId <= 0)
        return {};
    std::vector<Sql> conditions{Sql("Q.RegDate>=%d and Q.RegDate<=%d and Q.DocType in (%d,%d)", filter.From, filter.To,
                                    TDocType::RWN, TDocType::ZWN)};
    if (filter.VocabularyId > 0)
        conditions.push_back(Sql("D.Id=%d", filter.VocabularyId));
    if (filter.EmployerId > 0)
        conditions.push_back(Sql("E.Id=%d", filter.EmployerId));
    std::vector<ToolHistoryRecord> records;
    for (const HistoryRow& row : SelectAll<HistoryRow>(
             Sql("select E.Id,D.Id,Q.Id,S.Id,E.FirstName,E.Name,Q.Corect,Q.DocType,Q.Number,S.Code,Q.RegDate,A.Code,"
                 "B.Code,C.Code,D.Code,D.Name,U.Code,F.Count,F.Price from document Q"
                 " join documentemployer X on X.DocumentId=Q.Id join employer E on E.Id=X.EmployerId"
                 " join flow F on F.DocumentId=Q.Id join stock S on S.Id=Q.StockId") +
             ItemJoins + Where(conditions) + Sql(" order by Q.RegDate,Q.Id,F.Id"))) {
        const auto type = static_cast<TDocType>(row.DocType);
        records.push_back({.DocumentId = row.DocumentId,
                           .EmployerId = row.EmployerId,
                           .VocabularyId = row.VocabularyId,
                           .StockId = row.StockId,
                           .RegDate = row.RegDate,
                           .Count = row.Count,
                           .Value = MulDiv(row.Price, row.Count, 1'000),
                           .EmployerName = PersonName(row.FirstName, row.Name),
                           .DocumentText = FormatDocumentNumber(row.Correction, type, row.Number, row.StockCode),
                           .Code = BuildIndexCode(row.A, row.B, row.C, row.D).trimmed(),
                           .Name = row.ItemName,
                           .UnitCode = row.UnitCode,
                           .Returned = type == TDocType::ZWN,
                           .Correction = row.Correction});
    }
    return records;
}
