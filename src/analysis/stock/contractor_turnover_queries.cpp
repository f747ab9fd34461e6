#include "analysis/stock/contractor_turnover_queries.h"

#include "core/sql/sql.h"
#include "data/documents/document_number.h"

QString TurnoverDocument::Title() const
{
    return FormatDocumentNumber(IsCorrection, DocType, Number, StockCode);
}

std::vector<TurnoverDocument> LoadContractorTurnover(const ContractorTurnoverFilter& filter)
{
    if (filter.AgentId == 0 || (filter.From > 0 && filter.To > 0 && filter.To < filter.From))
        return {};
    const auto [kind, returned] =
        filter.IsSupplier ? std::pair(TDocType::PZ, TDocType::WZZ) : std::pair(TDocType::WZ, TDocType::PZZ);
    const Sql where = Where({
        Sql("DA.AgentId=%d and D.DocType in (%d,%d)", filter.AgentId, kind, returned),
        filter.From > 0 ? Sql("D.RegDate>=%d", filter.From) : Sql(),
        filter.To > 0 ? Sql("D.RegDate<=%d", filter.To) : Sql(),
    });
    // The lines are valued as the ledger rounds them, a negative line too.
    std::vector<TurnoverDocument> documents = SelectAll<TurnoverDocument>(
        "select D.Id,S.Id,D.DocType,D.Corect,D.Number,S.Code,D.RegDate,sum(floor(0.001*F.Count*F.Price+0.5)),"
        "coalesce(E.Extention,''),A.Code,A.Name"
        " from documentagent DA join agent A on A.Id=DA.AgentId join document D on D.Id=DA.DocumentId"
        " join flow F on F.DocumentId=D.Id join stock S on S.Id=D.StockId"
        " left join documentextention E on E.DocumentId=D.Id %s group by D.Id order by D.RegDate,D.Id",
        where);
    for (TurnoverDocument& document : documents)
        if (document.DocType == returned)
            document.Value = -document.Value;
    return documents;
}
