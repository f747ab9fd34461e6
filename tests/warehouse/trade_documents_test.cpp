#include "document_test.h"

#include "core/dates.h"
#include "data/admin/state.h"
#include "data/documents/document_header.h"
#include "data/items/batches.h"
#include "entries/analyses.h"
#include "entries/warehouse.h"
#include "support/orders.h"
#include "support/ui/rights.h"

#include <QScopedValueRollback>

namespace {

using enum TDocType;

const QString Bolt = "03-01-01-T";

class TradeDocuments : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        Han = StockOf(TStockType::HAN);
        T = AddItem({.Kind = TIndexKind::Goods, .Code = "T", .Name = "Śruba M8"});
    }

    TId TypeReceipt(const QString& count, const QString& price, const QString& sum)
    {
        return InDocument("TADocPZ", {PZ, Han}, [&](QWidget& window) {
            EXPECT_FALSE(IsEnabled(window, "BtnAdd"));
            ChooseEntry(window, "ESupplier", "D");
            AddLine(window, "TAContentPZ", {{"EItem", Bolt}, {"ECount", count}, {"EPrice", price}}, "line_pz");
            ExpectRegistration(PZ);
            Click(window, "BtnOk");
            EXPECT_EQ(TextOf(window, "ESum"), sum);
        });
    }

    TId Han = 0;
    TId T = 0;
};

