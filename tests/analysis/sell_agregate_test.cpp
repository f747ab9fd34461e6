#include "analysis/sales/aggregate_key.h"
#include "analysis/sales/sell_agregate_queries.h"
#include "entries/analyses.h"
#include "sales_analysis_test.h"
#include "support/master_data.h"

using testing::ElementsAre;

// The key packs each component's position into two bits; the positions are read in turn up to the first gap.
TEST(AgregateKey, PacksThePositionsAndNamesTheComponentsInOrder)
{
    using enum KeyPart;
    EXPECT_THAT(KeyOrder(CrossSectionKey, KeyKind::CrossSection), ElementsAre(Buyer, Employer, Item));
    EXPECT_EQ(AgregateKeyText(CrossSectionKey, KeyKind::CrossSection), "Nabywca Handlowiec Indeks");
    EXPECT_EQ(AgregateKeyText(PropertyGroupsKey, KeyKind::PropertyGroups), "Właściwość");
    EXPECT_EQ(KeyOf({Buyer, Employer, Item}), CrossSectionKey);
    EXPECT_EQ(KeyOf({Property}), PropertyGroupsKey);
    // A buyer at 1 and an item at 3 with nothing at 2: only the buyer is read.
    EXPECT_THAT(KeyOrder(1 | 3 << 6, KeyKind::CrossSection), ElementsAre(Buyer));
    // The property is no component of the cross-section.
    EXPECT_THAT(KeyOrder(PropertyGroupsKey, KeyKind::CrossSection), testing::IsEmpty());
}

TEST(AgregateKey, TheReceiverAndTheSalespersonExcludeEachOtherAndTheItemStays)
{
    using enum KeyPart;
    using Order = std::vector<KeyPart>;
    struct Case {
        const char* Story;
        KeyKind Kind;
        Order Before;
        Order After;
        Order Kept;
    };
    const Case cases[] = {
        {"the receiver joined sends the salesperson back",
         KeyKind::CrossSection,
         {Buyer, Employer, Item},
         {Buyer, Employer, Item, Receiver},
         {Buyer, Item, Receiver}},
        {"the salesperson joined sends the receiver back",
         KeyKind::CrossSection,
         {Receiver, Item},
         {Receiver, Item, Employer},
         {Item, Employer}},
        {"the item stays in its place", KeyKind::CrossSection, {Buyer, Item, Employer}, {Buyer}, {Buyer, Item}},
        {"by property groups the item may go", KeyKind::PropertyGroups, {Item, Property}, {Property}, {Property}},
        {"moving up changes nothing else", KeyKind::CrossSection, {Buyer, Item}, {Item, Buyer}, {Item, Buyer}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Story);
        EXPECT_EQ(KeepKeyRules(c.Kind, c.Before, c.After), c.Kept);
    }
}

namespace {

AgregateSum Sum(const QString& a, const QString& b, const QString& c, const QString& d, const QString& buyer,
                const QString& employer, TMoney netto)
{
    return {.Kind = TIndexKind::Goods,
            .A = a,
            .B = b,
            .C = c,
            .D = d,
            .Name = "N",
            .Employer = employer,
            .Buyer = buyer,
            .Netto = netto};
}

std::vector<QString> KeyTexts(const std::vector<TSellAgregateItem>& rows)
{
    std::vector<QString> texts;
    for (const TSellAgregateItem& row : rows)
        texts.push_back(row.KeyText);
    return texts;
}

} // namespace

