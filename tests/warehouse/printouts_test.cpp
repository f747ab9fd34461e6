#include "data/admin/messages.h"
#include "data/documents/document_header.h"
#include "data/items/stock_cards.h"
#include "data/stocktaking/differences.h"
#include "data/stocktaking/stocktaking.h"
#include "entries/messages.h"
#include "support/items.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "support/orders.h"
#include "support/production.h"
#include "support/ui/harness.h"
#include "support/ui/printout.h"
#include "warehouse/document_kinds.h"
#include "warehouse/printouts/document_printouts.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using enum TDocType;

class DocumentPrintouts : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindDocumentPrintouts();
        Store = StockOf(TStockType::SUR);
        Sheet = AddItem({.Code = "BLACHA", .Name = "Blacha stalowa 2 mm"});
        FirstReceipt = Receive(Store, Sheet, 10'000, 123'456);
        Receive(Store, Sheet, 5'000, 130'001);
    }

    static Printout Print(TId id)
    {
        const DocumentHeader header = GetDocumentHeader(id).value();
        return CatchPrintout([&] { DocumentKinds[header.DocType].Printout(header.Corect)(id); });
    }

    static bool Has(const Printout& printout, const QString& text) { return printout.Text().contains(text); }

    void SetLimits(TId stockId, int minimum, int maximum)
    {
        EnsureEdge({stockId, Sheet});
        Execute("update edge set MinState=%d,MaxState=%d where StockId=%d", minimum, maximum, stockId);
    }

    TId Store = 0;
    TId Sheet = 0;
    TId FirstReceipt = 0;
};

TEST_F(DocumentPrintouts, EveryKindPrintsAndEveryCorrectionDoes)
{
    for (const TDocType kind : TDocTypes::Range(PZ, BO)) {
        SCOPED_TRACE(DocInfoTable[kind].Symbol.toStdString());
        EXPECT_TRUE(DocumentKinds[kind].Print);
        EXPECT_EQ(bool(DocumentKinds[kind].PrintCorrection), DocInfoTable[kind].Correctable);
    }
    EXPECT_TRUE(CatchPrintout([&] {
                    MessageOpeners[TMessageKind::PZ](QString::number(FirstReceipt));
                }).Reads({"Dokument: PZ/00001/SUR"}));
    EXPECT_THROW(MessageOpeners[TMessageKind::WZ]("999"), Error);
    EXPECT_TRUE(CatchPrintout([&] { PrintDocPZ(FirstReceipt); }).Reads({"Dokument: PZ/00001/SUR"}));
}

