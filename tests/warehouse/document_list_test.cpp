#include "data/documents/document_header.h"
#include "document_test.h"
#include "entries/analyses.h"
#include "entries/menu.h"
#include "masterdata/stock/item_history.h"
#include "support/production.h"
#include "support/ui/printout.h"
#include "support/ui/rights.h"
#include "warehouse/printouts/document_printouts.h"

#include <QScopedValueRollback>

namespace {

using enum TDocType;

class DocumentLists : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        BindDocumentPrintouts();
        Han = StockOf(TStockType::HAN);
        T = AddItem({.Kind = TIndexKind::Goods, .Code = "T", .Name = "Śruba M8"});
        First = Receive(Han, T, 10'000, 123'400);
        Receive(Han, T, 5'000, 135'000);
        Sale = Issue(Han, T, 12'500);
        Correct(Sale, {Against(Sale, 0, -2'000)});
    }

    static QWidget& Open(TMenuItem item, const QString& name)
    {
        MenuOpeners.at(item)();
        FlushTimers();
        return ShownWindow(name);
    }

    static void Filter(QWidget& window, const QString& edit, const QString& text)
    {
        Type(window, edit, text);
        FlushTimers();
    }

    TId Han = 0;
    TId T = 0;
    TId First = 0;
    TId Sale = 0;
};

TEST_F(DocumentLists, EachDocumentIsListedAndOpensAndPrintsFromTheList)
{
    OrThrow(UpdateDocumentExtention({First, GetDocumentHeader(First)->DocDate, "Pierwsza dostawa"}, "FV 17/2026"));
    QWidget& list = Open(TMenuItem::StockDocs, "TAStockDocs");
    Shot(list, "document_list");
    EXPECT_EQ(ListLines(list),
              (Lines{"PZ/00001/HAN | 2026-03-10 | 2026-03-10 | 123,4000 |  | FV 17/2026 | DOST | Pierwsza dostawa",
                     "PZ/00002/HAN | 2026-03-10 | 2026-03-10 | 67,5000 |  |  | DOST | ",
                     "WZ/00001/HAN | 2026-03-10 | 2026-03-10 | 157,1500 |  |  | ODB | ",
                     "KOR/00001/HAN | 2026-03-10 | 2026-03-10 | -24,6800 |  | WZ/00001/HAN |  | "}));

    for (const auto& [number, name, sum] :
         {std::tuple<QString, QString, QString>{"PZ/00001/HAN", "TADocPZ", "123,4000"},
          {"PZ/00002/HAN", "TADocPZ", "67,5000"},
          {"WZ/00001/HAN", "TADocWZ", "157,1500"},
          {"KOR/00001/HAN", "TADocWZQ", "-24,6800"}}) {
        FocusRow(list, sum);
        EXPECT_EQ(IsEnabled(list, "BtnCorrect"), !number.startsWith("KOR"));
        ExpectDialog(name, [sum](QWidget& window) { EXPECT_EQ(TextOf(window, "ESum"), sum); });
        Press(list, name == "TADocPZ" ? Qt::Key_Space : Qt::Key_Return);
        EXPECT_TRUE(CatchPrintout([&] { Press(list, Qt::Key_F9); }).Reads({"Dokument: " + number, "Razem: " + sum}));
    }

    ExpectDialog("TAIndexHistory", [](QWidget& history) {
        EXPECT_EQ(ListCells(history, "Stan {szt}").back(), "4,500");
        EXPECT_EQ(ListCells(history, "Stan {PLN}").back(), "58,4300");
    });
    ExecuteIndexHistory(Han, T);
}

TEST_F(DocumentLists, FiltersNarrowTheListAndEmptyOnesMeanAll)
{
    const TId sur = StockOf(TStockType::SUR);
    Execute("update document set RegDate=RegDate-30 where Id=%d", First);
    for (const TDocType kind : {BZ, BO})
        Execute("insert into document (StockId,DocType,Number,RegDate) select %d,%d,1,max(RegDate) from document", sur,
                kind);
    QWidget& list = Open(TMenuItem::StockDocs, "TAStockDocs");
    EXPECT_EQ(ListCells(list, "Dokument"), (Lines{"PZ/00002/HAN", "WZ/00001/HAN", "KOR/00001/HAN", "BO/00001/SUR"}));
    FocusRow(list, "BO/00001/SUR");
    EXPECT_FALSE(IsEnabled(list, "BtnCorrect"));

    Filter(list, "EStock", "HAN");
    Filter(list, "EFrom", "");
    EXPECT_EQ(ListCells(list, "Dokument"), (Lines{"PZ/00001/HAN", "PZ/00002/HAN", "WZ/00001/HAN", "KOR/00001/HAN"}));
    ChooseEntry(list, "EDocType", "WZ");
    FlushTimers();
    EXPECT_EQ(ListCells(list, "Dokument"), (Lines{"WZ/00001/HAN", "KOR/00001/HAN"}));
}

TEST_F(DocumentLists, ADocumentIsStartedOnlyWhereItsKindIsAllowed)
{
    int checks = 0;
    const QScopedValueRollback watch(CheckNeedWatch, Entry<void()>([&] { ++checks; }));
    for (const TDocType kind : {PZ, SU, MMPlus})
        DocumentKinds[kind].Open = [this](const DocumentRequest& request) {
            return Receive(request.StockId, T, 1'000, 10'000);
        };
    DocumentKinds[PZ].Correct = [](TId id, bool isNew) { return isNew ? Correct(id, {Against(id, 0, -500)}) : id; };
    QWidget& list = Open(TMenuItem::StockDocs, "TAStockDocs");
    ChooseEntry(list, "EDocType", "PZ");
    EXPECT_FALSE(IsEnabled(list, "BtnAdd"));
    ChooseEntry(list, "EStock", "HAN");
    for (const QString kind : {"SU", "MM+", "PZ"}) {
        ChooseEntry(list, "EDocType", kind);
        EXPECT_EQ(IsEnabled(list, "BtnAdd"), kind == "PZ");
    }

    Press(list, Qt::Key_Insert);
    EXPECT_TRUE(FocusedLine(list).starts_with("PZ/00003/HAN"));
    EXPECT_EQ(checks, 1);
    Press(list, Qt::CTRL | Qt::Key_Insert);
    EXPECT_TRUE(FocusedLine(list).starts_with("KOR/00002/HAN"));
}

TEST_F(DocumentLists, AGroupSumsWhatItsTickedDocumentsStillAmountTo)
{
    // The stock is now 2.5 at 13.50, and then the 2 at 12.34 that came back.
    const TId second = Issue(Han, T, 1'000);
    Correct(second, {LineOf(T, 500)});
    Post({.DocType = PZZ, .StockId = Han, .AgentId = TestReceiver(), .Lines = {Against(Sale, 0, 1'000)}});
    Post({.DocType = WZ, .StockId = Han, .AgentId = AddAgent("INNY"), .Lines = {LineOf(T, 250)}});

    QWidget& window = Open(TMenuItem::GroupDocWZ, "TAGroupDocWZ");
    EXPECT_EQ(ListCells(window, "Ilość", "VSums"), (Lines{"7,000", "4,250"}));
    Filter(window, "EOwner", "ODB");
    Shot(window, "group_wz");
    EXPECT_EQ(ListCells(window, "Wartość", "VSums"), (Lines{"86,3800", "54,0000"}));
    EXPECT_EQ(TextOf(window, "ESum"), "140,3800");
    const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    printout.Shot("print_group");
    EXPECT_TRUE(printout.Reads({"Zbiorcze WZ", "Odbiorca: ODB", "2026-03-01 - 2026-03-31", "7,000 12,3400 86,3800",
                                "Razem: 140,3800", "Dokumenty: WZ/00001/HAN, WZ/00002/HAN"}));

    TickRow(window, "WZ/00001/HAN");
    Press(window, Qt::Key_F5);
    EXPECT_EQ(TextOf(window, "ESum"), "20,2500");
    Click(window, "BtnNone");
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
    Focus(window, "VList");
    Press(window, Qt::CTRL | Qt::Key_A);
    EXPECT_EQ(TextOf(window, "ESum"), "140,3800");
    Press(window, Qt::CTRL | Qt::SHIFT | Qt::Key_A);
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
}

TEST_F(DocumentLists, InternalIssuesAreGroupedByProductionOrder)
{
    for (const TQuantity count : {1'000, 500})
        Post({.DocType = RW,
              .StockId = Han,
              .CommisionId = AddCommision({.Kind = TCommType::NonProduct}),
              .Lines = {LineOf(T, count)}});
    QWidget& window = Open(TMenuItem::GroupDocRW, "TAGroupDocRW");
    EXPECT_EQ(TextOf(window, "ESum"), "20,2500");
    ChooseEntry(window, "EOwner", EntriesOf(window, "EOwner").last());
    FlushTimers();
    EXPECT_EQ(TextOf(window, "ESum"), "6,7500");
}

TEST_F(DocumentLists, NoneOpensWithoutTheRightToDocuments)
{
    LogInWith(TRight::StockCardsView);
    for (const TMenuItem item : {TMenuItem::StockDocs, TMenuItem::GroupDocRW, TMenuItem::GroupDocWZ}) {
        ExpectRightsRefusal();
        MenuOpeners.at(item)();
    }
}

} // namespace
