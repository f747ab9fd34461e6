#include "data/admin/firm_settings.h"
#include "data/admin/messages.h"
#include "data/dictionaries/reason_codes.h"
#include "data/documents/document_header.h"
#include "data/production/production_orders.h"
#include "entries/analyses.h"
#include "support/production.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "warehouse/document_test.h"
#include "warehouse/output/output_window.h"

#include <QScopedValueRollback>

namespace {

using testing::ElementsAre;
using enum TDocType;

// An order for 10 tables at the record price 50, each made of 2 boards that cost 12.3456.
class Output : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        Table = AddItem({.Kind = TIndexKind::Product, .Name = "Stół dębowy", .Price = 500'000});
        Board = AddItem({.Code = "DESKA", .Name = "Deska dębowa"});
        AddCard(Table, {{.ItemId = Board, .Count = 2'000}});
        Order = AddCommision({.ProductId = Table, .Count = 10'000});
        Receive(StockOf(TStockType::SUR), Board, 20'000, 123'456);
        Goods = StockOf(TStockType::WYG);
    }

    void IssueBoards(TQuantity count)
    {
        const TFlowItem line = CardIssueLine(Order, Board, count);
        Post({.DocType = RW, .StockId = StockOf(TStockType::SUR), .CommisionId = Order, .Lines = {line}});
    }

    TId Table = 0;
    TId Board = 0;
    TId Order = 0;
    TId Goods = 0;
};

// "Dodaj" proposes `count` and takes no more than `limit`.
void AddOutput(QWidget& window, TQuantity count, TQuantity limit, const Typing& typing)
{
    ExpectDialog("TAContentPPW", [=](QWidget& line) {
        EXPECT_EQ(Find<QuantityEdit>(line, "ECount").Value(), count);
        EXPECT_EQ(Find<QuantityEdit>(line, "ECount").MaxValue(), limit);
        EXPECT_EQ(IsEnabled(line, "BtnOk"), count > 0);
        for (const auto& [edit, text] : typing)
            Type(line, edit, text);
        Shot(line, "output_line");
        Click(line, "BtnOk");
    });
    Click(window, "BtnAdd");
}

} // namespace

TEST_F(Output, LinesShareTheOpenQuantityAndTheToleranceRaisesAndClosesTheOrder)
{
    const TId employee = AddEmployee("KOW");
    const TId storeman = AddRecipient("mag", TMessageKind::ItemsNotIssued);
    IssueBoards(5'000);

    const TId id = InDocument("TADocPPW", {PW, Goods}, [&](QWidget& window) {
        EXPECT_FALSE(IsEnabled(window, "BtnAdd"));
        EXPECT_FALSE(IsShown(window, "EDefect"));
        Type(window, "ECommision", "ZP-2600001");
        Type(window, "EEmployer", "KOW");
        FlushTimers();
        EXPECT_THAT(ListCells(window, "Ilość", "VOther"), ElementsAre("15,000"));
        Click(window, "BtnSend");
        EXPECT_TRUE(HasReceivedMessages(storeman));

        AddOutput(window, 10'000, 10'000, {});
        Click(window, "BtnLastIncome");
        AddOutput(window, 0, 2'500, {{"ECount", "2,5"}, {"EPrice", "40,0001"}});
        EXPECT_EQ(TextOf(window, "ESum"), "600,0003");
        Shot(window, "output");
        ExpectRegistration(PW);
        Click(window, "BtnOk");
        EXPECT_EQ(TextOf(window, "EMaxCount"), "12,500");
    });
    EXPECT_THAT(Printed, ElementsAre("PW/00001/WYG"));
    EXPECT_EQ(StockCountOf(Goods, Table), 12'500);
    EXPECT_NE(GetCommisionInfo(Order)->CloseDate, 0);
    EXPECT_EQ(GetDocumentEmployer(id), employee);
}

TEST_F(Output, EachKindOffersItsOwnOrdersAndDefectsAreNamedInTheirWarehouse)
{
    const TId top = AddItem({.Kind = TIndexKind::SemiProduct, .Name = "Blat", .Price = 70'000});
    AddCard(top, {{.ItemId = Board}});
    const TId agent = AddAgent("KOOP");
    AddCommision({.ProductId = top, .Count = 1'000});
    AddCommision({.ProductId = Table, .Count = 1'000, .AgentId = agent});
    AddCommision({.ProductId = top, .Count = 1'000, .AgentId = agent});
    int number = 0;
    for (const TDocType docType : {PW, PP, ZPW, ZPP}) {
        InDocument("TADocPPW", {docType}, [&](QWidget& window) {
            EXPECT_THAT(EntriesOf(window, "ECommision"), ElementsAre(QString("ZP-260000%1-A").arg(++number)));
        });
    }

    const TId crack = DefectDictionary.Insert({.Code = "PEK", .Name = "Pęknięcie"}).value();
    TDatabaseIdArray watched;
    const QScopedValueRollback<Entry<void(TId)>> watch(WatchNeedItem, [&](TId id) { watched.push_back(id); });
    const TId id = InDocument("TADocPPW", {PP, StockOf(TStockType::BRA)}, [&](QWidget& window) {
        Type(window, "ECommision", "ZP-2600002");
        AddOutput(window, 1'000, 1'000, {});
        ExpectRegistration(PP);
        Click(window, "BtnOk");
    });
    EXPECT_THAT(watched, ElementsAre(top));

    InDocument("TADocPPW", {PP, StockOf(TStockType::BRA), id}, [&](QWidget& window) {
        EXPECT_EQ(TextOf(window, "ECommision"), "ZP-2600002-A");
        Type(window, "EDefect", "PEK");
        FlushTimers();
        Shot(window, "output_registered");
        Click(window, "BtnOk");
    });
    EXPECT_EQ(GetDocumentDefect(id), crack);
}

TEST_F(Output, APreparedReceiptKeepsItsOrderWaitsForTheIssuesAndIsPricedAtCost)
{
    SetStaticValue(TStaticKey::RestrictiveReceipts, "1");
    SetStaticValue(TStaticKey::AutomaticReceiptPrices, "1");
    IssueBoards(5'000);
    ExpectDialog("TADocPPW", [](QWidget& window) {
        EXPECT_TRUE(Find<TAutoAdjust>(window, "ECommision").isReadOnly());
        EXPECT_FALSE(IsValid(window, "GOther"));
        EXPECT_FALSE(IsEnabled(window, "BtnOk"));
        dynamic_cast<EditDialog&>(window).ResetModified();
    });
    EXPECT_FALSE(EditDocPPWForCommision(Goods, Order, PW));

    IssueBoards(15'000);
    ExpectDialog("TADocPPW", [](QWidget& window) {
        EXPECT_EQ(TextOf(window, "ESum"), "246,9120");
        ExpectLine("TAContentPPW", {{"ECount", "4"}}, "output_line_at_cost");
        Click(window, "BtnEdit");
        EXPECT_THAT(ListCells(window, "Cena"), ElementsAre("24,6912"));
        ExpectRegistration(PW);
        Click(window, "BtnOk");
        window.close();
    });
    EXPECT_TRUE(EditDocPPWForCommision(Goods, Order, PW));
    EXPECT_EQ(StockValueOf(Goods, Table), 987'648);
}

TEST_F(Output, ACorrectionTakesBackWhatIsInStockAndAddsWhatTheOrderLacks)
{
    const TId receipt =
        Post({.DocType = PW, .StockId = Goods, .CommisionId = Order, .Lines = {LineOf(Table, 6'000, 450'000)}});
    Issue(Goods, Table, 4'000);

    InNewCorrection("TADocPPWQ", receipt, [&](QWidget& window) {
        EXPECT_THAT(window.windowTitle().toStdString(),
                    testing::StartsWith("Document KOR PW - Korekta przyjęcia wyrobów gotowych ..."));
        // It may be made as small as 506 × 337, or as its form needs where that is more.
        EXPECT_EQ(window.minimumWidth(), 506);
        EXPECT_LT(window.minimumHeight(), 450);
        TakeLine(window, "Stół dębowy", "TAContentPKQ", {{"ECount", "-3"}});
        EXPECT_TRUE(RowStyle(window, "Stół dębowy", 4).Bold);
        TakeLine(window, "Stół dębowy", "TAContentPKQ", {{"ECount", "-2"}});
        AddOutput(window, 6'000, 6'000, {{"ECount", "1"}, {"EPrice", "50"}});
        EXPECT_EQ(TextOf(window, "ESum"), "-40,0000");
        Shot(window, "output_correction");
        ExpectRegistration(CorrectionDocType);
        Click(window, "BtnOk");
    });
    EXPECT_EQ(GetCommisionInfo(Order)->Done, 5'000);
    EXPECT_EQ(StockValueOf(Goods, Table), 500'000);
}