// The parts stand in columns as wide as their widest value and a blank; the mask keeps the rows of its branch.
TEST(AgregateRows, AlignTheKeyAndKeepWhatTheMaskLets)
{
    const QString blank;
    const std::vector<AgregateSum> items{Sum("01", "02", "03", "T", "ALFA", "ANNA", 10),
                                         Sum("01", "05", "03", "AB", "BETAPOL", blank, 20),
                                         Sum("02", "01", "01", "X", "ALFA", "JAN", 30)};
    const auto rows = [&](AgregateLevel level, const QString& mask) {
        return KeyTexts(BuildAgregateRows(items, CrossSectionKey, KeyKind::CrossSection, level, mask));
    };
    EXPECT_THAT(rows(AgregateLevel::Whole, ""),
                ElementsAre("ALFA    ANNA 01-02-03-T", "BETAPOL      01-05-03-AB", "ALFA    JAN  02-01-01-X"));
    // By kinds the mask is not looked at, and the item part is the kind's name.
    EXPECT_THAT(rows(AgregateLevel::Types, "02"),
                ElementsAre("ALFA    ANNA Towary", "BETAPOL      Towary", "ALFA    JAN  Towary"));
    // A mask of the first level keeps its branch at every level.
    EXPECT_THAT(rows(AgregateLevel::Whole, "01"), ElementsAre("ALFA    ANNA 01-02-03-T", "BETAPOL      01-05-03-AB"));
    // A group above the mask passes where its code agrees with it.
    const std::vector<AgregateSum> groups{Sum("01", "", "", "", "ALFA", blank, 10),
                                          Sum("02", "", "", "", "ALFA", blank, 20)};
    EXPECT_THAT(KeyTexts(BuildAgregateRows(groups, 1 | 2 << 6, KeyKind::CrossSection, AgregateLevel::Level1,
                                           "01-05-  -          "))
                    .front(),
                "ALFA 01");
    EXPECT_EQ(BuildAgregateRows(groups, 1 | 2 << 6, KeyKind::CrossSection, AgregateLevel::Level1, "01-05").size(), 1);
    // At the whole item no code shorter than the mask passes: AB is not ABC.
    EXPECT_THAT(rows(AgregateLevel::Whole, "  -  -  -ABC"), testing::IsEmpty());
    EXPECT_TRUE(PassesItemMask(AgregateLevel::Level3, "01-05-03-           ", "01-05-03-ABC"));
    EXPECT_FALSE(PassesItemMask(AgregateLevel::Whole, "01-05-03-AB         ", "01-05-03-ABC"));
}

