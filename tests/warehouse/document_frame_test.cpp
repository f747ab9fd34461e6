#include "document_test.h"

#include "core/dates.h"
#include "data/dictionaries/currencies.h"
#include "data/documents/document_rows.h"
#include "data/finance/ue_invoices.h"
#include "masterdata/partners/employee_list.h"
#include "warehouse/frame/document_window.h"

#include <QApplication>
#include <QClipboard>
#include <gmock/gmock.h>

namespace {

using DocumentFrame = DocumentTest;

TEST_F(DocumentFrame, AFieldThatOwnsTheLinesDiscardsThemAndTheRegisteredDocumentIsExported)
{
    const TId tools = StockOf(TStockType::NAR);
    Receive(tools, AddItem({.Kind = TIndexKind::Tool, .Code = "W", .Name = "Wiertło"}), 5'000, 20'000);
    AddEmployee("A");
    AddEmployee("B");
    const auto makeEdit = [](const DocumentHeader&) { return new TAutoAdjust("EEmployer", EmployerLookup()); };
    BindDocument(TDocType::RWN, DocumentShape{.Name = "Issue",
                                              .Header = {{"&Pracownik", &TDocument::EmployerId, makeEdit, true,
                                                          LineTie::EmptiesLines}},
                                              .Add = {ExecuteContentWZ, TFlowKind::Issue},
                                              .MarksLines = true,
                                              .Exports = true,
                                              .Register = RegisterRWN});

    InDocument("Issue", {TDocType::RWN, tools}, [](QWidget& window) {
        const Typing drill{{"EItem", "04-01-01-W"}, {"ECount", "2"}};
        ChooseEntry(window, "EEmployer", "A");
        AddLine(window, "TAContentWZ", drill);
        ChooseEntry(window, "EEmployer", "B");
        EXPECT_EQ(ListLines(window), Lines{});
        AddLine(window, "TAContentWZ", {{"EItem", "04-01-01-W"}, {"ECount", "1"}});
        Press(window, Qt::Key_Delete);
        EXPECT_FALSE(IsEnabled(window, "BtnOk"));
        AddLine(window, "TAContentWZ", drill);
        ExpectRegistration(TDocType::RWN);
        Click(window, "BtnOk");
        ExpectMessage("wyeksportowane");
        Press(window, Qt::Key_F8);
    });
    EXPECT_EQ(QApplication::clipboard()->text(),
              "Lp\tIndeks\tNazwa\tJ.m.\tIlość\tCena\tWartość\tZlecenie\tDokument\r\n"
              "1\t04-01-01-W\tWiertło\tszt\t2,000\t2,0000\t4,0000\t\tRWN/00001/NAR\r\n");
}

// A deleted line leaves the focus on the line that moves up into its place, and the last one on the first line.
TEST_F(DocumentFrame, ADeletedLineHandsTheFocusToTheNextLineOrAfterTheLastToTheFirst)
{
    const TId tools = StockOf(TStockType::NAR);
    for (const QString code : {"A", "B", "C", "D"})
        Receive(tools, AddItem({.Kind = TIndexKind::Tool, .Code = code, .Name = "Wiertło " + code}), 5'000, 20'000);
    BindDocument(TDocType::RWN,
                 DocumentShape{.Name = "Issue", .Add = {ExecuteContentWZ, TFlowKind::Issue}, .Register = RegisterRWN});

    InDocument("Issue", {TDocType::RWN, tools}, [](QWidget& window) {
        for (const QString code : {"A", "B", "C", "D"})
            AddLine(window, "TAContentWZ", {{"EItem", "04-01-01-" + code}, {"ECount", "1"}});
        FocusRow(window, "Wiertło D");
        Press(window, Qt::Key_Delete);
        EXPECT_THAT(FocusedLine(window), testing::HasSubstr("Wiertło A"));
        FocusRow(window, "Wiertło B");
        Press(window, Qt::Key_Delete);
        EXPECT_THAT(FocusedLine(window), testing::HasSubstr("Wiertło C"));
    });
}

TEST_F(DocumentFrame, AnOpeningBalanceIsOnlyViewedAndKindsWithoutAWindowOpenNothing)
{
    const TId han = StockOf(TStockType::HAN);
    const TDay day = ToDay(2026, 1, 1);
    const TId id =
        InsertDocumentRow({.DocType = TDocType::BO, .StockId = han, .Number = 1, .RegDate = day, .DocDate = day});
    InDocument("TADocPK", {TDocType::BO, han, id}, [](QWidget& window) {
        EXPECT_TRUE(Find<QLineEdit>(window, "EInfo").isReadOnly() && Find<QLineEdit>(window, "EDocDate").isReadOnly());
        EXPECT_TRUE(IsEnabled(window, "BtnPrint"));
    });
    EXPECT_FALSE(EditDocument(han, id, TDocType::BO, true));
    EXPECT_FALSE(EditDocument(han, id, TDocType::BZ, false));
}

TEST_F(DocumentFrame, UnionInvoicesAreNumberedByYearAndNeitherNumberMayRepeat)
{
    const TId supplier = AddAgent("DOSTAWCA");
    const auto insert = [supplier](qint64 number, const QString& code, int year) {
        const TDay day = ToDay(year, 5, 1);
        return InsertUeInvoice({.Number = number,
                                .AgentId = supplier,
                                .Code = code,
                                .RegDate = day,
                                .GetDate = day,
                                .VatDate = day,
                                .PayDate = day,
                                .ValutId = GetBaseValutId(),
                                .Recount = RateScale})
            .has_value();
    };
    EXPECT_TRUE(insert(7, "A", 2025) && insert(0, "B", 2025) && insert(0, "C", 2026));
    EXPECT_FALSE(insert(8, "D", 2025) || insert(0, "C", 2026));
    EXPECT_EQ(Rows("select Number from ueinvoice order by Id"), (QStringList{"7", "8", "1"}));
}

} // namespace
