#include "core/sql/sql.h"
#include "data/admin/messages.h"
#include "data/dictionaries/reason_codes.h"
#include "data/documents/document_header.h"
#include "entries/production.h"
#include "support/production.h"
#include "support/ui/printout.h"
#include "warehouse/document_test.h"

#include <QScopedValueRollback>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TStockType;

const QString Material = "00-01-01-M";

// An order whose card needs 2 M, issued to it from SUR at 13.0001.
class ProductionReturns : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        Item = AddItem({.Code = "M", .Name = "Blacha ocynkowana"});
        Product = AddItem({.Kind = TIndexKind::Product});
        AddCard(Product, {{.ItemId = Item, .Count = 2'000}});
        Order = AddOrder();
        Receive(StockOf(SUR), Item, 5'000, 130'001);
        IssueId = IssueForCard(Order, 2'000);
        Recipient = AddRecipient("jan", {TMessageKind::PO, TMessageKind::PB, TMessageKind::PWR});
    }

    TId AddOrder() const { return AddCommision({.ProductId = Product, .Count = 1'000}); }

    static TId PostFor(TId order, TDocType docType, TStockType stock, const TFlowItem& line)
    {
        return Post({.DocType = docType, .StockId = StockOf(stock), .CommisionId = order, .Lines = {line}});
    }

    TId IssueForCard(TId order, TQuantity count) const
    {
        const TFlowItem line = CardIssueLine(order, Item, count);
        return PostFor(order, TDocType::RW, SUR, line);
    }

    static void ChooseOrder(QWidget& window, TId order) { Type(window, "ECommision", GetCommisionNumber(order)); }

    static void Register(QWidget& window, TDocType series)
    {
        ExpectRegistration(series);
        Click(window, "BtnOk");
    }

    // Done and DoneWaste.
    std::pair<TQuantity, TQuantity> Card() const
    {
        const TId request = RequestOf(Order, Item);
        return {SelectValue<TQuantity>("select Done from commisionrequest where Id=%d", request),
                SelectValue<TQuantity>("select DoneWaste from commisionrequest where Id=%d", request)};
    }

    static QString HintOfRow(const QWidget& window, const QString& list, int row)
    {
        return Find<ListViewBase>(window, list).model()->index(row, 0).data(Qt::ToolTipRole).toString();
    }

    TId Item = 0;
    TId Product = 0;
    TId Order = 0;
    TId IssueId = 0;
    TId Recipient = 0;
};

} // namespace

TEST_F(ProductionReturns, AReturnComesBackAtTheIssuePriceAndLowersTheCard)
{
    InDocument("TADocZW", {TDocType::ZW, StockOf(SUR)}, [&](QWidget& window) {
        EXPECT_FALSE(IsShown(window, "BtnAdd"));
        ChooseOrder(window, Order);
        EXPECT_THAT(ListLines(window, "VOther"),
                    ElementsAre("00-01-01-M | Blacha ocynkowana | szt | 2,000 | 13,0001 | 26,0002"));
        EXPECT_EQ(HintOfRow(window, "VOther", 0), QString("00-01-01-M\nDo dyspozycji: 2,000 szt\nWedług karty"));
        TakeLine(window, Material, "TAContentZW", {{"ECount", "1"}});
        TakeLine(window, Material, "TAContentZW", {{"ECount", "0,75"}});
        EXPECT_THAT(ListCells(window, "Ilość"), ElementsAre("0,750"));
        Shot(window, "return_new");
        Register(window, TDocType::ZW);
        EXPECT_EQ(TextOf(window, "ESum"), "9,7501");
        EXPECT_FALSE(IsShown(window, "EDocument"));
    });
    EXPECT_THAT(Printed, ElementsAre("ZW/00001/SUR"));
    EXPECT_THAT(Card(), testing::Pair(1'250, 0));
    EXPECT_EQ(SelectValue<TQuantity>("select DisposedCount from flow where DocumentId=%d", IssueId), 1'250);
}

TEST_F(ProductionReturns, AnotherOrderEmptiesTheLinesAndASourceOnlyNarrowsTheAvailableOnes)
{
    const TId other = AddOrder();
    IssueForCard(other, 500);
    IssueForCard(other, 700);
    InDocument("TADocZW", {TDocType::ZWR, StockOf(SUR)}, [&](QWidget& window) {
        ChooseOrder(window, Order);
        TakeLine(window, Material, "TAContentZW", {});
        ChooseEntry(window, "ECommision", GetCommisionNumber(other));
        EXPECT_THAT(ListLines(window), IsEmpty());
        EXPECT_FALSE(IsEnabled(window, "BtnOk"));
        EXPECT_THAT(ListCells(window, "Ilość", "VOther"), ElementsAre("0,500", "0,700"));

        ChooseEntry(window, "EDocument", "RW/00003/SUR");
        FlushTimers();
        EXPECT_THAT(ListCells(window, "Ilość", "VOther"), ElementsAre("0,700"));

        ChooseEntry(window, "ECommision", GetCommisionNumber(Order));
        TakeLine(window, Material, "TAContentZW", {});
        Register(window, TDocType::ZWR);
    });
    EXPECT_THAT(Printed, ElementsAre("ZWR/00001/SUR"));
    EXPECT_THAT(Card(), testing::Pair(2'000, 0));
}

TEST_F(ProductionReturns, TheOrdersMenuSwitchesToTheClosedOnes)
{
    const TId open = AddOrder();
    PostFor(Order, TDocType::PW, WYG, LineOf(Product, 1'000, 10'000));
    const QScopedValueRollback restorePicker(PickCommision);
    PickCommision = [&](TId, const std::function<bool(const CommisionChoice&)>& accepts) {
        EXPECT_TRUE(accepts({.Closed = true}));
        EXPECT_FALSE(accepts({.Closed = false}));
        EXPECT_FALSE(accepts({.Closed = true, .AgentId = 1}));
        return std::optional(Order);
    };
    InDocument("TADocZW", {TDocType::ZW, StockOf(SUR)}, [&](QWidget& window) {
        EXPECT_THAT(EntriesOf(window, "ECommision"), ElementsAre(GetCommisionNumber(open)));
        ChooseMode(window, "ECommision", "&Zamknięte");
        EXPECT_THAT(EntriesOf(window, "ECommision"), ElementsAre(GetCommisionNumber(Order)));
        EXPECT_THAT(ListCells(window, "Ilość", "VOther"), ElementsAre("2,000"));
    });
}

TEST_F(ProductionReturns, WasteMayComeInFreeAndItsCodeStaysEditable)
{
    const TId cutting = WasteDictionary.Insert({.Code = "CIE", .Name = "Cięcie"}).value();
    const TId rust = WasteDictionary.Insert({.Code = "RDZ", .Name = "Rdza"}).value();
    const TId waste = InDocument("TADocZW", {TDocType::PO, StockOf(ODP)}, [&](QWidget& window) {
        ChooseOrder(window, Order);
        Type(window, "EWaste", "CIE");
        TakeLine(window, Material, "TAContentZW", {{"ECount", "0,5"}});
        EXPECT_EQ(TextOf(window, "ESum"), "6,5001");
        ExpectDialog("TAContentZW", [](QWidget& line) {
            Click(line, "BtnAcceptZero");
            Shot(line, "waste_line");
            Click(line, "BtnOk");
        });
        Click(window, "BtnEdit");
        EXPECT_EQ(TextOf(window, "ESum"), "0,0000");
        Shot(window, "waste_new");
        Register(window, TDocType::PO);
    });
    EXPECT_EQ(GetDocumentWaste(waste), cutting);
    EXPECT_THAT(Card(), testing::Pair(2'000, 500));
    EXPECT_EQ(StockValueOf(StockOf(ODP), Item), 0);
    EXPECT_TRUE(HasReceivedMessages(Recipient));

    InDocument("TADocZW", {TDocType::PO, StockOf(ODP), waste}, [&](QWidget& window) {
        EXPECT_EQ(TextOf(window, "EWaste"), "CIE");
        Type(window, "EWaste", "RDZ");
        Click(window, "BtnOk");
        Shot(window, "waste_registered");
    });
    EXPECT_EQ(GetDocumentWaste(waste), rust);
}

TEST_F(ProductionReturns, RejectsComeInFreeWithoutAMessageAndPrintAsAReturn)
{
    InDocument("TADocZW", {TDocType::PB, StockOf(BRA)}, [&](QWidget& window) {
        ChooseOrder(window, Order);
        TakeLine(window, Material, "TAContentZW", {{"ECount", "0,5"}});
        EXPECT_THAT(ListCells(window, "Cena"), ElementsAre("0,0000"));
        ExpectRegistration(TDocType::PB);
        const Printout printout = CatchPrintout([&] { Click(window, "BtnOk"); });
        EXPECT_TRUE(printout.Reads({"PB/00001/BRA"}));
        EXPECT_FALSE(printout.Text().contains("RW/00001/SUR"));
    });
    EXPECT_THAT(Card(), testing::Pair(1'500, 0));
    EXPECT_EQ(StockValueOf(StockOf(BRA), Item), 0);
    EXPECT_FALSE(HasReceivedMessages(Recipient));
}

TEST_F(ProductionReturns, AComplaintIsReceivedOnlyFromItsOwnWarehousesIssuesToOrdersWithoutAProduct)
{
    const TId repair = AddCommision({.Kind = TCommType::NonProduction});
    Receive(StockOf(REK), Item, 3'000, 50'000);
    PostFor(repair, TDocType::RW, SUR, LineOf(Item, 1'000));
    PostFor(repair, TDocType::RW, REK, LineOf(Item, 3'000));
    InDocument("TADocPWR", {TDocType::PWR, StockOf(REK)}, [&](QWidget& window) {
        EXPECT_THAT(EntriesOf(window, "ECommision"), ElementsAre(GetCommisionNumber(repair)));
        ChooseOrder(window, repair);
        EXPECT_THAT(ListCells(window, "Ilość", "VOther"), ElementsAre("3,000"));
        EXPECT_EQ(HintOfRow(window, "VOther", 0), QString("00-01-01-M\nDo dyspozycji:3,000 szt\nPoza kartą"));
        TakeLine(window, Material, "TAContentZW", {{"ECount", "2"}});
        Shot(window, "complaint");
        Register(window, TDocType::PWR);
    });
    EXPECT_THAT(Printed, ElementsAre("PWR/00001/REK"));
    EXPECT_EQ(StockValueOf(StockOf(REK), Item), 100'000);
    EXPECT_TRUE(HasReceivedMessages(Recipient));
}

TEST_F(ProductionReturns, ACorrectionUndoesWhatItsKindDidToTheCard)
{
    const struct {
        TDocType DocType;
        TStockType Stock;
        QString Caption;
        std::pair<TQuantity, TQuantity> CardAfter;
    } cases[] = {
        {TDocType::ZW, SUR, "Dokument KOR ZW - Korekta zwrotu wewnętrznego ...", {1'700, 0}},
        {TDocType::ZWR, SUR, "Dokument KOR ZWR - Korekta zwrotu wewnętrznego rozliczeniowego ...", {1'700, 0}},
        {TDocType::PO, ODP, "Dokument KOR PO - Korekta przyjęcia odpadów ...", {1'700, 300}},
        {TDocType::PB, BRA, "Dokument KOR PB - Korekta przyjęcia braków ...", {1'400, 300}},
    };
    for (const auto& kind : cases) {
        SCOPED_TRACE(kind.Caption.toStdString());
        const TId returned = PostFor(Order, kind.DocType, kind.Stock, Against(IssueId, 0, 400));
        InNewCorrection("TADocZWQ", returned, [&](QWidget& window) {
            EXPECT_EQ(window.windowTitle(), kind.Caption);
            TakeLine(window, Material, "TAContentPKQ", {{"ECount", "-0,1"}});
            Shot(window, "return_correction");
            Register(window, CorrectionDocType);
            EXPECT_THAT(ListCells(window, "Ilość"), ElementsAre("-0,100"));
        });
        EXPECT_EQ(Card(), kind.CardAfter);
    }
}

TEST_F(ProductionReturns, GoodsThatHaveLeftAgainCannotBeCorrected)
{
    const TId returned = PostFor(Order, TDocType::ZW, SUR, Against(IssueId, 0, 1'000));
    Issue(StockOf(SUR), Item, 3'500);
    InNewCorrection("TADocZWQ", returned, [&](QWidget& window) {
        TakeLine(window, Material, "TAContentPKQ", {});
        constexpr int CountColumn = 4;
        EXPECT_TRUE(RowStyle(window, Material, CountColumn).Italic);
    });
    Issue(StockOf(SUR), Item, 500);
    InNewCorrection("TADocZWQ", returned, [](QWidget& window) { EXPECT_THAT(ListLines(window, "VOther"), IsEmpty()); });
}

TEST_F(ProductionReturns, TheAvailableLinesAreTintedAndNeitherSortNorDrag)
{
    PostFor(Order, TDocType::RW, SUR, LineOf(Item, 300));
    InDocument("TADocZW", {TDocType::ZW, StockOf(SUR)}, [&](QWidget& window) {
        ChooseOrder(window, Order);
        const auto& other = Find<ListViewBase>(window, "VOther");
        EXPECT_EQ(other.palette().color(QPalette::Base), QColor(192, 220, 192));

        ClickTitle(window, "Ilość", "VOther");
        EXPECT_THAT(ListCells(window, "Ilość", "VOther"), ElementsAre("2,000", "0,300"));

        FocusRow(window, "0,300", "VOther");
        EXPECT_THROW(DragRows(window, "VOther", "VList"), std::runtime_error);
        EXPECT_THAT(ListLines(window), IsEmpty());
    });
}
