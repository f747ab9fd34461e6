#include "core/definitions/fixed_texts.h"
#include "data/documents/document_header.h"
#include "data/documents/ledger/kind_rules.h"
#include "data/stocktaking/differences.h"
#include "data/stocktaking/stocktaking.h"
#include "ledger_test.h"

#include <random>

namespace {

// Registers documents of every kind and corrections of them, with odd quantities and prices, on one item of each
// valuation method. Many are refused; all that matters is that the ledger stays sound.
class RandomHistory : public LedgerTest, public testing::WithParamInterface<unsigned> {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        std::vector<TestOrderLine> ordered;
        Commision = AddProductionOrder(0, 10'000'000);
        for (const int method : {0, 1, 2, 3}) {
            SetValuation(TIndexKind(method), TValuation(method));
            const TId item = Items.emplace_back(AddItem({.Kind = TIndexKind(method), .Price = 33'333}));
            ordered.push_back({item, 15'000, 99'900});
            Cards[item] = AddCardLine(Commision, item, 10'000'000);
        }
        Worker = AddEmployee("KOW");
        SaleOrder = AddOrder(Receiver, ordered);
        PurchaseOrder = AddExOrder(Supplier, ordered);
        for (const TId item : Items) {
            AddReservation({.OrderId = SaleOrder, .ExOrderId = PurchaseOrder, .VocabularyId = item, .Count = 4'000});
            AddReservation(
                {.CommisionId = Commision, .ExOrderId = PurchaseOrder, .VocabularyId = item, .Count = 2'000});
            Receive(Stock, item, 30'000, 77'777);
        }
    }

    qint64 UpTo(qint64 most) { return 1 + static_cast<qint64>(m_random() % static_cast<quint64>(most)); }
    bool OneIn(int chances) { return UpTo(chances) == 1; }
    TId AnyOf(const TDatabaseIdArray& ids) { return ids.empty() ? 0 : ids[UpTo(std::ssize(ids)) - 1]; }

    TId AnyDocument(TDocType kind)
    {
        return AnyOf(SelectAll<TId>("select Id from document where DocType=%d and Corect=0 order by Id", kind));
    }

    TId AnyPortion(TId stockId, TId itemId)
    {
        const TDetailContentList portions = LoadDetailContentList(stockId, itemId);
        return portions.empty() ? 0 : portions[UpTo(std::ssize(portions)) - 1].DetailId;
    }

    TFlowList NewLines(TId stockId)
    {
        TFlowList lines;
        for (qint64 left = UpTo(3); left > 0; --left) {
            const TId item = AnyOf(Items);
            TFlowItem& line = lines.emplace_back(ForCard(Cards[item], item, UpTo(4'000), 0));
            line.ConvertedCount = 2 * line.Count;
            line.Price = UpTo(200'000) - 1;
            line.FromOrder = OneIn(2);
            line.DetailId = lines.size() == 1 && OneIn(4) ? AnyPortion(stockId, item) : 0;
        }
        return lines;
    }

    TFlowList LinesAgainst(TId documentId, int sign)
    {
        TFlowList lines;
        for (const TFlowItem& source : LoadDocumentFlowList({documentId}, TFlowMode::Disposed)) {
            TFlowItem& line = lines.emplace_back(ReturnLine(source));
            line.Count = sign * (OneIn(4) ? line.Count : UpTo(line.Count));
            line.ZeroPriceAccepted = OneIn(2);
        }
        return lines;
    }

    Result<RegisteredDocument> TakeStock(TDocument document)
    {
        for (const TId item : Items) {
            OrThrow(AcceptRemanentItem(document.StockId, item));
            const TId portion = OneIn(2) ? AnyPortion(document.StockId, item) : 0;
            const TQuantity counted = portion != 0 ? UpTo(GetDetailCount(portion)) - 1 : UpTo(2'000);
            OrThrow(InsertRemanentEntry({0, document.StockId, item, counted, UpTo(100'000), portion}));
        }
        document.Lines = LoadRemanentLines(document.StockId, document.DocType);
        Result<RegisteredDocument> result = RegisterINW(document);
        OrThrow(FinishRemanent());
        return result;
    }

    Result<RegisteredDocument> PostAny(TDocType kind, const KindRule& rule)
    {
        const bool isSale = rule.Effect == OrderEffect::Sale;
        TDocument document{.DocType = kind,
                           .StockId = OneIn(5) ? OtherStock : Stock,
                           .AgentId = isSale ? Receiver : Supplier,
                           .OrderId = isSale ? SaleOrder : PurchaseOrder,
                           .CommisionId = Commision,
                           .EmployerId = Worker,
                           .TargetStockId = OneIn(3) ? Stock : OtherStock,
                           .ReferenceId = AnyDocument(rule.Source)};
        if (rule.Lines == LineRule::Count)
            return TakeStock(document);
        document.Lines =
            rule.Lines == LineRule::Return ? LinesAgainst(document.ReferenceId, 1) : NewLines(document.StockId);
        return TryPost(document);
    }

    Result<RegisteredDocument> CorrectAny(TDocType kind, const KindRule& rule)
    {
        const TId id = AnyDocument(kind);
        TFlowList lines = LinesAgainst(id, -1);
        if (id != 0 && rule.Lines != LineRule::Return && OneIn(2))
            std::ranges::copy(NewLines(GetDocumentHeader(id)->StockId), std::back_inserter(lines));
        return TryCorrect(id, lines);
    }

    // The counters that the general invariants leave out. Here a card line counts twice what is issued for it.
    static Texts CounterViolations()
    {
        return Rows("select VocabularyId from exorderrequest R where Done<>(select ifnull(sum(DisposedCount),0) "
                    "from flow join exordercontent on FlowId=Id where VocabularyId=R.VocabularyId) union all "
                    "select Id from commisionrequest R where (Done,DoneWaste)<>("
                    "select 2*ifnull(sum(Count*((DocType in (5,20,26,27))-(DocType in (6,22)))),0),"
                    "2*ifnull(sum(Count*(DocType=8)),0) "
                    "from flow join document D on D.Id=DocumentId where VocabularyId=R.VocabularyId)");
    }

    TDatabaseIdArray Items;
    std::map<TId, TId> Cards;
    TId Commision = 0;
    TId Worker = 0;
    TId SaleOrder = 0;
    TId PurchaseOrder = 0;

private:
    std::mt19937_64 m_random{GetParam()};
};

TEST_P(RandomHistory, KeepsTheLedgerSound)
{
    SCOPED_TRACE("seed " + std::to_string(GetParam()));
    const Texts fairRefusals{StockShortageText,
                             TotalQuantityExceededText,
                             IndicationOrderText,
                             IndicationSumExceededText,
                             UnissuedQuantityExceededText,
                             "Dokument nie zawiera żadnej pozycji",
                             "Tego dokumentu nie można korygować"};

    // Goes on until each kind has been registered and, where it can be, corrected.
    std::set<std::pair<TDocType, bool>> unseen;
    std::vector<std::pair<TDocType, bool>> choices;
    for (const TDocType kind : TDocTypes::Range(BZ, BO)) {
        if (FindKindRule(kind))
            choices.insert(choices.end(), {{kind, false}, {kind, DocInfoTable[kind].Correctable}});
    }
    unseen.insert(choices.begin(), choices.end());

    for (int step = 1; !unseen.empty(); ++step) {
        ASSERT_LT(step, 3000) << "some kind is always refused";
        const auto [kind, corrects] = OneIn(2) ? choices[UpTo(std::ssize(choices)) - 1]
                                               : *std::next(unseen.begin(), UpTo(std::ssize(unseen)) - 1);
        SCOPED_TRACE("step " + std::to_string(step) + (corrects ? ", KOR " : ", ") +
                     DocInfoTable[kind].Symbol.toStdString());
        const auto result = corrects ? CorrectAny(kind, *FindKindRule(kind)) : PostAny(kind, *FindKindRule(kind));
        if (!result) {
            ASSERT_THAT(fairRefusals, testing::Contains(result.error()));
            continue;
        }
        unseen.erase({kind, corrects});
        ASSERT_EQ(LedgerViolations() + CounterViolations(), Texts{});
    }
}

INSTANTIATE_TEST_SUITE_P(Ledger, RandomHistory, testing::Range(1u, 5u));

} // namespace