TEST_F(DocumentPrintouts, ReturnsAndTheirCorrectionsPrintTheirOwnValues)
{
    const TId employee = AddEmployee("KOW");
    const TId order = AddCommision({.Kind = TCommType::NonProduction});
    const TFlowList two{LineOf(Sheet, 2'000, 50'000)};
    const TId lent = Post({.DocType = RWN, .StockId = Store, .EmployerId = employee, .Lines = two});
    const TId found = Post({.DocType = PK, .StockId = Store, .Lines = two});
    const std::tuple<TId, QString, QString> cases[] = {
        {found, "PK/00001/SUR", "10,0000"},
        {Correct(found, {Against(found, 0, -500)}), "KOR/00001/SUR", "-2,5000"},
        {Post({.DocType = RU, .StockId = Store, .CommisionId = order, .Lines = two}), "RU/00001/SUR", "24,6912"},
        {Post({.DocType = ZWN, .StockId = Store, .EmployerId = employee, .Lines = {Against(lent, 0, 1'000)}}),
         "ZWN/00001/SUR", "12,3456"},
        {Post(
             {.DocType = WZZ, .StockId = Store, .AgentId = TestSupplier(), .Lines = {Against(FirstReceipt, 0, 3'000)}}),
         "WZZ/00001/SUR", "37,0368"},
    };
    for (const auto& [id, number, sum] : cases) {
        const Printout printout = Print(id);
        printout.Shot("printout_" + number.section('/', 0, 0));
        EXPECT_TRUE(printout.Reads({number, "Razem: " + sum}));
    }
}

TEST_F(DocumentPrintouts, AReceiptNamesItsSupplierOrderCurrencyAndAuthor)
{
    Execute("update user set PersonName='Anna Wójcik'");
    TFlowList lines(70, LineOf(Sheet, 1'500, 43'333));
    const Printout printout = Print(Post({.DocType = PZ,
                                          .StockId = Store,
                                          .Info = "Dostawa częściowa",
                                          .AgentId = TestSupplier(),
                                          .OrderId = AddExOrder(TestSupplier(), {{Sheet, 200'000}}),
                                          .Extention = "FV 17/2026",
                                          .Valut = "EUR",
                                          .Reprice = 4'333'300,
                                          .Lines = lines}));
    printout.Shot("print_pz");
    EXPECT_TRUE(printout.Reads({"Dokument: PZ/00003/SUR", "Kontrahent: DOST (Hurtownia Dostawca)", "Adres",
                                "Zamówienie: 000001-DOS", "Dokument dostawcy: FV 17/2026", "Waluta: EUR, kurs 4,333300",
                                "Blacha stalowa 2 mm szt 1,500 4,3333 6,5000", "Dalej ...",
                                "Kontynuacja \"PZ/00003/SUR\" ...", "Razem: 455,0000", "Dostawa częściowa", "Podstawa",
                                "Wystawił dnia", "Dostarczył dnia", "Przyjął dnia", "Anna Wójcik", "Ostatnia"}));
}

// The lines to sign on below "Wystawił dnia", the captions under them and the author's name, with their sizes.
struct SignatureLook {
    int Lines = 0;
    std::vector<double> Captions;
    double Name = 0;
};

SignatureLook SignaturesOf(const Printout& printout, const QString& author)
{
    const std::vector<Rpt::Mark>& marks = printout.PageAt(printout.PageCount()).Marks;
    const auto isText = [](const Rpt::Mark& mark, const QString& text) {
        return mark.Kind == Rpt::Mark::Shape::Text && mark.Text.trimmed() == text;
    };
    const auto above = std::ranges::find_if(marks, [](const Rpt::Mark& mark) {
        return mark.Kind == Rpt::Mark::Shape::Text && mark.Text.startsWith("Wystawił dnia");
    });
    if (above == marks.end())
        return {};
    const double top = above->Rect.bottom();
    SignatureLook look;
    double bottom = top;
    for (const Rpt::Mark& mark : marks) {
        if (isText(mark, "Podpis") && mark.Rect.top() > top) {
            look.Captions.push_back(mark.TextFont.Points);
            bottom = std::max(bottom, mark.Rect.top());
        }
        if (!author.isEmpty() && isText(mark, author))
            look.Name = mark.TextFont.Points;
    }
    look.Lines = int(std::ranges::count_if(marks, [&](const Rpt::Mark& mark) {
        return mark.Kind == Rpt::Mark::Shape::Frame && mark.Rect.height() == 0 && mark.Rect.top() > top &&
               mark.Rect.top() < bottom;
    }));
    return look;
}

// The author's name, where it is known, stands for the first signature; the others are signed on a line.
TEST_F(DocumentPrintouts, TheAuthorsNameTakesThePlaceOfTheFirstSignatureLine)
{
    using testing::ElementsAre;
    const TDocument toolIssue{
        .DocType = RWN, .StockId = Store, .EmployerId = AddEmployee("KOW"), .Lines = {LineOf(Sheet, 1'000)}};
    const TId id = Post(toolIssue);
    Execute("update user set PersonName=''");
    const SignatureLook byHand = SignaturesOf(Print(id), {});
    EXPECT_EQ(byHand.Lines, 3);
    EXPECT_THAT(byHand.Captions, ElementsAre(10, 10, 10));

    Execute("update user set PersonName='Anna Wójcik'");
    const SignatureLook byAuthor = SignaturesOf(Print(id), "Anna Wójcik");
    EXPECT_EQ(byAuthor.Lines, 2);
    EXPECT_THAT(byAuthor.Captions, ElementsAre(10, 10));
    EXPECT_EQ(byAuthor.Name, 8);
}

TEST_F(DocumentPrintouts, ASaleIsPrintedWithoutPricesFirstAndItsReturnsAndCorrectionsNameIt)
{
    const TId sale = Issue(Store, Sheet, 12'500);
    const Printout printout = Print(sale);
    printout.Shot("print_wz");
    ASSERT_EQ(printout.PageCount(), 2);
    EXPECT_FALSE(printout.PageText(1).contains(QRegularExpression("Cena|Razem|12,3456")));
    EXPECT_TRUE(printout.Reads({"WZ/00001/SUR", "szt 10,000", "Wydał dnia", "Odebrał dnia", "Strona 1", "WZ/00001/SUR",
                                "10,000 12,3456 123,4560", "2,500 13,0001 32,5003", "Razem: 155,9563", "Strona 2"}));

    const Printout correction = Print(Correct(sale, {Against(sale, 1, -2'500)}));
    correction.Shot("print_correction");
    EXPECT_TRUE(correction.Reads(
        {"Dokument: KOR/00001/SUR", "Do dokumentu: WZ/00001/SUR", "-2,500 13,0001 -32,5003", "Razem: -32,5003"}));
    EXPECT_TRUE(Print(sale).Reads({"Razem: 155,9563"}));

    const TId second = Issue(Store, Sheet, 1'000);
    EXPECT_TRUE(Print(Post({.DocType = PZZ,
                            .StockId = Store,
                            .AgentId = TestReceiver(),
                            .Lines = {Against(second, 0, 500), Against(sale, 0, 500)}}))
                    .Reads({"PZZ/00001/SUR", "Do dokumentu: WZ/00001/SUR, WZ/00002/SUR"}));
}

TEST_F(DocumentPrintouts, AnIssueToASubcontractorHasFurtherUnitsAndADeliveryNote)
{
    Execute("insert into recount values (%d,1,%d,2,5),(%0:d,2,%2:d,4,1)", Sheet, UnitId("kg"), UnitId("h"));
    const TId product = AddItem({.Kind = TIndexKind::Product, .Code = "RAMA", .Name = "Rama spawana"});
    const TId order = AddCommision({.ProductId = product, .Count = 25'000, .AgentId = AddAgent("KOOP", "Spawalnia")});
    const Printout issue =
        Print(Post({.DocType = RZ, .StockId = Store, .CommisionId = order, .Lines = {LineOf(Sheet, 2'000)}}));
    issue.Shot("print_rz");
    EXPECT_TRUE(issue.Reads({"Dokument: RZ/00001/SUR", "Zlecenie: ZP-2600001-A", "Indeks:", "RAMA",
                             "Rama spawana, 25,000 szt", "Kontrahent: KOOP (Spawalnia)", "szt 2,000 12,3456 24,6912",
                             "kg 5,000", "h 0,500", "Dokument: WZ/RZ/00001/SUR", "KOOP"}));
    EXPECT_FALSE(issue.PageText(2).contains("12,3456"));

    const Printout receipt = Print(Post({.DocType = ZPW,
                                         .StockId = StockOf(TStockType::WYG),
                                         .CommisionId = order,
                                         .Lines = {LineOf(product, 1'000, 500'000)}}));
    EXPECT_TRUE(receipt.Reads({"Dokument: ZPW/00001/WYG", "Dokument: PZ/ZPW/00001/WYG", "Przyjął dnia"}));
}

TEST_F(DocumentPrintouts, ReturnsFromProductionHaveNoAlarmPageAndOnlyRejectsNameTheirSource)
{
    const TId rejects = StockOf(TStockType::BRA);
    SetLimits(Store, 100, 0);
    SetLimits(rejects, 100, 0);
    const TId order = AddCommision({.Kind = TCommType::NonProduct});
    const TId issue = Post({.DocType = RW, .StockId = Store, .CommisionId = order, .Lines = {LineOf(Sheet, 2'000)}});
    EXPECT_TRUE(Print(issue).Reads({"(nie na wyrób)", "Przekroczono stany alarmowe"}));

    const Printout back =
        Print(Post({.DocType = ZW, .StockId = Store, .CommisionId = order, .Lines = {Against(issue, 0, 750)}}));
    EXPECT_EQ(back.PageCount(), 1);
    EXPECT_TRUE(back.Reads({"ZW/00001/SUR", "Zlecenie:", "0,750 12,3456 9,2592", "Dostarczył dnia"}));
    EXPECT_FALSE(Has(back, "Do dokumentu"));

    const Printout reject =
        Print(Post({.DocType = PB, .StockId = rejects, .CommisionId = order, .Lines = {Against(issue, 0, 250)}}));
    EXPECT_EQ(reject.PageCount(), 1);
    EXPECT_TRUE(reject.Reads({"Do dokumentu: RW/00001/SUR", "0,250 0,0000 0,0000"}));
}

TEST_F(DocumentPrintouts, ToolsProcessingAndScrapNameWhomTheyConcern)
{
    const TId tools = StockOf(TStockType::NAR);
    const TId worker = AddEmployee("NOWAK");
    const TFlowList one{LineOf(Sheet, 1'000)};
    Receive(tools, Sheet, 1'000, 10'000);
    EXPECT_TRUE(Print(Post({.DocType = RWN, .StockId = tools, .EmployerId = worker, .Lines = one}))
                    .Reads({"RWN/00001/NAR", "Pracownik: NOWAK (NOWAK Jan)", "Wydał dnia"}));

    const Printout scrap = Print(Post({.DocType = PZL, .StockId = Store, .EmployerId = worker, .Lines = one}));
    EXPECT_EQ(scrap.PageCount(), 1);
    EXPECT_FALSE(Has(scrap, "NOWAK"));

    const TId sent = Post({.DocType = MW, .StockId = Store, .AgentId = TestSupplier(), .Lines = one});
    EXPECT_TRUE(Print(sent).Reads({"Dokument: MW/00001/SUR", "Kontrahent: DOST", "Dokument: WZ/MW/00001/SUR"}));
    EXPECT_TRUE(Print(Post({.DocType = MP, .StockId = Store, .ReferenceId = sent, .Lines = {Against(sent, 0, 500)}}))
                    .Reads({"MP/00001/SUR", "Do dokumentu: MW/00001/SUR", "Przyjął dnia"}));
}

TEST_F(DocumentPrintouts, AStocktakingDifferenceIsSignedOnceAndByHand)
{
    Execute("update user set PersonName='Anna Wójcik'");
    OrThrow(MarkRemanentPortionMissing(SelectValue("select min(Id) from detail")));
    const Printout printout = Print(Post({.DocType = REM, .StockId = Store, .Lines = LoadRemanentLines(Store, REM)}));
    printout.Shot("print_rem");
    EXPECT_TRUE(printout.Reads({"REM/00001/SUR", "-10,000 12,3456 -123,4560", "Wystawił dnia", "Podpis"}));
    EXPECT_FALSE(Has(printout, "Przyjął") || Has(printout, "Wójcik"));
}

TEST_F(DocumentPrintouts, ATransferPrintsBothHalvesAndOneAlarmWithOneMessage)
{
    const TId rejects = StockOf(TStockType::BRA);
    AddRecipient("magazynier", TMessageKind::StockAlarm);
    SetLimits(Store, 3, 0);
    SetLimits(rejects, 0, 12);
    const RegisteredDocument pair = OrThrow(
        TryPost({.DocType = MMMinus, .StockId = Store, .TargetStockId = rejects, .Lines = {LineOf(Sheet, 12'500)}}));
    const auto alarms = [] {
        return SelectAll<QString>("select Data from message where Kind=%d", TMessageKind::StockAlarm);
    };

    const Printout printout = Print(pair.PartnerId);
    printout.Shot("print_mm");
    EXPECT_TRUE(
        printout.Reads({"MM+/00001/BRA", "Z: SUR", "Przyjął dnia", "MM-/00001/SUR", "Do: BRA", "Wydał dnia",
                        "Przekroczono stany alarmowe", "1 BRA", "12,500 12,000", "2 SUR", "2,500 3,000", "Strona 3"}));
    const QString data = QString("%1|%3;%2|%3").arg(rejects).arg(Store).arg(Sheet);
    EXPECT_THAT(alarms(), testing::ElementsAre(data));

    const Printout notes = CatchPrintout([&] { PrintTransferAsWZPZ(pair.Id); });
    EXPECT_EQ(notes.PageCount(), 2);
    EXPECT_TRUE(notes.Reads({"Dokument: WZ/MM-/00001/SUR", "Do: BRA", "Dokument: PZ/MM+/00001/BRA", "Z: SUR"}));
    EXPECT_FALSE(Has(notes, "Cena"));

    // A stock that is exactly at its limit is no alarm.
    Receive(Store, Sheet, 500, 10'000);
    const Printout again = CatchPrintout([&] { MessageOpeners[TMessageKind::StockAlarm](data); });
    EXPECT_TRUE(again.Reads({"1 BRA"}));
    EXPECT_FALSE(Has(again, "2 SUR"));
    EXPECT_EQ(alarms().size(), 1u);
}

// Another workstation changes the remarks of both halves of a transfer after the first half is read and before the
// other: the notes print both halves as they were, never one half's remarks of before beside the other's of after.
TEST_F(DocumentPrintouts, ATransfersHalvesArePrintedOfOneMoment)
{
    const RegisteredDocument pair = OrThrow(TryPost({.DocType = MMMinus,
                                                     .StockId = Store,
                                                     .Info = "Do szlifowania",
                                                     .TargetStockId = StockOf(TStockType::BRA),
                                                     .Lines = {LineOf(Sheet, 2'500)}}));
    const TDay date = GetDocumentHeader(pair.Id).value().DocDate;
    const auto remarks = [](const Printout& printout, const QString& text) {
        return static_cast<int>(printout.Text().count(text));
    };
    WriteBefore("where document.Id=" + QByteArray::number(pair.PartnerId), [&] {
        OrThrow(UpdateTransferHeader({pair.Id, date, "Na złom"}));
    });
    const Printout notes = CatchPrintout([&] { PrintTransferAsWZPZ(pair.Id); });
    EndWrites();
    EXPECT_EQ(remarks(notes, "Do szlifowania"), 2) << notes.Text().toStdString();
    EXPECT_EQ(remarks(notes, "Na złom"), 0);
    EXPECT_EQ(remarks(CatchPrintout([&] { PrintTransferAsWZPZ(pair.Id); }), "Na złom"), 2);
}

} // namespace
