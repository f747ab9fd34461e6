#include "data/production/fast_production.h"

#include "core/definitions/fixed_texts.h"
#include "core/sql/locked_write.h"
#include "core/sql/sql.h"
#include "data/dictionaries/warehouses.h"
#include "data/documents/register.h"
#include "data/items/item_sql.h"
#include "data/items/items.h"
#include "data/production/fast_production_rules.h"

#include <algorithm>

namespace {

struct CountDone {
    TQuantity Count = 0;
    TQuantity Done = 0;
};

std::optional<CountDone> GetCommisionCountDone(TId commisionId)
{
    return SelectOne<CountDone>("select Count,Done from commision where Id=%d", commisionId);
}

// Labour, semi-products and any other kind on the card are not issued here.
std::vector<FastCardLine> LoadRawMaterialLines(TId commisionId)
{
    return SelectAll<FastCardLine>(
        "select commisionrequest.Id,D.Id,commisionrequest.Count,commisionrequest.Done,commisionrequest.NoMul "
        "from commisionrequest %s where commisionrequest.CommisionId=%d and %s order by commisionrequest.Id",
        JoinItemLevels("commisionrequest.VocabularyId"), commisionId, ItemKindCondition(TIndexKind::RawMaterial));
}

// A line belongs to a document through either of two columns; an "or" of them would scan `flow` while every
// workstation waits, so each is read through its own index. The join order is fixed: the server would otherwise start
// from the catalogue, or from every corrected row, since nearly all rows have the second column 0.
std::vector<FastCostLine> LoadCostLines(TId commisionId)
{
    const auto linkedBy = [&](SqlFormat<> link) {
        return SelectAll<FastCostLine>(
            "select straight_join document.DocType,A.WordType,flow.ActualCount,flow.Price from documentcommision "
            "join document on document.Id=documentcommision.DocumentId and document.Corect=0 "
            "join flow on %s %s where documentcommision.CommisionId=%d",
            Sql(link), JoinItemLevels("flow.VocabularyId"), commisionId);
    };
    std::vector<FastCostLine> lines = linkedBy("flow.DocumentId=document.Id");
    std::ranges::copy(linkedBy("flow.DoqumentId=document.Id and flow.DocumentId<>document.Id"),
                      std::back_inserter(lines));
    return lines;
}

Result<TId> IssueMaterials(const FastProduction& production, TQuantity orderCount, TQuantity newDone)
{
    const TFlowList lines = FastIssueLines(LoadRawMaterialLines(production.CommisionId), orderCount, newDone);
    if (lines.empty())
        return 0;
    const Result<RegisteredDocument> issue = RegisterRWBody({.DocType = TDocType::RW,
                                                             .StockId = FindStockByType(TStockType::SUR),
                                                             .Info = FastProductionInfo,
                                                             .CommisionId = production.CommisionId,
                                                             .Lines = lines});
    if (!issue)
        return Refuse(issue.error());
    return issue->Id;
}

Result<TId> ReceiveProduct(const FastProduction& production)
{
    const FastReceiptKind kind = FastReceiptKindOf(GetIndexKind(production.ItemId), production.AsWaste);
    const TFlowItem line{.VocabularyId = production.ItemId,
                         .Count = production.Quantity,
                         .Price = FastReceiptPrice(LoadCostLines(production.CommisionId), production.Quantity),
                         .LocationItemId = production.LocationId,
                         .PartId = production.BatchId};
    const Result<RegisteredDocument> receipt = RegisterPPWBody({.DocType = kind.DocType,
                                                                .StockId = FindStockByType(kind.StockType),
                                                                .Info = FastProductionInfo,
                                                                .CommisionId = production.CommisionId,
                                                                .AllowOver = production.AcceptOver,
                                                                .ForceClose = production.ForceClose,
                                                                .Lines = {line}});
    if (!receipt)
        return Refuse(receipt.error());
    return receipt->Id;
}

} // namespace

Result<FastProductionDocuments> RegisterFastCommision(const FastProduction& production)
{
    return LockedWrite(LedgerTables(), [&]() -> Result<FastProductionDocuments> {
        const std::optional<CountDone> order = GetCommisionCountDone(production.CommisionId);
        if (!order)
            return Refuse(CommisionDeletedText);
        if (const Result<> fits =
                CheckFastQuantity(order->Count, order->Done, production.Quantity, production.AcceptOver);
            !fits)
            return Refuse(fits.error());

        FastProductionDocuments documents;
        const Result<TId> issue = IssueMaterials(production, order->Count, order->Done + production.Quantity);
        if (!issue)
            return Refuse(issue.error());
        documents.IssueId = *issue;
        const Result<TId> receipt = ReceiveProduct(production);
        if (!receipt)
            return Refuse(receipt.error());
        documents.ReceiptId = *receipt;
        return documents;
    });
}
