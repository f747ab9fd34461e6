#include "support/ledger.h"

#include "data/admin/state.h"
#include "data/documents/document_header.h"
#include "data/documents/document_lines.h"
#include "data/stocktaking/differences.h"
#include "support/database.h"
#include "support/master_data.h"

namespace {

using enum TDocType;

struct Family {
    TDocTypes Kinds;
    RegisterFunction Register;
    RegisterFunction Correct = RegisterPZQ; // refuses the kinds that have no correction
};

constexpr Family Families[] = {
    {{PZ, ZU}, RegisterPZ, RegisterPZQ},
    {PK, RegisterPK, RegisterPZQ},
    {WZZ, RegisterWZZ, RegisterWZZQ},
    {{WZ, SU}, RegisterWZ, RegisterWZQ},
    {PZZ, RegisterPZZ, RegisterPZZQ},
    {{RW, RWD, RU, RZ}, RegisterRW, RegisterRWQ},
    {{ZW, ZWR, PO, PWR, PB}, RegisterZW, RegisterZWQ},
    {{PP, PW, ZPP, ZPW}, RegisterPPW, RegisterPPWQ},
    {RWN, RegisterRWN, RegisterMWQ},
    {ZWN, RegisterZWN, RegisterMPQ},
    {{MW, PZL}, RegisterMW, RegisterMWQ},
    {MP, RegisterMP, RegisterMPQ},
    {MMMinus, RegisterMM},
    {{INW, REM}, RegisterINW},
};

const Family& FamilyOf(TDocType kind)
{
    const auto* family = std::ranges::find_if(Families, [&](const Family& each) { return each.Kinds.Has(kind); });
    return family == std::end(Families) ? Families[0] : *family;
}

TId AgentNamed(const QString& code, const QString& name)
{
    const TId id = SelectValue("select Id from agent where Code='%s'", code);
    return id != 0 ? id : AddAgent(code, name);
}

} // namespace

TFlowItem LineOf(TId itemId, TQuantity count, TMoney price)
{
    return {.VocabularyId = itemId, .Count = count, .Price = price};
}

TFlowItem Against(TId documentId, int line, TQuantity count)
{
    TFlowItem against = ReturnLine(LoadDocumentFlowList({documentId}, TFlowMode::Actual).at(line));
    against.Count = count;
    return against;
}

TId Receive(TId stockId, TId itemId, TQuantity count, TMoney price)
{
    return Receive(stockId, {LineOf(itemId, count, price)});
}

TId Receive(TId stockId, const TFlowList& lines)
{
    return Post({.DocType = PZ, .StockId = stockId, .AgentId = TestSupplier(), .Lines = lines});
}

TId Issue(TId stockId, TId itemId, TQuantity count)
{
    return Issue(stockId, {LineOf(itemId, count)});
}

TId Issue(TId stockId, const TFlowList& lines)
{
    return Post({.DocType = WZ, .StockId = stockId, .AgentId = TestReceiver(), .Lines = lines});
}

TId TestSupplier()
{
    return AgentNamed("DOST", "Hurtownia Dostawca");
}

TId TestReceiver()
{
    return AgentNamed("ODB", "Sklep Odbiorca");
}

Result<RegisteredDocument> TryPost(const TDocument& document)
{
    return FamilyOf(document.DocType).Register(document);
}

Result<RegisteredDocument> TryCorrect(TId documentId, const TFlowList& lines)
{
    return CorrectionFunctionOf(documentId)({.ReferenceId = documentId, .Lines = lines});
}

RegisterFunction CorrectionFunctionOf(TId documentId)
{
    return FamilyOf(GetDocumentType(documentId).value_or(BZ)).Correct;
}

TId Post(const TDocument& document)
{
    return OrThrow(TryPost(document)).Id;
}

TId Correct(TId documentId, const TFlowList& lines)
{
    return OrThrow(TryCorrect(documentId, lines)).Id;
}

TQuantity StockCountOf(TId stockId, TId itemId)
{
    return SelectValue("select sum(Count) from content where StockId=%d and VocabularyId=%d", stockId, itemId);
}

TMoney StockValueOf(TId stockId, TId itemId)
{
    return SelectValue("select sum(floor(0.001*Count*Price+0.5)) from content where StockId=%d and VocabularyId=%d",
                       stockId, itemId);
}

void SetValuation(TIndexKind kind, TValuation method)
{
    SetStateValue({StateGroups::Valuation, static_cast<int>(kind)}, static_cast<int>(method));
}

void ExpectLedgerInvariants()
{
    EXPECT_EQ(LedgerViolations().join('\n'), "");
}
