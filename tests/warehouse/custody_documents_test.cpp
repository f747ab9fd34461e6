#include "document_test.h"

#include "data/admin/messages.h"
#include "data/documents/document_header.h"

namespace {

using enum TDocType;

const QString DrillCode = "04-01-01-W";

// Ten drills at 12.3456 lie in the tool warehouse.
class CustodyDocuments : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        Nar = StockOf(TStockType::NAR);
        Drill = AddItem({.Kind = TIndexKind::Tool, .Code = "W", .Name = "Wiertło 8 mm"});
        Nowak = AddEmployee("NOWAK");
        Receive(Nar, Drill, 10'000, 123'456);
    }

    TId HandOut(TDocType docType, TQuantity count, TId agentId = 0)
    {
        return Post({.DocType = docType,
                     .StockId = Nar,
                     .AgentId = agentId,
                     .EmployerId = docType == MW ? 0 : Nowak,
                     .Lines = {LineOf(Drill, count)}});
    }

    static void Register(QWidget& window, TDocType series)
    {
        ExpectRegistration(series);
        Click(window, "BtnOk");
    }

    TId Nar = 0;
    TId Drill = 0;
    TId Nowak = 0;
};

TEST_F(CustodyDocuments, ToolsAreIssuedOnlyToAnEmployeeAndOnlyFromStock)
{
    const TId issue = InDocument("TADocRWN", {RWN, Nar}, [&](QWidget& window) {
        AddLine(window, "TAContentWZ", {{"EItem", DrillCode}, {"ECount", "6"}});
        AddLine(window, "TAContentWZ", {{"EItem", DrillCode}, {"ECount", "6,5"}});
        EXPECT_FALSE(RowStyle(window, "6,000", 4).Italic);
        EXPECT_TRUE(RowStyle(window, "6,500", 4).Italic);
        EXPECT_EQ(TextOf(window, "ESum"), "");
        Shot(window, "rwn");
        Click(window, "BtnDelete");

        ExpectRegistration(RWN);
        ExpectMessage("Pracownik został skasowany");
        Click(window, "BtnOk");
        ChooseEntry(window, "EEmployer", "NOWAK");
        Register(window, RWN);
        EXPECT_EQ(TextOf(window, "ESum"), "74,0736");
    });
    EXPECT_EQ(GetDocumentEmployer(issue), Nowak);
    EXPECT_EQ(Printed, QStringList{"RWN/00001/NAR"});
}