namespace {

// The walk-through's sale to ALFA by ANNA, then 1 of an item INNY sold to BETA without a salesperson, and a
// correction of ALFA's invoice that names BETA: it counts under ALFA and ANNA.
//   ALFA: 12,5 at 18,49 = 231,13, less 1 at 18,49 = 212,64.   BETA: 1 at 200,00 from stock at 100,00.
class SellAgregate : public SalesAnalysisTest {
protected:
    void SetUp() override
    {
        SalesAnalysisTest::SetUp();
        Beta = AddAgent({.Receiver = true, .Code = "BETA", .Name = "Beta sp. z o.o."});
        Anna = AddEmployee("ANNA", TEmployerKind::Sales);
        Other = AddItem({.Kind = TIndexKind::Goods, .Code = "INNY", .Name = "Inny", .Groups = "01-05-03"});
        const TId invoice = SellTheWalkThrough();
        Execute("update invoice set EmployerId=%d where Id=%d", Anna, invoice);
        Correct(m_issue, {Against(m_issue, 0, -1'000)});
        const TId correction = Registered(CorrectionOf(invoice));
        Execute("update invoice set AgentId=%d, PayAgentId=%d, EmployerId=0 where Id=%d", Beta, Beta, correction);
        Receive(StockOf(TStockType::HAN), Other, 1'000, 1'000'000);
        Sell(Beta, Other, 1'000, 2'000'000, 0);
    }

    static QWidget& Open() { return SalesAnalysisTest::Open(TMenuItem::AnalizeSellAgregate, "TAAnalizeSellAgregate"); }

    TId Beta = 0;
    TId Anna = 0;
    TId Other = 0;
};

} // namespace

TEST_F(SellAgregate, SumsByTheKeyAtEachLevelAndPrintsTheRowsAsShown)
{
    QWidget& window = Open();
    EXPECT_THAT(ListTitles(window),
                ElementsAre("Nabywca Handlowiec Indeks", "Nazwa", "Netto", "Magazynowa", "Różnica"));
    EXPECT_THAT(ListCells(window, "Nabywca Handlowiec Indeks"), ElementsAre("ALFA ANNA Towary", "BETA      Towary"));
    EXPECT_THAT(ListCells(window, "Netto"), ElementsAre("212,6400", "200,0000"));
    EXPECT_EQ(TextOf(window, "ESumNetto"), "412,6400");
    EXPECT_TRUE(FindWidget(window, "EIndex").property("readOnly").toBool());

    Choose(window, "EAgregate", "caly indeks");
    FlushTimers();
    EXPECT_THAT(ListLines(window), testing::Contains(testing::StartsWith("BETA      01-05-03-INNY | Inny | 200,0000 | "
                                                                         "100,0000 | 100,0000")));
    Choose(window, "EAgregate", "Poziom 2 xx-xx-...");
    Type(window, "EIndex", "0105");
    FlushTimers();
    EXPECT_THAT(ListCells(window, "Nabywca Handlowiec Indeks"), ElementsAre("BETA  01-05"));
    Type(window, "EIndex", "");
    FlushTimers();
    Shot(window, "sell_agregate");

    // Adding the receiver to the key sends the salesperson back. The dialog opens at its narrow design size.
    ExpectDialog("TAAgregateKey", [](QWidget& dialog) {
        EXPECT_EQ(dialog.size(), QSize(320, 220));
        SelectRows(dialog, {"Odbiorca"}, "EAvailable");
        Click(dialog, "BtnAdd");
        EXPECT_THAT(ListLines(dialog, "EDetail"), ElementsAre("Nabywca", "Indeks", "Odbiorca"));
        // What was added stays selected, and so does what it sent back.
        EXPECT_THAT(Find<ListViewBase>(dialog, "EDetail").SelectedIndexes(), ElementsAre(2));
        EXPECT_THAT(ListLines(dialog, "EAvailable"), ElementsAre("Handlowiec"));
        EXPECT_THAT(Find<ListViewBase>(dialog, "EAvailable").SelectedIndexes(), ElementsAre(0));
        Shot(dialog, "agregate_key");
        Press(dialog, Qt::Key_Return);
    });
    Click(window, "BtnOrder");
    EXPECT_EQ(ListTitles(window).front(), "Nabywca Indeks Odbiorca");
    FlushTimers();
    EXPECT_THAT(ListCells(window, "Nabywca Indeks Odbiorca"), ElementsAre("ALFA 01-02 ALFA", "BETA 01-05 BETA"));

    // The printout has the rows in the order shown: here by net value, BETA first.
    ClickTitle(window, "Netto");
    const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    EXPECT_TRUE(printout.Reads({"Przekrojowa struktura sprzedaży", "Dla faktur: krajowych",
                                "klucz / nazwa Netto Magazynowa Różnica", "BETA 01-05 BETA 200,0000 100,0000 100,0000",
                                "ALFA 01-02 ALFA 212,6400", "Razem: 412,6400"}));
    printout.Shot("sell_agregate");
}

// Opened for one contractor, the buyer is fixed; it is remembered for the next opening from the menu. A document
// whose own buyer or whose invoice's buyer he is passes the filter, and counts under its invoice's: so the correction
// that names BETA stands under ALFA.
TEST_F(SellAgregate, TheContractorsCrossSectionIsFixedToHimAndRemembersHim)
{
    ExpectDialog("TAAnalizeSellAgregate", [](QWidget& window) {
        EXPECT_THAT(ListLines(window), ElementsAre("ALFA ANNA Towary | Towary | -18,4900 | -12,3400 | -6,1500",
                                                   "BETA      Towary | Towary | 200,0000 | 100,0000 | 100,0000"));
        EXPECT_TRUE(FindWidget(window, "EBayer").property("readOnly").toBool());
        Press(window, Qt::Key_Escape);
    });
    ExecuteAnalizeSellAgregate(Beta);
    QWidget& window = Open();
    EXPECT_EQ(TextOf(window, "EBayer"), "BETA");
}

// "&Parametry analizy" stands 40 pixels in from the list's right edge.
TEST_F(SellAgregate, TheKeyButtonStandsNearTheListsRightEdge)
{
    QWidget& window = Open();
    const QWidget& list = FindWidget(window, "VList");
    const QWidget& button = FindWidget(window, "BtnOrder");
    EXPECT_NEAR(button.mapTo(&window, QPoint(button.width(), 0)).x(),
                list.mapTo(&window, QPoint(list.width(), 0)).x() - 40, 3);
}

// Loaded straight: the receiver's sums, a correction under its invoice's receiver.
TEST_F(SellAgregate, ByReceiverACorrectionCountsWhereItsInvoiceDoes)
{
    using enum KeyPart;
    std::vector<QString> codes;
    for (const AgregateSum& sum : LoadAgregateSums({.Level = AgregateLevel::Level1, .Key = KeyOf({Receiver, Item})}))
        codes.push_back(sum.Receiver + " " + sum.A + " " + QString::number(sum.Netto));
    std::ranges::sort(codes);
    EXPECT_THAT(codes, ElementsAre("ALFA 01 2126400", "BETA 01 2000000"));
}

namespace {

// ALFA lies in the region NORTH; BETA in none.
class SellTags : public SellAgregate {
protected:
    void SetUp() override
    {
        SellAgregate::SetUp();
        const TId region = Insert("insert into tagcards set Code='REGION',UsableMask=1,MultiplyMask=0");
        const TId north = Insert("insert into tagnames set TagCardsId=%d,Code='PÓŁNOC',Info=''", region);
        Execute("insert into tagnames set TagCardsId=%d,Code='POŁUDNIE',Info=''", region);
        Execute("insert into tagconnect set TagNamesId=%d,Kind=0,ObjectId=%d", north, Alfa);
    }

    static QWidget& Open() { return SalesAnalysisTest::Open(TMenuItem::AnalizeSellTag, "TAAnalizeSellTag"); }
};

} // namespace

TEST_F(SellTags, SumsByTheBuyersPropertyAndPrints)
{
    QWidget& window = Open();
    // Without a group every property is empty, and the rows are the item kinds.
    EXPECT_EQ(ListTitles(window).front(), "Właściwość");
    EXPECT_THAT(ListLines(window), ElementsAre(" | Towary | 412,6400 | 244,8100 | 167,8300"));

    ChooseEntry(window, "ETag", "REGION");
    FlushTimers();
    // The correction that names BETA counts under its invoice's buyer, ALFA, in the north.
    EXPECT_THAT(ListLines(window), ElementsAre(" | Towary | 200,0000 | 100,0000 | 100,0000",
                                               "PÓŁNOC | Towary | 212,6400 | 144,8100 | 67,8300"));
    EXPECT_EQ(TextOf(window, "ESumNetto"), "412,6400");

    ExpectDialog("TAAgregateKey", [](QWidget& dialog) {
        SelectRows(dialog, {"Handlowiec"}, "EAvailable");
        Click(dialog, "BtnAdd");
        Press(dialog, Qt::Key_Return);
    });
    Click(window, "BtnOrder");
    Choose(window, "EAgregate", "caly indeks");
    FlushTimers();
    EXPECT_EQ(ListTitles(window).front(), "Właściwość Handlowiec");
    EXPECT_THAT(ListCells(window, "Właściwość Handlowiec"), ElementsAre("", "PÓŁNOC ANNA"));
    EXPECT_THAT(ListCells(window, "Nazwa"), ElementsAre("Inny", "Towar T"));
    Shot(window, "sell_tags");

    const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    EXPECT_TRUE(printout.Reads({"Struktura sprzedaży wg właściwości", "Właściwość: REGION", "Handlowiec: wszyscy",
                                "Dla faktur: krajowych", "klucz / nazwa Netto Magazynowa Różnica",
                                "200,0000 100,0000 100,0000", "Inny", "PÓŁNOC ANNA 212,6400 144,8100 67,8300",
                                "Towar T", "Razem: 412,6400 244,8100 167,8300"}));
    printout.Shot("sell_tags");
}

// "&Parametry analizy" stands 40 pixels in from the list's right edge, and the printout names the invoice kinds at the
// right. Only receipts ticked, the receipt to BETA is all that counts.
TEST_F(SellTags, StandsAsLaidOutAndCountsTheKindsTicked)
{
    Execute("update invoice set InvoiceType=6 where AgentId=%d and CorectedId=0", Beta);
    QWidget& window = Open();
    const QWidget& list = FindWidget(window, "VList");
    const QWidget& button = FindWidget(window, "BtnOrder");
    const int right = button.mapTo(&window, QPoint(button.width(), 0)).x();
    EXPECT_NEAR(right, list.mapTo(&window, QPoint(list.width(), 0)).x() - 40, 3);

    Click(window, "BtnFiltrP");
    Click(window, "BtnFiltrL");
    FlushTimers();
    EXPECT_THAT(ListLines(window), ElementsAre(" | Towary | 200,0000 | 100,0000 | 100,0000"));
    const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    EXPECT_TRUE(printout.Reads({"Dla faktur: paragonów"}));
    const Rpt::Page& page = printout.PageAt(1);
    const auto kinds = std::ranges::find_if(page.Marks, [](const Rpt::Mark& mark) { return mark.Text == "paragonów"; });
    ASSERT_NE(kinds, page.Marks.end());
    EXPECT_GT(kinds->Rect.left(), page.Size.width() / 2);
}
