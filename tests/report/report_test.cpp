#include "core/dates.h"
#include "core/file_write.h"
#include "core/numbers.h"
#include "data/admin/firm_settings.h"
#include "data/admin/state.h"
#include "report/list_table.h"
#include "report/output.h"
#include "report/print_composite.h"
#include "support/ui/harness.h"
#include "support/ui/printout.h"

#include <QTemporaryDir>

using namespace Rpt;

namespace {

class Reports : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        SetStaticValue(TStaticKey::HeaderName, "Metal Zawada");
        SetStaticValue(TStaticKey::SellerName, "Zakład Metalowy Zawada sp. z o.o.");
        SetStaticValue(TStaticKey::Street, "ul. Kuźnicza 4");
        SetStaticValue(TStaticKey::City, "43-300 Bielsko-Biała");
        SetStaticValue(TStaticKey::TaxNumber, "547-000-11-22");
        SetStaticValue(TStaticKey::HeaderInfo, "tel. 33 812 00 00\r\nbiuro@zawada.example");
    }
};

Printout Previewed(const Report& report)
{
    return CatchPrintout([&] { Preview(report); });
}

// Row n holds n pieces at 2,50; the first 40 rows belong to "Alfa", the rest to "Beta".
Report Turnover(int rows, ReportOptions options = {}, bool titlesUnderGroups = false)
{
    Table table{NumberColumn(),
                CodeColumn("Indeks"),
                TextColumn("Nazwa"),
                PercentColumn("Rabat").If(false),
                QuantityColumn("Ilość").Sum(),
                MoneyColumn("Wartość").Sum()};
    table.Striped = true;
    table.TitlesUnderGroups = titlesUnderGroups;
    for (int n = 1; n <= rows; ++n) {
        const QString customer = n <= 40 ? "Alfa" : "Beta";
        table.Group({.Key = customer,
                     .Header = {"Dla: " + customer},
                     .Continued = {"kontynuacja " + customer},
                     .Total = "Razem " + customer + ":"});
        table.Add({"01-02-03-SRUBA" + ZeroPadInt(n, 3), "Śruba żółta", 999, n * QuantityScale, n * 25'000});
    }
    table.AddTotal();
    return TableReport("Obroty", {{"Za okres: ", "cały"}, {"Odbiorca: ", "wszyscy"}}, table, options);
}

std::vector<Mark> MarksOf(const Pages& pages, const QString& text)
{
    std::vector<Mark> found;
    for (const Page& page : pages)
        std::ranges::copy_if(page.Marks, std::back_inserter(found), [&](const Mark& m) { return m.Text == text; });
    return found;
}

} // namespace

TEST_F(Reports, ALongTableRepeatsItsHeadersSumsItsGroupsAndKnowsItsLastPage)
{
    const Printout printout = Previewed(Turnover(120));
    printout.Shot("table");

    ASSERT_EQ(printout.PageCount(), 3);
    const QString stamp = "Zakład Metalowy Zawada sp. z o.o., ul. Kuźnicza 4, 43-300 Bielsko-Biała, 547-000-11-22";
    const QString titles = "Lp Indeks Nazwa Ilość Wartość";
    const QString continued = stamp + "\nKontynuacja \"Obroty\" ...\n" + titles + "\nkontynuacja Beta";
    EXPECT_TRUE(
        printout.Reads({stamp + "\nObroty\nZa okres: cały\nOdbiorca: wszyscy\n" + titles + "\nDla: Alfa",
                        "40 01-02-03-SRUBA040 Śruba żółta 40,000 100,00\nRazem Alfa: 820,000 2 050,00\nDla: Beta",
                        "Strona 1", "Dalej ...", continued, "Strona 2", "Dalej ...", continued,
                        "Razem Beta: 6 440,000 16 100,00\nRazem: 7 260,000 18 150,00", "Strona 3", "Ostatnia"}));
    EXPECT_EQ(printout.Text().count("Śruba"), 120);
}

// Titles under each group's header, and at the top of every page that a group runs on to.
TEST_F(Reports, AGroupMayBringTheColumnTitlesUnderItsHeader)
{
    const Printout printout = Previewed(Turnover(120, {}, true));
    ASSERT_EQ(printout.PageCount(), 3);
    const QString titles = "Lp Indeks Nazwa Ilość Wartość";
    EXPECT_TRUE(printout.Reads({"Odbiorca: wszyscy\nDla: Alfa\n" + titles + "\n1 01-02-03-SRUBA001",
                                "Razem Alfa: 820,000 2 050,00\nDla: Beta\n" + titles + "\n41 01-02-03-SRUBA041",
                                "Kontynuacja \"Obroty\" ...\n" + titles + "\nkontynuacja Beta",
                                "Kontynuacja \"Obroty\" ...\n" + titles + "\nkontynuacja Beta"}));
    EXPECT_EQ(printout.Text().count(titles), 4);
}

TEST_F(Reports, AnInnerGroupEndsWithItsOuterOne)
{
    Table table{TextColumn("Nazwa"), IntegerColumn("Ilość").Sum()};
    int balance = 100;
    for (const auto& [outer, inner, count] : {std::tuple{"A", "x", 1}, {"A", "y", 2}, {"A", "y", 4}, {"B", "y", 8}}) {
        table.Group({.Key = outer, .Header = {outer}, .Footer = {"Koniec", balance += count}});
        table.Group({.Level = 1, .Key = inner, .Total = inner});
        table.Add({"w", count});
    }

    EXPECT_TRUE(Previewed(TableReport("Próba", {}, table))
                    .Reads({"A\nw 1\nx 1\nw 2\nw 4\ny 6\nKoniec 107\nB\nw 8\ny 8\nKoniec 115"}));
}

TEST_F(Reports, NoPageEndsWithAGroupHeaderOrHoldsSumsAlone)
{
    for (int gap = 20; gap < 70; ++gap) {
        Table table{TextColumn("Nazwa"), IntegerColumn("Ilość").Sum()};
        for (int n = 0; n < 42; ++n) {
            table.Group({.Key = n / 21, .Header = {"nagłówek"}, .Total = "suma"});
            table.Add({"wiersz", 1});
        }
        table.AddTotal("suma");
        for (const Page& page : Report("Próba").Add(Gap(gap * 2)).Add(table).LayOut({})) {
            QStringList kinds;
            for (const Mark& mark : page.Marks)
                if (mark.Text == "nagłówek" || mark.Text == "wiersz" || mark.Text == "suma")
                    kinds << mark.Text;
            ASSERT_FALSE(kinds.isEmpty()) << gap;
            EXPECT_NE(kinds.front(), "suma") << gap;
            EXPECT_NE(kinds.back(), "nagłówek") << gap;
        }
    }
}

TEST_F(Reports, TextThatNoPageCouldHoldRunsOnWithoutLosingALine)
{
    Table table{TextColumn("Opis"), CodeColumn("Kod").Width(20)};
    table.Add({QString("linia\r").repeated(200), QString(40, 'X')});
    const Pages pages = Report("Długi").Add(table).Add(Remarks(QString("uwaga\r\n").repeated(100))).LayOut({});

    EXPECT_EQ(MarksOf(pages, "linia").size(), 200u);
    EXPECT_EQ(MarksOf(pages, "uwaga").size(), 100u);
    for (const char* text : {"linia", "uwaga"})
        for (const Mark& mark : MarksOf(pages, text))
            EXPECT_TRUE(QRectF(10, 10, 190, 265.01).contains(mark.Rect));
    EXPECT_LE(MarksOf(pages, QString(40, 'X')).at(0).Rect.width(), 20);
}

TEST_F(Reports, PageNumbersRunOnOrRestartAndAnEmptyReportIsPrintedOrSkipped)
{
    TAPrintComposite composite;
    composite.AddReport(Turnover(0)).AddReport(Turnover(0, {.SkipEmpty = true}));
    composite.AddReport(Turnover(1, {.Landscape = true})).AddReport(Turnover(1, {.FirstPage = 1, .External = true}));
    const Printout printout = CatchPrintout([&] { composite.Preview(); });

    ASSERT_EQ(printout.PageCount(), 3);
    EXPECT_TRUE(printout.Reads(
        {"Razem: 0,000 0,00", "Strona 1", "Ostatnia", "2,50", "Strona 2", "Metal Zawada\nObroty", "Strona 1"}));

    ExpectMessage("Wydruk pusty");
    Preview(Turnover(0, {.SkipEmpty = true}));
}

TEST_F(Reports, LabelsTakeTheColoursThatTheFirmChose)
{
    SetStateValue({StateGroups::PrintColours, 5}, 0x0000FF);
    const Pages pages = Turnover(1).Add(Remarks("pilne")).LayOut(LoadStationery());

    EXPECT_EQ(MarksOf(pages, "pilne").at(0).Color, 0xFF0000u);
    EXPECT_EQ(MarksOf(pages, "Nazwa").at(0).Color, Navy);
}

TEST_F(Reports, ADocumentIsPutTogetherFromBlocks)
{
    Table lines{NumberColumn(),
                TextColumn("Nazwa"),
                QuantityColumn("Ilość"),
                ShortColumn("J.m."),
                MoneyColumn("Cena netto"),
                MoneyColumn("Wartość netto").Sum(),
                ShortColumn("stawka").Center().Under("Podatek"),
                MoneyColumn("wartość").Sum().Under("Podatek"),
                MoneyColumn("Wartość brutto").Sum()};
    lines.Add({"Wspornik kątowy 120 × 80, ocynkowany ogniowo, z kompletem śrub i podkładek\r{WS-120}",
               Stack{10'000, 2'000}, Stack{"szt", "kpl"}, 1'000'000, 10'000'000, "23%", 2'300'000, 12'300'000});
    lines.Add({"Transport", 1'000, "szt", 500'000, 500'000, "8%", 40'000, 540'000});
    lines.AddTotal();
    lines.AddSummary({Text("W tym:").Right().Span(5), 10'000'000, "23%", 2'300'000, 12'300'000});

    Report report("FV/00012/2026");
    report.Add(Letterhead())
        .Add(DocumentTitle("Faktura VAT FV/00012/2026",
                           Fields{{"Data sprzedaży: ", "2026-03-09"}, {"Data wystawienia: ", "2026-03-10"}}.Color(
                               TPrintColor::DatesAndPlaces),
                           "Oryginał / Kopia"))
        .Add(Beside{Party("Sprzedawca:", GetIdentityName(), {"ul. Kuźnicza 4", "43-300 Bielsko-Biała", "NIP: 547"}),
                    Party("Nabywca:", "Alfa", {"", "Łódź"}), Party("Odbiorca:", "Beta", {}).If(false)})
        .Add(Fields{{"Sposób zapłaty: ", "Przelew"}, {"Termin zapłaty: ", "2026-03-24, dni: 14"}})
        .Add(lines)
        .Add(AmountDue("Ogółem do zapłaty: ", "1 284,00 PLN"))
        .Add(Remarks("Towar pozostaje własnością sprzedawcy do chwili zapłaty.", "Uwagi: "))
        .Add(Stack{
            Boxes{FormField("Nazwa części", "Wspornik"), FormField("Ilość wydana").Width(40), BarCode("0000056789.4")},
            Boxes{FormField("Data"), FormField("Podpis")}})
        .Add(Signatures({{"Podpis odbiorcy"}, {"Podpis wystawcy", "Anna Nowak"}}));
    const Printout printout = Previewed(report);
    printout.Shot("document");

    EXPECT_TRUE(printout.Reads({"Faktura VAT FV/00012/2026", "Sprzedawca: Nabywca:", "Sposób zapłaty: Przelew",
                                "10,000 szt 100,00 1 000,00 23% 230,00 1 230,00", "2,000 kpl", "{WS-120}",
                                "Razem: 1 050,00 234,00 1 284,00", "Ogółem do zapłaty: 1 284,00 PLN", "Anna Nowak"}));
    EXPECT_FALSE(printout.Text().contains("Odbiorca:"));
    EXPECT_EQ(printout.BarCodes(), QStringList{"0000056789.4"});
}

namespace {
struct Shipped {
    QString Code;
    QString Name;
    QStringList Sizes;
    TQuantity Count = 0;
    TPercent Discount = 0;
    TMoney Value = 0;
    bool Priced = true;
    bool Sent = false;
};
} // namespace

TEST_F(Reports, AListPrintsTheColumnsThatItShowsAndItsConditionsAreAskedAtEveryLoad)
{
    bool withDiscounts = false;
    ListView<Shipped> list("VList",
                           {
                               Col::Position<Shipped>(),
                               Col::Code("Indeks", &Shipped::Code),
                               Col::Text("Nazwa", &Shipped::Name).Below(&Shipped::Sizes),
                               Col::Quantity("Ilość", &Shipped::Count),
                               Col::Percent("Rabat", &Shipped::Discount).ShownWhen([&] { return withDiscounts; }),
                               Col::Money("Wartość", &Shipped::Value).OnlyIf(&Shipped::Priced).Sum(),
                               Col::YesNo("Wysłano", &Shipped::Sent),
                           },
                           {.ByIndex = true});
    const std::vector<Shipped> rows{{"01-SRUBA", "Śruba", {"M8", "ocynk"}, 4'000, 50, 1'234'500, true, true},
                                    {"02-NAKR", "Nakrętka", {}, 10'000, 0, 990'000, false}};
    const auto print = [&] { return Previewed(TableReport("Wysyłka", {}, ListTable(list))); };
    constexpr int DiscountColumn = 4;

    list.SetRows(rows);
    withDiscounts = true; // Not before the next load.
    EXPECT_TRUE(list.isColumnHidden(DiscountColumn));
    const Printout without = print();
    EXPECT_TRUE(without.Reads({"Lp Indeks Nazwa Ilość Wartość Wysłano", "1 01-SRUBA Śruba 4,000 123,45 Tak", "M8",
                               "ocynk", "2 02-NAKR Nakrętka 10,000 Nie", "Razem: 123,45"}));
    EXPECT_FALSE(without.Text().contains("Rabat"));

    list.SetRows(rows);
    EXPECT_FALSE(list.isColumnHidden(DiscountColumn));
    const Printout with = print();
    with.Shot("list_table");
    EXPECT_TRUE(with.Reads({"Rabat", "1 01-SRUBA Śruba 4,000 5,0% 123,45 Tak", "2 02-NAKR Nakrętka 10,000 0,0% Nie"}));
}

// A printout to a file is refused in the words of every file the user names.
TEST(PdfFile, IsRefusedInPolishWhereItCannotBeWritten)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("brak/wydruk.pdf");
    const Result<> saved = SavePdf({}, path);
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error(), FileWriteRefusal(path));
    EXPECT_THAT(saved.error(), HasText("nie istnieje"));
}
