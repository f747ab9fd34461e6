// The waste and non-conforming product causes: the receipts for production orders by the reasons of their documents.
#include "analysis/production/document_reasons_queries.h"
#include "data/dictionaries/reason_codes.h"
#include "stock_analysis_test.h"
#include "support/production.h"
#include "support/ui/edits.h"
#include "support/ui/lists.h"

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// 25 kg of M at 4,10 went to an order for P; of it 0,5 kg came back as technological waste (cutting), 0,25 kg as
// other waste (rust) and 0,125 kg without a reason. Into the rejects warehouse came two products P at 20,00, one
// repairable by the worker E1, one not and by no one, and a third into the finished goods warehouse.
class DocumentReasons : public StockAnalysisTest {
protected:
    void SetUp() override
    {
        StockAnalysisTest::SetUp();
        SetValuation(TIndexKind::RawMaterial, TValuation::Fifo);
        P = AddItem({.Kind = TIndexKind::Product, .Code = "P", .Name = "Wyrób P"});
        M = AddItem({.Kind = TIndexKind::RawMaterial, .Code = "M", .Name = "Blacha", .Unit = "kg"});
        AddCard(P, {{.ItemId = M, .Count = 2'500}});
        Order = AddCommision({.ProductId = P, .Count = 10'000});
        Receive(StockOf(TStockType::SUR), M, 30'000, 41'000);
        const TId issue = Post({.DocType = TDocType::RW,
                                .StockId = StockOf(TStockType::SUR),
                                .CommisionId = Order,
                                .Lines = {LineOf(M, 25'000)}});
        const TId cutting = WasteDictionary.Insert({.Code = "CIE", .Name = "Cięcie", .Flag = true}).value();
        const TId rust = WasteDictionary.Insert({.Code = "RDZ", .Name = "Rdza"}).value();
        for (const auto& [count, reason] : {std::pair(500, cutting), std::pair(250, rust), std::pair(125, TId(0))})
            Post({.DocType = TDocType::PO,
                  .StockId = StockOf(TStockType::ODP),
                  .CommisionId = Order,
                  .WasteId = reason,
                  .Lines = {Against(issue, 0, count)}});

        Worker = AddEmployee("E1");
        const TId crack = DefectDictionary.Insert({.Code = "PEK", .Name = "Pęknięcie", .Flag = true}).value();
        const TId scratch = DefectDictionary.Insert({.Code = "RYS", .Name = "Rysa"}).value();
        const auto output = [&](TStockType stock, TId employer, TId defect) {
            Post({.DocType = TDocType::PW,
                  .StockId = StockOf(stock),
                  .CommisionId = Order,
                  .EmployerId = employer,
                  .DefectId = defect,
                  .Lines = {LineOf(P, 1'000, 200'000)}});
        };
        output(TStockType::BRA, Worker, crack);
        output(TStockType::BRA, 0, scratch);
        output(TStockType::WYG, Worker, crack);
    }

    TId P = 0;
    TId M = 0;
    TId Order = 0;
    TId Worker = 0;
};

std::vector<QString> Reasons(const std::vector<TDocumentReasonRecord>& rows)
{
    std::vector<QString> codes;
    for (const TDocumentReasonRecord& row : rows)
        codes.push_back(row.ReasonCode.isEmpty() ? "-" : row.ReasonCode);
    return codes;
}

} // namespace

TEST_F(DocumentReasons, TheBoxesChooseTheReasonsByTheirFlag)
{
    struct Case {
        bool Flagged, NotFlagged, Unmarked;
        std::vector<QString> Waste;
        std::vector<QString> Defects;
    };
    const Case cases[] = {
        {true, true, true, {"CIE", "RDZ", "-"}, {"PEK", "RYS"}},
        {false, false, true, {"-"}, {}},
        {false, true, false, {"RDZ"}, {"RYS"}},
        {false, true, true, {"RDZ", "-"}, {"RYS"}},
        {true, false, false, {"CIE"}, {"PEK"}},
        {true, false, true, {"CIE", "-"}, {"PEK"}},
        // Every document with any reason.
        {true, true, false, {"CIE", "RDZ"}, {"PEK", "RYS"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.Flagged << each.NotFlagged << each.Unmarked);
        DocumentReasonFilter filter{.Flagged = each.Flagged, .NotFlagged = each.NotFlagged, .Unmarked = each.Unmarked};
        EXPECT_EQ(Reasons(LoadDocumentReasons(filter)), each.Waste);
        filter.Reason = TDocumentReason::Defect;
        EXPECT_EQ(Reasons(LoadDocumentReasons(filter)), each.Defects);
    }
}

TEST_F(DocumentReasons, ListsTheWasteOfTheOrdersWithItsReasons)
{
    QWidget& window = Open(TMenuItem::AnalizeDocumentWaste, "TAAnalizeDocumentWaste");
    const std::string day = FormatDate(GetSystemDate()).toStdString();
    EXPECT_THAT(ListTitles(window), ElementsAre("Zlecenie", "Kod odpadu", "Nazwa przyczyny odpadu", "Indeks", "Nazwa",
                                                "Jm", "Ilość", "Wartość", "Data", "Dokument"));
    // 0,5 kg × 4,10; 0,25 kg × 4,10; 0,125 kg × 4,10.
    EXPECT_THAT(
        ListLines(window),
        ElementsAre(
            "ZP-2600001-A | CIE | Cięcie | 00-01-01-M | Blacha | kg | 0,500 | 2,0500 | " + day + " | PO/00001/ODP",
            "ZP-2600001-A | RDZ | Rdza | 00-01-01-M | Blacha | kg | 0,250 | 1,0250 | " + day + " | PO/00002/ODP",
            "ZP-2600001-A |  |  | 00-01-01-M | Blacha | kg | 0,125 | 0,5125 | " + day + " | PO/00003/ODP"));
    EXPECT_EQ(TextOf(window, "ESumValue"), "3,5875");
    Shot(window, "waste_causes");

    // The waste warehouse's picker offers its raw materials.
    ExpectDialog("TACatalogues", [](QWidget& cards) {
        FocusRow(cards, "Blacha");
        Click(cards, "BtnOk");
    });
    ChooseMode(window, "EItem", "&Magazyn");
    EXPECT_EQ(TextOf(window, "EItem").simplified(), "00-01-01-M •");
    FlushTimers();
    EXPECT_EQ(ListLines(window).size(), 3);

    // Clearing the boxes one by one: after the last, "Technologiczne", the one after it comes back.
    for (const char* box : {"BtnFiltrT", "BtnFiltrS", "BtnFiltrR"})
        Click(window, box);
    EXPECT_TRUE(IsChecked(window, "BtnFiltrS"));
    EXPECT_FALSE(IsChecked(window, "BtnFiltrR"));
    FlushTimers();
    EXPECT_THAT(ListCells(window, "Kod odpadu"), ElementsAre("RDZ"));
    EXPECT_EQ(TextOf(window, "ESumValue"), "1,0250");

    // No row: the sum is empty and nothing can be exported; a period that ends before it starts is not warned.
    Type(window, "EToDate", FormatDate(FirstDayOfYear(YearOf(Today())) - 1));
    EXPECT_TRUE(IsValid(window, "EToDate"));
    FlushTimers();
    EXPECT_THAT(ListLines(window), IsEmpty());
    EXPECT_EQ(TextOf(window, "ESumValue"), "");
    EXPECT_FALSE(IsEnabled(window, "BtnExport"));
}

TEST_F(DocumentReasons, ListsTheRejectedProductsByWorker)
{
    // Written up as of the last day of last year: the period is of the documents' dates.
    const TDay lastYear = FirstDayOfYear(YearOf(Today())) - 1;
    Post({.DocType = TDocType::PW,
          .StockId = StockOf(TStockType::BRA),
          .DocDate = lastYear,
          .CommisionId = Order,
          .EmployerId = Worker,
          .Lines = {LineOf(P, 2'000, 200'000)}});
    QWidget& window = Open(TMenuItem::AnalizeDocumentDefect, "TAAnalizeDocumentDefect");
    const std::string day = FormatDate(GetSystemDate()).toStdString();
    const QString worker = GetEmployer(Worker)->Name + ' ' + GetEmployer(Worker)->FirstName;
    // The receipt into the finished goods warehouse is no reject.
    EXPECT_THAT(ListLines(window),
                ElementsAre("ZP-2600001-A | " + worker.toStdString() +
                                " | PEK | Pęknięcie | 02-01-01-P | Wyrób P | szt" + " | 1,000 | 20,0000 | " + day +
                                " | PW/00001/BRA",
                            "ZP-2600001-A |  | RYS | Rysa | 02-01-01-P | Wyrób P | szt | 1,000 | 20,0000 | " + day +
                                " | PW/00002/BRA"));
    EXPECT_EQ(TextOf(window, "ESumValue"), "40,0000");
    Shot(window, "defect_causes");

    // A document of no one goes once a worker is chosen.
    ChooseEntry(window, "EEmployer", GetEmployer(Worker)->Code);
    FlushTimers();
    EXPECT_THAT(ListCells(window, "Kod braku"), ElementsAre("PEK"));
    EXPECT_EQ(TextOf(window, "ESumValue"), "20,0000");

    // It is listed with its registration date once the period takes it in.
    Type(window, "EFrDate", FormatDate(lastYear));
    FlushTimers();
    EXPECT_THAT(ListCells(window, "Ilość"), ElementsAre("1,000", "2,000"));
    EXPECT_THAT(ListCells(window, "Data"), Each(day));
}
