#include "core/dates.h"
#include "core/definitions/fixed_texts.h"
#include "data/admin/state.h"
#include "data/documents/document_header.h"
#include "data/documents/document_lists.h"
#include "data/documents/stock.h"
#include "ledger_test.h"
#include "support/lookups.h"

namespace {

using LedgerDocuments = LedgerTest;

TEST_F(LedgerDocuments, ARefusedDocumentSaysWhyAndChangesNothing)
{
    constexpr TId Gone = 999;
    const TId receipt = Receive(Stock, {LineOf(Item, 5'000, 10'000), LineOf(Item, 5'000, 20'000)});
    const TId commision = AddProductionOrder(0, 0);
    const TId otherCommision = AddProductionOrder(0, 0);
    const TId otherCard = AddCardLine(otherCommision, Item, 1'000);
    const TId issue = Post({.DocType = RW, .StockId = Stock, .CommisionId = commision, .Lines = {LineOf(Item, 1'000)}});
    const TId foreignOrder = AddOrder(Supplier, {{Item, 1'000}});
    const TId emptyOrder = AddOrder(Receiver, {});
    const TFlowItem one = LineOf(Item, 1'000);
    const TFlowItem chosen{.VocabularyId = Item, .Count = 3'000, .DetailId = 2};
    const QString badLine = "Przynajmniej jedna pozycja ma niepoprawną ilość lub cenę";

    const std::pair<TDocument, QString> cases[] = {
        {{.DocType = PK, .RegDate = ToDay(2026, 3, 9), .Lines = {one}}, SystemDateChangedText},
        {{.DocType = PK, .RegDate = ToDay(2027, 1, 1), .Lines = {one}},
         "Data rejestracji przypada na późniejszy rok: nowy rok otwiera dopiero bilans otwarcia"},
        {{.DocType = BO, .Lines = {one}}, "Niewłaściwy rodzaj dokumentu"},
        {{.DocType = PK, .StockId = Gone, .Lines = {one}}, StockDeletedText},
        {{.DocType = MMMinus, .TargetStockId = Gone, .Lines = {one}}, StockDeletedText},
        {{.DocType = PZ, .AgentId = Gone, .Lines = {one}}, SupplierDeletedText},
        {{.DocType = WZ, .Lines = {one}}, ReceiverDeletedText},
        {{.DocType = MW, .AgentId = Gone, .Lines = {one}}, "Kontrahent został skasowany"},
        {{.DocType = RWN, .Lines = {one}}, EmployeeDeletedText},
        {{.DocType = RW, .CommisionId = Gone, .Lines = {one}}, "Zlecenie zostało skasowano"},
        {{.DocType = WZ, .AgentId = Receiver, .OrderId = foreignOrder, .Lines = {one}}, OrderDeletedText},
        {{.DocType = WZ, .AgentId = Receiver, .OrderId = emptyOrder, .Lines = {Ordered(one)}}, OrderDeletedText},
        {{.DocType = PK, .Lines = {LineOf(Item, 0)}}, "Dokument nie zawiera żadnej pozycji"},
        {{.DocType = PK, .Lines = {LineOf(Gone, 1'000)}}, IndexDeletedText},
        {{.DocType = PK, .Lines = {{.VocabularyId = Item, .Count = 1, .LocationItemId = Gone}}}, LocationDeletedText},
        {{.DocType = PK, .Lines = {{.VocabularyId = Item, .Count = 1, .PartId = Gone}}}, BatchDeletedText},
        {{.DocType = PK, .Lines = {LineOf(Item, 1'000, -1)}}, badLine},
        {{.DocType = PZL, .Lines = {LineOf(Item, -1'000)}}, badLine},
        {{.DocType = PZL, .Lines = {one, chosen}}, IndicationOrderText},
        {{.DocType = PZL, .Lines = {chosen, chosen}}, IndicationSumExceededText},
        {{.DocType = PZL, .StockId = OtherStock, .Lines = {chosen}}, IndicationSumExceededText},
        {{.DocType = PZL, .Lines = {chosen, LineOf(Item, 6'001)}}, StockShortageText},
        {{.DocType = RW, .CommisionId = commision, .Lines = {ForCard(otherCard, Item, 1, 1)}}, CommisionChangedText},
        {{.DocType = ZW, .CommisionId = commision, .Lines = {Against(issue, 0, 600), Against(issue, 0, 600)}},
         DisposableValueExceededText},
        {{.DocType = ZW, .CommisionId = otherCommision, .Lines = {Against(issue, 0, 600)}},
         DisposableValueExceededText},
        {{.DocType = PZZ, .AgentId = Supplier, .Lines = {Against(receipt, 0, 600)}}, DisposableValueExceededText},
    };

    const QStringList before = DatabaseFingerprint();
    for (auto [document, refusal] : cases) {
        document.StockId = document.StockId != 0 ? document.StockId : Stock;
        EXPECT_EQ(RefusalOf(TryPost(document)), refusal) << DocInfoTable[document.DocType].Symbol;
    }
    EXPECT_EQ(RefusalOf(TryCorrect(receipt, {Against(issue, 0, -100)})), DisposableValueExceededText);
    EXPECT_EQ(RefusalOf(TryCorrect(receipt, {Against(receipt, 0, 100)})), badLine);
    EXPECT_EQ(RefusalOf(TryCorrect(receipt, {Against(receipt, 0, -5'000)})), TotalQuantityExceededText);
    EXPECT_EQ(RefusalOf(TryCorrect(receipt, {Against(receipt, 0, -5'000), Against(receipt, 1, -5'000)})),
              StockShortageText);
    EXPECT_THAT(RefusalOf(TryCorrect(receipt, {Against(receipt, 0, -5'000), LineOf(Item, 5'000, 3'000'000'000)})),
                HasText("Odchylenie"));
    EXPECT_EQ(DatabaseFingerprint(), before);

    const TId correction = Correct(receipt, {LineOf(Item, 1'000, 10'000)});
    EXPECT_EQ(RefusalOf(TryCorrect(correction, {one})), "Tego dokumentu nie można korygować");
}

TEST_F(LedgerDocuments, AHeaderKeepsOnlyTheLinksOfItsKindAndALaterDateMovesTheWorkingDate)
{
    const TId worker = AddEmployee("KOW");
    const TId id = Post({.DocType = PZ,
                         .StockId = Stock,
                         .RegDate = ToDay(2026, 3, 12),
                         .DocDate = ToDay(2026, 3, 1),
                         .Info = "Żółć 'x'",
                         .AgentId = Supplier,
                         .EmployerId = worker,
                         .Extention = "7/26",
                         .Valut = "EUR",
                         .Reprice = 4'321'000,
                         .Lines = {LineOf(Item, 1'000, 10'000), LineOf(Item, 0, 10'000)}});

    const DocumentHeader header = GetDocumentHeader(id).value();
    EXPECT_EQ((Texts{header.NumberText(), FormatDate(header.RegDate), FormatDate(header.DocDate), header.Info,
                     header.Extention, header.Valut}),
              (Texts{"PZ/00001/SUR", "2026-03-12", "2026-03-01", "Żółć 'x'", "7/26", "EUR"}));
    EXPECT_EQ(std::tuple(header.AgentId, header.EmployerId, header.Reprice), std::tuple(Supplier, 0, 4'321'000));
    EXPECT_EQ(GetSystemDate(), ToDay(2026, 3, 12));
    EXPECT_EQ(RowsOf(id).size(), 1);

    const TId scrap = Post({.DocType = PZL, .StockId = Stock, .EmployerId = worker, .Lines = {LineOf(Item, 500)}});
    const TId correction = Correct(scrap, {Against(scrap, 0, -100)});
    EXPECT_EQ(GetDocumentEmployer(correction), worker);
    EXPECT_EQ(GetDocumentReference(correction), scrap);
}

TEST_F(LedgerDocuments, DatesDescriptionsAndAFewLinksChangeAfterwards)
{
    const TId receipt = Receive(Stock, Item, 9'000, 10'000);
    const TId lent = Post({.DocType = MW, .StockId = Stock, .Lines = {LineOf(Item, 1'000)}});
    const TDocument transfer{.DocType = MMMinus, .StockId = Stock, .TargetStockId = Stock, .Lines = {LineOf(Item, 1)}};
    const RegisteredDocument pair = OrThrow(RegisterMM(transfer));
    Post(transfer);
    const TDay day = ToDay(2026, 3, 2);

    EXPECT_TRUE(Succeeded(UpdateDocumentAgent({lent, day, "a"}, Supplier)));
    EXPECT_EQ(RefusalOf(UpdateDocumentAgent({lent, day, "b"}, 999)), "Kontrahent został skasowany");
    EXPECT_EQ(GetDocumentAgent(lent), Supplier);
    EXPECT_EQ(GetDocumentHeader(lent)->Info, "a");
    EXPECT_TRUE(Succeeded(UpdateDocumentAgent({lent, day, ""}, 0)));
    EXPECT_EQ(GetDocumentAgent(lent), 0);

    EXPECT_EQ(RefusalOf(UpdateDocumentEmployerDefect({lent, day}, AddEmployee("KOW"), 999)),
              "Kod przyczyny braku został skasowany");
    EXPECT_EQ(GetDocumentEmployer(lent), 0);
    EXPECT_EQ(RefusalOf(UpdateDocumentHeaderWaste({lent, day}, 999)), "Kod przyczyn odpadów został skasowany");
    EXPECT_TRUE(Succeeded(UpdateDocumentExtention({receipt, day}, "FV 1")));
    EXPECT_EQ(GetDocumentHeader(receipt)->Extention, "FV 1");

    EXPECT_TRUE(Succeeded(UpdateTransferHeader({pair.PartnerId, day, "obie"})));
    EXPECT_EQ(SelectAll<TId>("select Id from document where Info='obie' order by Id"),
              (TDatabaseIdArray{pair.Id, pair.PartnerId}));
    EXPECT_EQ(RefusalOf(UpdateTransferHeader({lent, day})), "Błąd danych");
}

TEST_F(LedgerDocuments, LinesAreLoadedAsRegisteredAsTheyStandAndAsFarAsTheyAreOpen)
{
    Receive(Stock, Item, 20'000, 10'000);
    const TId lent = Post({.DocType = MW, .StockId = Stock, .Lines = {LineOf(Item, 5'000), LineOf(Item, 2'000)}});
    const TId later = Post({.DocType = MW, .StockId = Stock, .Lines = {LineOf(Item, 700)}});
    Correct(lent, {Against(lent, 0, -1'000), LineOf(Item, 3'000)});
    Execute("update vocabulary4 set Price=1");
    Post({.DocType = MP,
          .StockId = Stock,
          .ReferenceId = lent,
          .Lines = {Against(lent, 0, 500), Against(lent, 1, 2'000)}});
    EXPECT_EQ(RecordPriceOf(Item), 10'000);

    const auto counts = [&](TFlowMode mode) {
        Texts texts;
        for (const TFlowItem& line : LoadDocumentFlowList({later, lent}, mode))
            texts << QString("%1/%2").arg(line.DisposedCount).arg(line.Count);
        return texts;
    };
    EXPECT_TRUE(LoadDocumentFlowList({0}, TFlowMode::Actual).empty());
    EXPECT_EQ(counts(TFlowMode::Registered), (Texts{"0/5000", "0/2000", "0/700"}));
    EXPECT_EQ(counts(TFlowMode::Actual), (Texts{"3500/4000", "0/2000", "3000/3000", "700/700"}));
    EXPECT_EQ(counts(TFlowMode::Disposed), (Texts{"3500/4000", "3000/3000", "700/700"}));
}

TEST_F(LedgerDocuments, SourceListsOfferTheOwnersDocumentsAndNoCorrections)
{
    Receive(Stock, Item, 9'000, 10'000);
    Receive(OtherStock, Item, 9'000, 10'000);
    const TId commision = AddProductionOrder(0, 0);
    const TId worker = AddEmployee("KOW");
    const auto issue = [&](TDocType kind, TId stockId, TId commisionId) {
        return Post({.DocType = kind,
                     .StockId = stockId,
                     .AgentId = Receiver,
                     .CommisionId = commisionId,
                     .EmployerId = worker,
                     .Lines = {LineOf(Item, 1'000)}});
    };
    const TId first = issue(RW, Stock, commision);
    Correct(first, {Against(first, 0, -100)});
    issue(RW, OtherStock, commision);
    issue(RW, Stock, AddProductionOrder(0, 0));
    Execute("update document set RegDate=%d where Id=%d", ToDay(2025, 12, 31), issue(RWN, Stock, 0));
    const TId sale = issue(WZ, Stock, 0);

    EXPECT_EQ(ShortTexts(LoadDocumentSourceList(RW, Stock)), (Texts{"RW/00001/SUR", "RW/00003/SUR"}));
    EXPECT_EQ(ShortTexts(LoadCommisionSourceList(RW, Stock, commision)), Texts{"RW/00001/SUR"});
    EXPECT_EQ(ShortTexts(LoadCommisionSourceListAnyStock(RW, commision)), (Texts{"RW/00001/SUR", "RW/00002/BRA"}));
    EXPECT_EQ(ShortTexts(LoadEmployerSourceList(RWN, Stock, worker, false)), Texts{});
    EXPECT_EQ(ShortTexts(LoadEmployerSourceList(RWN, Stock, worker, true)), Texts{"RWN/00001/SUR"});
    EXPECT_EQ(ShortTexts(LoadAgentSourceList(WZ, Stock, Receiver, 0)), Texts{"WZ/00001/SUR"});
    EXPECT_EQ(ShortTexts(LoadAgentSourceList(WZ, Stock, Receiver, 7)), Texts{});

    EXPECT_EQ(LoadAgentsAwaitingInvoice(), TDatabaseIdArray{Receiver});
    Correct(sale, {Against(sale, 0, -1'000)});
    EXPECT_EQ(LoadAgentsAwaitingInvoice(), TDatabaseIdArray{});
}

TEST_F(LedgerDocuments, AvailabilityIsToldByItemByPriceAndByWarehouse)
{
    SetValuation(TIndexKind::Goods, TValuation::WeightedAverage);
    const TId averaged = AddItem({.Kind = TIndexKind::Goods});
    const TId absent = AddItem();
    Receive(Stock, {LineOf(Item, 4'000, 10'000), LineOf(Item, 6'000, 20'000), LineOf(averaged, 3'000, 10'000)});
    Receive(OtherStock, Item, 100, 10'000);
    Receive(StockOf(TStockType::DEP), Item, 20, 10'000);
    for (const TId item : {Item, absent})
        AddReservation({.OrderId = 1, .ExStockId = Stock, .VocabularyId = item, .Count = 5'000});

    const auto items = LoadAvailability(Stock, {Item, averaged, absent});
    EXPECT_EQ(items.at(Item).Available(), 5'000);
    EXPECT_EQ(items.at(Item).AvailableAt(10'000), -1'000);
    EXPECT_EQ(items.at(Item).AvailableAt(15'000), 0);
    EXPECT_EQ(items.at(averaged).AvailableAt(15'000), 3'000);
    EXPECT_EQ(items.at(absent).Available(), 0);

    EXPECT_EQ(GetDepositStockCount(Item), 20);
    EXPECT_EQ(GetFreeStockCount(Item), 5'020);
    Texts byWarehouse;
    for (const TStockAvailableRecord& record : LoadStockAvailable(Item))
        byWarehouse << record.StockCode + QString::number(record.Available);
    EXPECT_EQ(byWarehouse, (Texts{"SUR5000", "BRA100", "DEP20"}));
}

} // namespace