TEST_F(CustodyDocuments, AStockOfMillionsIsNotMistakenForAShortage)
{
    Receive(Nar, Drill, 3'000'000'000, 100);
    InDocument("TADocRWN", {RWN, Nar}, [](QWidget& window) {
        AddLine(window, "TAContentWZ", {{"EItem", DrillCode}, {"ECount", "20"}});
        EXPECT_FALSE(RowStyle(window, "20,000", 4).Italic);
    });
}

TEST_F(CustodyDocuments, AnEmployeeReturnsOnlyHisOwnToolsAndAnotherEmployeeEmptiesTheLines)
{
    AddEmployee("WILK");
    HandOut(RWN, 4'000);
    HandOut(RWN, 1'000);
    const TId id = InDocument("TADocZWN", {ZWN, Nar}, [&](QWidget& window) {
        ChooseEntry(window, "EEmployer", "NOWAK");
        TakeLine(window, "4,000", "TAContentZW", {});
        ChooseEntry(window, "EEmployer", "WILK");
        EXPECT_EQ(ListLines(window), Lines{});
        EXPECT_EQ(ListLines(window, "VOther"), Lines{});
        EXPECT_FALSE(IsEnabled(window, "BtnOk"));

        ChooseEntry(window, "EEmployer", "NOWAK");
        EXPECT_EQ(ListCells(window, "Ilość", "VOther"), (Lines{"4,000", "1,000"}));
        EXPECT_EQ(Find<ListViewBase>(window, "VOther").palette().color(QPalette::Base), QColor(192, 220, 192));
        ClickTitle(window, "Ilość", "VOther");
        EXPECT_EQ(ListCells(window, "Ilość", "VOther"), (Lines{"4,000", "1,000"}));
        EXPECT_THROW(DragRows(window, "VOther", "VList"), std::runtime_error);

        ChooseEntry(window, "EDocument", "RWN/00001/NAR");
        FlushTimers();
        EXPECT_EQ(ListCells(window, "Ilość", "VOther"), Lines{"4,000"});
        TakeLine(window, "4,000", "TAContentZW", {{"ECount", "3"}});
        Shot(window, "zwn");
        Register(window, ZWN);
        EXPECT_EQ(TextOf(window, "ESum"), "37,0368");
    });
    EXPECT_EQ(GetDocumentEmployer(id), Nowak);
    EXPECT_EQ(StockCountOf(Nar, Drill), 8'000);
}

TEST_F(CustodyDocuments, ACorrectionOfAnIssueTakesBackAndHandsOutMore)
{
    for (const auto& [docType, name] : {std::pair{RWN, "TADocRWNQ"}, {MW, "TADocMWQ"}, {PZL, "TADocPZLQ"}}) {
        SCOPED_TRACE(name);
        const TQuantity before = StockCountOf(Nar, Drill);
        const TId correction = InNewCorrection(name, HandOut(docType, 2'000), [&, name](QWidget& window) {
            TakeLine(window, "2,000", "TAContentWZZQ", {{"ECount", "-1,5"}});
            AddLine(window, "TAContentWZ", {{"EItem", DrillCode}, {"ECount", "0,5"}});
            EXPECT_EQ(ListCells(window, "Wartość"), (Lines{"-18,5184", ""}));
            Shot(window, name);
            Register(window, CorrectionDocType);
            EXPECT_EQ(TextOf(window, "ESum"), "-12,3456");
        });
        EXPECT_EQ(StockCountOf(Nar, Drill), before - 1'000);
        EXPECT_EQ(GetDocumentEmployer(correction), docType == MW ? 0 : Nowak);
    }
}

// A correction that only hands out more has reduced nothing yet, which is a sum of naught, not one to come. The
// corrected lines print their figures in the fixed-pitch font, and their codes as the list's text.
TEST_F(CustodyDocuments, ACorrectionOfAddedIssuesAloneSumsToNaught)
{
    for (const auto& [docType, name] : {std::pair{MW, "TADocMWQ"}, {PZL, "TADocPZLQ"}}) {
        SCOPED_TRACE(name);
        InNewCorrection(name, HandOut(docType, 2'000), [](QWidget& window) {
            EXPECT_EQ(TextOf(window, "ESum"), "0,0000");
            AddLine(window, "TAContentWZ", {{"EItem", DrillCode}, {"ECount", "0,5"}});
            EXPECT_EQ(TextOf(window, "ESum"), "0,0000");
            EXPECT_FALSE(RowStyle(window, "2,000", 0, "VOther").FixedPitch);
            for (const int figure : {3, 4, 5})
                EXPECT_TRUE(RowStyle(window, "2,000", figure, "VOther").FixedPitch) << figure;
        });
    }
}

TEST_F(CustodyDocuments, AToolReturnCanBeReducedUntilItsToolsAreIssuedAgain)
{
    const TId issue = HandOut(RWN, 10'000);
    const TId back = Post({.DocType = ZWN, .StockId = Nar, .EmployerId = Nowak, .Lines = {Against(issue, 0, 3'000)}});
    InNewCorrection("TADocZWNQ", back, [&](QWidget& window) {
        TakeLine(window, "3,000", "TAContentPKQ", {{"ECount", "-1"}});
        Shot(window, "zwnq");
        Register(window, CorrectionDocType);
    });
    EXPECT_EQ(StockCountOf(Nar, Drill), 2'000);

    HandOut(RWN, 2'000);
    InNewCorrection("TADocZWNQ", back, [](QWidget& window) { EXPECT_EQ(ListLines(window, "VOther"), Lines{}); });
}

TEST_F(CustodyDocuments, ThePersonOfAnMwOrPzlIsOptionalAndCanBeChangedLater)
{
    const TId contractor = AddAgent("HARTOWNIA");
    const TId watcher = AddRecipient("ewa", TMessageKind::MW);
    for (const auto& [docType, name, edit, code, person, read] :
         {std::tuple{PZL, "TADocPZL", "EEmployer", "NOWAK", Nowak, &GetDocumentEmployer},
          {MW, "TADocMW", "ESupplier", "HARTOWNIA", contractor, &GetDocumentAgent}}) {
        SCOPED_TRACE(name);
        const TId id = InDocument(name, {docType, Nar}, [&](QWidget& window) {
            AddLine(window, "TAContentWZ", {{"EItem", DrillCode}, {"ECount", "2"}});
            Register(window, docType);
            ChooseEntry(window, edit, code);
            Click(window, "BtnOk");
            Shot(window, name);
        });
        EXPECT_EQ(read(id), person);
        EXPECT_EQ(HasReceivedMessages(watcher), docType == MW);

        InDocument(name, {docType, Nar, id}, [&](QWidget& window) {
            EXPECT_EQ(TextOf(window, edit), code);
            Type(window, edit, "");
            Click(window, "BtnOk");
        });
        EXPECT_EQ(read(id), 0);
    }
}

TEST_F(CustodyDocuments, AnMpTakesBackAgainstOneMwAndShowsItsContractor)
{
    const TId issue = HandOut(MW, 6'000, AddAgent("HARTOWNIA"));
    HandOut(MW, 1'000);
    const TId id = InDocument("TADocMP", {MP}, [&](QWidget& window) {
        ChooseEntry(window, "EStock", "NAR");
        EXPECT_EQ(ListCells(window, "Ilość", "VOther"), (Lines{"6,000", "1,000"}));
        ChooseEntry(window, "EDocument", "MW/00002/NAR");
        TakeLine(window, "1,000", "TAContentZW", {});
        ChooseEntry(window, "EDocument", "MW/00001/NAR");
        EXPECT_EQ(ListLines(window), Lines{});
        EXPECT_EQ(TextOf(window, "ESupplier"), "HARTOWNIA");
        TakeLine(window, "6,000", "TAContentZW", {{"ECount", "4"}});
        Shot(window, "mp");
        Register(window, MP);
        EXPECT_EQ(TextOf(window, "ESum"), "49,3824");
    });
    EXPECT_EQ(GetDocumentReference(id), issue);

    InDocument("TADocMP", {MP, Nar, id}, [](QWidget& window) {
        EXPECT_EQ(TextOf(window, "EDocument"), "MW/00001/NAR");
        EXPECT_EQ(TextOf(window, "ESupplier"), "HARTOWNIA");
        Shot(window, "mp_registered");
    });
}

TEST_F(CustodyDocuments, ACorrectionOfAnMpOnlyReducesAndMarksWhatIsNoLongerInStock)
{
    const TId issue = HandOut(MW, 10'000);
    const TId back = Post({.DocType = MP, .StockId = Nar, .ReferenceId = issue, .Lines = {Against(issue, 0, 4'000)}});
    HandOut(PZL, 2'500);
    InNewCorrection("TADocMPQ", back, [&](QWidget& window) {
        EXPECT_FALSE(IsShown(window, "BtnAdd"));
        TakeLine(window, "4,000", "TAContentPKQ", {});
        EXPECT_TRUE(RowStyle(window, "-4,000", 4).Italic);
        Shot(window, "mpq");
        TakeLine(window, "4,000", "TAContentPKQ", {{"ECount", "-1,5"}});
        Register(window, CorrectionDocType);
        EXPECT_EQ(TextOf(window, "ESum"), "-18,5184");
    });
    EXPECT_EQ(StockCountOf(Nar, Drill), 0);
}

} // namespace