TEST_F(TradeDocuments, GoodsAreReceivedIssuedAndCorrectedAsANewUserWouldDoIt)
{
    AddAgent("D");
    AddAgent("K");
    const TId first = TypeReceipt("10", "12,34", "123,4000");
    const TId second = TypeReceipt("5", "13,5", "67,5000");

    const TId issue = InDocument("TADocWZ", {WZ, Han}, [&](QWidget& window) {
        ChooseEntry(window, "EReceiver", "K");
        AddLine(window, "TAContentWZ", {{"EItem", Bolt}, {"ECount", "12,5"}}, "line_wz");
        EXPECT_EQ(ListCells(window, "Cena"), Lines{""});
        ExpectRegistration(WZ);
        Click(window, "BtnOk");
        EXPECT_EQ(ListCells(window, "Wartość"), (Lines{"123,4000", "33,7500"}));
        EXPECT_EQ(TextOf(window, "ESum"), "157,1500");
        EXPECT_EQ(TextOf(window, "ENumber"), "00001");
        EXPECT_FALSE(IsShown(window, "BtnAdd") || IsShown(window, "VOther") || IsEnabled(window, "BtnOk"));
        Shot(window, "wz_registered");
    });
    EXPECT_EQ(StockCountOf(Han, T), 2'500);
    EXPECT_EQ(StockValueOf(Han, T), 337'500);

    const TId refused = InDocument("TADocWZ", {WZ, Han}, [&](QWidget& window) {
        ChooseEntry(window, "EReceiver", "K");
        AddLine(window, "TAContentWZ", {{"EItem", Bolt}, {"ECount", "3"}});
        EXPECT_TRUE(RowStyle(window, "Śruba M8", 4).Italic);
        ExpectRegistration(WZ);
        ExpectMessage("z powodu braku w magazynie");
        Click(window, "BtnOk");
        EXPECT_EQ(ListCells(window, "Ilość"), Lines{"3,000"});
    });
    EXPECT_EQ(refused, 0);

    const TId correction = InNewCorrection("TADocWZQ", issue, [&](QWidget& window) {
        EXPECT_EQ(TextOf(window, "EDocument"), "WZ/00001/HAN");
        TakeLine(window, "12,3400", "TAContentWZZQ", {{"ECount", "-2"}}, "line_wzzq");
        EXPECT_TRUE(RowStyle(window, "12,3400", 0, "VOther").Bold);
        Shot(window, "wz_correction");
        ExpectRegistration(CorrectionDocType);
        Click(window, "BtnOk");
        EXPECT_EQ(TextOf(window, "ESum"), "-24,6800");
    });
    EXPECT_EQ(StockCountOf(Han, T), 4'500);
    EXPECT_EQ(StockValueOf(Han, T), 584'300);
    EXPECT_EQ(Printed, (QStringList{"PZ/00001/HAN", "PZ/00002/HAN", "WZ/00001/HAN", "KOR/00001/HAN"}));

    for (const auto& [id, name, sum] : {std::tuple{first, "TADocPZ", "123,4000"},
                                        {second, "TADocPZ", "67,5000"},
                                        {issue, "TADocWZ", "157,1500"},
                                        {correction, "TADocWZQ", "-24,6800"}}) {
        ExpectDialog(name, [&, id, sum](QWidget& window) {
            EXPECT_EQ(TextOf(window, "ESum"), sum);
            Press(window, Qt::Key_F9);
            EXPECT_EQ(Printed.last(), GetDocumentNumber(id));
            Press(window, Qt::Key_Escape);
        });
        EXPECT_TRUE(OpenDocument(id));
    }
}

TEST_F(TradeDocuments, AForeignReceiptFromAnOrderIsConvertedInvoicedAndServesReservations)
{
    const TId euro = AddValut("EUR");
    const TId supplier = AddAgent("BERLIN");
    Execute("update agent set CountryId=1, Days=14 where Id=%d", supplier);
    const TId order = AddExOrder(supplier, {{T, 10'000, 25'050}});
    Execute("update exordercard set ValutId=%d", euro);
    const TId waiting = AddOrder(AddAgent("K"), {{T, 4'000}});
    AddReservation({.OrderId = waiting, .ExOrderId = order, .VocabularyId = T, .Count = 4'000});
    TDatabaseIdArray watched;
    const QScopedValueRollback<Entry<void(TId)>> watch(WatchNeedItem, [&](TId id) { watched.push_back(id); });

    const TId id = InDocument("TADocPZ", {.DocType = PZ, .AgentId = supplier}, [&](QWidget& window) {
        EXPECT_TRUE(Find<QLineEdit>(window, "ESupplier").isReadOnly());
        ChooseEntry(window, "EStock", "HAN");
        ChooseEntry(window, "EOrder", "000001-DOS");
        EXPECT_EQ(TextOf(window, "EValut"), "EUR");
        Type(window, "ERate", "4,3");
        TakeLine(window, "Śruba M8", "TAContentPZ", {{"ECount", "6"}});
        for (const char* fixed : {"EStock", "EOrder", "EValut"})
            EXPECT_TRUE(Find<QLineEdit>(window, fixed).isReadOnly()) << fixed;
        EXPECT_FALSE(IsEnabled(window, "BtnOk"));
        Type(window, "EExtention", "R-17/26");
        Shot(window, "pz_new");
        ExpectMessage("15,0300 EUR", MsgButton::Yes);
        ExpectDialog("TAChangeDocNumber", [](QWidget& dialog) { Click(dialog, "BtnOk"); });
        ExpectMessage("000001-ZAM");
        Click(window, "BtnOk");
        EXPECT_EQ(ListCells(window, "Cena"), Lines{"10,7715"});
        EXPECT_EQ(TextOf(window, "CUnit"), "PLN");
    });

    EXPECT_EQ(Rows("select Valut,Reprice from documentvalut where DocumentId=%d", id), QStringList{"EUR|4300000"});
    EXPECT_EQ(Rows("select Done from exorderrequest"), QStringList{"6000"});
    EXPECT_EQ(Rows("select Number,Code,Recount,PayDate-GetDate,Count,Price,VatId from ueinvoice join ueinvoicecontent"),
              QStringList{"1|R-17/26|4300000|14|6000|25100|1"});
    EXPECT_EQ(watched, TDatabaseIdArray{T});
}

TEST_F(TradeDocuments, ARegisteredReceiptChangesOnlyItsDateDescriptionAndSuppliersNumber)
{
    const TId id = Receive(Han, T, 1'000, 10'000);
    InDocument("TADocPZ", {PZ, Han, id}, [&](QWidget& window) {
        Type(window, "EDocDate", "2026-03-11");
        EXPECT_FALSE(IsValid(window, "EDocDate") || IsEnabled(window, "BtnOk"));
        Type(window, "EDocDate", "2026-03-02");
        Type(window, "EInfo", "Kurierem");
        Type(window, "EExtention", "FV 7");
        Click(window, "BtnOk");
    });
    const DocumentHeader header = GetDocumentHeader(id).value();
    EXPECT_EQ(std::tie(header.DocDate, header.Info, header.Extention),
              std::tuple(ToDay(2026, 3, 2), "Kurierem", "FV 7"));
}

TEST_F(TradeDocuments, AnIssueTakesNoMoreFromAnOrderThanItLacksAndAnotherReceiverDropsTheOrder)
{
    Receive(Han, T, 10'000, 10'000);
    AddAgent("INNY");
    AddOrder(AddAgent("K"), {{T, 4'000, 50'000}});
    InDocument("TADocWZ", {WZ, Han}, [&](QWidget& window) {
        ChooseEntry(window, "EReceiver", "K");
        ChooseEntry(window, "EOrder", "000001-ZAM");
        ChooseEntry(window, "EReceiver", "INNY");
        EXPECT_EQ(TextOf(window, "EOrder"), "");
        EXPECT_EQ(ListLines(window, "VOther"), Lines{});

        ChooseEntry(window, "EReceiver", "K");
        ChooseEntry(window, "EOrder", "000001-ZAM");
        TakeLine(window, "Śruba M8", "TAContentWZ", {{"ECount", "1"}});
        ExpectDialog("TAContentWZ", [](QWidget& line) {
            Type(line, "ECount", "5");
            EXPECT_FALSE(IsEnabled(line, "BtnOk"));
            Type(line, "ECount", "4");
            Click(line, "BtnOk");
        });
        DoubleClickRow(window, "Śruba M8", "VOther");
        EXPECT_EQ(ListCells(window, "Ilość"), Lines{"4,000"});
        ExpectRegistration(WZ);
        Click(window, "BtnOk");
    });
    EXPECT_EQ(Rows("select Done,Closed from orderrequest join ordercard"), QStringList{"4000|1"});
}

TEST_F(TradeDocuments, ReturnsGoAgainstTheChosenDocumentAndCanBeCorrected)
{
    Receive(Han, T, 10'000, 100'000);
    Receive(Han, T, 5'000, 120'000);
    Issue(Han, T, 4'000);

    const TId toSupplier = InDocument("TADocWZZ", {WZZ, Han}, [&](QWidget& window) {
        ChooseEntry(window, "ESupplier", "DOST");
        EXPECT_EQ(ListCells(window, "Ilość", "VOther"), (Lines{"10,000", "5,000"}));
        ChooseEntry(window, "EDocument", "PZ/00002/HAN");
        FlushTimers();
        EXPECT_EQ(ListCells(window, "Ilość", "VOther"), Lines{"5,000"});
        TakeLine(window, "Śruba M8", "TAContentPKQ", {{"ECount", "3"}}, "line_pkq");
        Shot(window, "wzz_new");
        ExpectRegistration(WZZ);
        Click(window, "BtnOk");
    });
    const TId fromReceiver = InDocument("TADocPZZ", {PZZ, Han}, [&](QWidget& window) {
        ChooseEntry(window, "EReceiver", "ODB");
        TakeLine(window, "Śruba M8", "TAContentZW", {});
        Shot(window, "pzz_new");
        ExpectRegistration(PZZ);
        Click(window, "BtnOk");
    });
    EXPECT_EQ(StockValueOf(Han, T), 1'240'000);

    for (const auto& [id, name, dialog] :
         {std::tuple{toSupplier, "TADocWZZQ", "TAContentWZZQ"}, {fromReceiver, "TADocPZZQ", "TAContentPKQ"}}) {
        InNewCorrection(name, id, [dialog, name](QWidget& window) {
            EXPECT_FALSE(IsShown(window, "BtnAdd"));
            TakeLine(window, "Śruba M8", dialog, {{"ECount", "0"}});
            EXPECT_FALSE(IsEnabled(window, "BtnOk"));
            ExpectLine(dialog, {{"ECount", "-1"}});
            Press(window, Qt::Key_Space);
            Shot(window, name);
            ExpectRegistration(CorrectionDocType);
            Click(window, "BtnOk");
        });
    }
    EXPECT_EQ(StockValueOf(Han, T), 1'260'000);
}

TEST_F(TradeDocuments, APriceIsCorrectedEvenWhenTheGoodsAreGone)
{
    TFlowItem line = LineOf(T, 10'000, 100'000);
    line.PartId = OrThrow(InsertPart({.VocabularyId = T, .Code = "P1"}));
    const TId receipt = Receive(Han, {line});
    Issue(Han, T, 8'000);
    InNewCorrection("TADocPZQ", receipt, [&](QWidget& window) {
        TakeLine(window, "Śruba M8", "TAContentPKQ", {});
        EXPECT_TRUE(RowStyle(window, "-10,000", 4).Italic);
        ExpectLine("TAContentPZ", {{"EPrice", "11"}});
        Click(window, "BtnAdd");
        EXPECT_FALSE(RowStyle(window, "-10,000", 4).Italic);
        Shot(window, "pz_correction");
        ExpectRegistration(CorrectionDocType);
        Click(window, "BtnOk");
        EXPECT_EQ(TextOf(window, "ESum"), "10,0000");
    });
    EXPECT_EQ(StockValueOf(Han, T), 220'000);
    EXPECT_EQ(Rows("select Count from flow where PartId=%d and Count>0", line.PartId).size(), 2);
}

TEST_F(TradeDocuments, AReceiptLineNeedsAPriceUnlessZeroIsAcceptedOrTheRecordPriceRules)
{
    const TId shelf = AddItem({.Kind = TIndexKind::Location, .Code = "R1", .Name = "Regał 1", .Unit = ""});
    TDatabaseIdArray watched;
    const QScopedValueRollback<Entry<void(TId)>> watch(WatchNeedItem, [&](TId id) { watched.push_back(id); });
    InDocument("TADocPK", {PK, Han}, [&](QWidget& window) {
        ExpectDialog("TAContentPZ", [](QWidget& line) {
            Type(line, "EItem", Bolt);
            Type(line, "ECount", "2");
            Type(line, "ELocalization", "08-01-01-R1");
            EXPECT_FALSE(IsEnabled(line, "BtnOk"));
            Click(line, "BtnAcceptZero");
            Click(line, "BtnOk");
        });
        ExpectDialog("TAContentPZ", [](QWidget&) {});
        Press(window, Qt::Key_Insert);
        Shot(window, "pk_new");
        ExpectRegistration(PK);
        Press(window, Qt::Key_Return);
    });
    EXPECT_EQ(Rows("select Count from detail where VocabularyId=%d", shelf), QStringList{"2000"});
    // Production orders may be waiting for what a PK has brought in, as for a PZ.
    EXPECT_EQ(watched, TDatabaseIdArray{T});

    SetValuation(TIndexKind::RawMaterial, TValuation::RegisteredPrice);
    AddItem({.Code = "M", .Price = 75'000});
    InDocument("TADocPK", {PK, StockOf(TStockType::SUR)}, [&](QWidget& window) {
        ExpectDialog("TAContentPZ", [](QWidget& line) {
            Type(line, "EItem", "00-01-01-M");
            EXPECT_EQ(TextOf(line, "EPrice"), "7,5000");
            EXPECT_TRUE(Find<QLineEdit>(line, "EPrice").isReadOnly());
        });
        Click(window, "BtnAdd");
    });
}

TEST_F(TradeDocuments, AnIssueIsTakenFromThePortionThatIsPointedAt)
{
    Receive(Han, T, 10'000, 100'000);
    Receive(Han, T, 5'000, 120'000);
    InDocument("TADocWZ", {.DocType = WZ, .StockId = Han, .AgentId = TestReceiver()}, [&](QWidget& window) {
        ExpectDialog("TAContentWZ", [](QWidget& line) {
            Type(line, "EItem", Bolt);
            Type(line, "ECount", "2");
            ExpectDialog("TAIndexContent", [](QWidget& picker) {
                FocusRow(picker, "PZ/00002/HAN");
                Press(picker, Qt::Key_Return);
            });
            Click(line, "EPortionBtn");
            EXPECT_EQ(TextOf(line, "EMaxCount"), "5,000");
            Shot(line, "line_wz_portion");
            Click(line, "BtnOk");
        });
        ExpectDialog("TAContentWZ", [](QWidget&) {});
        Click(window, "BtnAdd");
        ExpectRegistration(WZ);
        Click(window, "BtnOk");
        EXPECT_EQ(TextOf(window, "ESum"), "24,0000");
    });
}

TEST_F(TradeDocuments, WhoeverInvoicesMayIssueInHisOwnWarehousesButNotReceive)
{
    const TId services = StockOf(TStockType::USL);
    const TId receiver = TestReceiver();
    AddItem({.Kind = TIndexKind::OwnService, .Code = "U", .Price = 500'000});
    LogInWith(TRight::Invoicing, {{TAreaKind::Warehouse, services}});

    ExpectRightsRefusal();
    EXPECT_FALSE(DocumentKinds[PZ].Open({PZ, Han}));
    InDocument("TADocWZ", {.DocType = WZ, .StockId = Han, .AgentId = receiver}, [&](QWidget& window) {
        AddLine(window, "TAContentWZ", {{"EItem", Bolt}, {"ECount", "1"}});
        ExpectRightsRefusal();
        Click(window, "BtnOk");
    });
    InDocument("TADocSU", {.DocType = SU, .StockId = services, .AgentId = receiver}, [&](QWidget& window) {
        AddLine(window, "TAContentWZ", {{"EItem", "07-01-01-U"}, {"ECount", "2"}}, "line_su");
        Shot(window, "su_new");
        ExpectRegistration(SU);
        Click(window, "BtnOk");
    });
    EXPECT_EQ(Printed, QStringList{"SU/00001/USL"});
}

} // namespace
