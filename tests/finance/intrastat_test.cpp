#include "core/dates.h"
#include "data/admin/state.h"
#include "data/finance/intrastat_codes.h"
#include "data/finance/ue_invoices.h"
#include "entries/finance.h"
#include "entries/menu.h"
#include "finance/bindings.h"
#include "finance/wnt/intrastat_queries.h"
#include "finance/wnt/intrastat_window.h"
#include "finance/wnt/wnt_invoice_window.h"
#include "support/items.h"
#include "support/master_data.h"
#include "support/ui/edits.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/printout.h"
#include "ui/window.h"

#include <typeinfo>

using testing::ElementsAre;

namespace {

class Intrastat : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindFinanceEntries();
        SetSystemDate(ToDay(2025, 3, 10));
        SetClock(QDateTime({2025, 3, 10}, {9, 0}));
        m_germany = Code(TIntrastatKind::Country, "DE", "Niemcy");
        m_france = Code(TIntrastatKind::Country, "FR", "Francja");
        m_terms = Code(TIntrastatKind::DeliveryTerms, "EXW");
        m_transaction = Code(TIntrastatKind::Transaction, "11");
        m_gears = Code(TIntrastatKind::Goods, "84834023", "Koła zębate");
        m_road = Code(TIntrastatKind::Transport, "3");
        m_euro = AddValut("EUR");
        m_supplierId = AddAgent(
            {.Supplier = true, .Domestic = false, .Code = "MUELLER", .CountryId = m_germany, .ValutId = m_euro});
        m_itemId = AddItem({.Kind = TIndexKind::Goods, .Code = "KOLO", .Name = "Koło zębate", .VatId = VatId("23%")});
    }

    static TId Code(TIntrastatKind kind, const QString& code, const QString& info = {})
    {
        return OrThrow(InsertIntrastatCode({.Kind = kind, .Code = code, .Info = info}));
    }

    // 2 x 15,50 EUR at 4,3: 133,30 PLN net.
    TId Invoice(const QString& code, TDay getDate) const
    {
        return OrThrow(InsertUeInvoice(
            {.AgentId = m_supplierId,
             .Code = code,
             .RegDate = getDate,
             .GetDate = getDate,
             .VatDate = getDate,
             .PayDate = getDate,
             .ValutId = m_euro,
             .Recount = 4'300'000,
             .Lines = {
                 {.ToBe = {.VocabularyId = m_itemId, .Count = 2'000, .Price = 15'5000, .VatId = VatId("23%")}}}}));
    }

    IntrastatLine Line(TId invoiceId, TMoney netto) const
    {
        return {.UeinvoiceId = invoiceId,
                .Shipping = m_germany,
                .TCondition = m_terms,
                .Transaction = m_transaction,
                .Goods = m_gears,
                .Transport = m_road,
                .Origin = m_germany,
                .Weight = 12'340,
                .Count = 2'000,
                .Netto = netto,
                .Value = netto};
    }

    TId m_germany = 0;
    TId m_france = 0;
    TId m_terms = 0;
    TId m_transaction = 0;
    TId m_gears = 0;
    TId m_road = 0;
    TId m_euro = 0;
    TId m_supplierId = 0;
    TId m_itemId = 0;
};

} // namespace

TEST_F(Intrastat, TheDictionaryAddsCodesOfAKindAndChangesOnlyTheirDescriptions)
{
    ExpectDialog("TAIntrastatCode", [](QWidget& window) {
        EXPECT_EQ(TextOf(window, "EKind"), "Kod kraju");
        EXPECT_FALSE(IsEnabled(window, "EKind")) << "the country of origin is a view of the countries";
        EXPECT_THAT(ListCells(window, "Kod"), ElementsAre("DE", "FR"));
        // Picking, the codes are bold, and deleting is "Usuń" under its key's own spelling.
        EXPECT_TRUE(RowStyle(window, "DE").Bold);
        EXPECT_EQ(TextOf(window, "BtnDelete"), "Usuń");
        EXPECT_EQ(TextOf(window, "GBtnDelete"), "<Ctr+Del>");
        Type(window, "ECode", "it");
        Type(window, "EInfo", "Włochy");
        EXPECT_TRUE(IsEnabled(window, "BtnAdd"));
        Click(window, "BtnAdd");
        EXPECT_EQ(FocusedLine(window), "IT | Włochy");
        Type(window, "EInfo", "Republika Włoska");
        EXPECT_TRUE(IsEnabled(window, "BtnChange"));
        EXPECT_FALSE(IsEnabled(window, "BtnAdd")) << "the code itself is unchanged";
        Click(window, "BtnChange");
        Type(window, "ECode", "DE");
        EXPECT_FALSE(IsEnabled(window, "BtnChange"));
        ExpectMessage("Taki kod już istnieje", MsgButton::Ok);
        Click(window, "BtnAdd");
        FocusRow(window, "IT");
        Shot(window, "intrastat_codes");
        Click(window, "BtnOk");
    });
    const auto picked = PickIntrastatCode(0, int(TIntrastatKind::OriginCountry));
    ASSERT_TRUE(picked);
    EXPECT_THAT(Rows("select Kind,Code,Info from intrastatcode where Id=%d", *picked),
                ElementsAre("0|IT|Republika Włoska"));
}

// Asked for the countries themselves, the window keeps them: any kind may be chosen, and nothing is picked.
TEST_F(Intrastat, TheCountriesThemselvesAreKeptAndNotPicked)
{
    ExpectDialog("TAIntrastatCode", [](QWidget& window) {
        EXPECT_TRUE(IsEnabled(window, "EKind"));
        EXPECT_FALSE(IsShown(window, "BtnOk"));
        EXPECT_EQ(FocusedLine(window), "FR | Francja");
        EXPECT_FALSE(RowStyle(window, "FR").Bold);
        Press(window, Qt::Key_Return);
        EXPECT_TRUE(window.isVisible()) << "Enter accepts only a choice";
        Choose(window, "EKind", "Kod rodzaju transportu");
        EXPECT_THAT(ListCells(window, "Kod"), ElementsAre("3"));
        Press(window, Qt::Key_Escape);
    });
    EXPECT_FALSE(PickIntrastatCode(m_france, int(TIntrastatKind::Country)));
}

TEST_F(Intrastat, AGoodsCodeIsStoredAsItsEightDigitsAndAUsedCodeIsKept)
{
    ExpectDialog("TAIntrastatCode", [](QWidget& window) {
        Type(window, "ECode", "848210");
        EXPECT_FALSE(IsEnabled(window, "BtnAdd")) << "six digits are too few";
        Type(window, "ECode", "84821010");
        Click(window, "BtnAdd");
        EXPECT_EQ(TextOf(window, "ECode"), "8482 10 10");
    });
    EXPECT_FALSE(PickIntrastatCode(0, int(TIntrastatKind::Goods)));
    EXPECT_THAT(Rows("select Code from intrastatcode where Kind=3 order by Code"), ElementsAre("84821010", "84834023"));

    OrThrow(InsertIntrastatLine(Line(Invoice("DE-1", ToDay(2025, 3, 5)), 133'3000)));
    EXPECT_EQ(DeleteIntrastatCode(m_germany).error(), "Ten kod jest używany");
    EXPECT_EQ(DeleteIntrastatCode(m_gears).error(), "Ten kod jest używany");
    // A country that only a contractor names is no Intrastat line's.
    EXPECT_TRUE(DeleteIntrastatCode(m_france));
}

TEST_F(Intrastat, TheLinesOfAnInvoiceAreComparedWithItsNet)
{
    const TId invoiceId = Invoice("DE-117", ToDay(2025, 3, 5));
    EXPECT_EQ(LoadUeInvoiceLookup(), (LookupList{{invoiceId, "WNT/00001/2025", "163,96 PLN"}}))
        << "the hint's amount is in the base currency";
    ExpectDialog("TAInvoiceUe", [](QWidget& invoice) {
        EXPECT_EQ(TextOf(invoice, "EIntrastat"), "133,30");
        ExpectDialog("TAIntrastat", [](QWidget& window) {
            EXPECT_EQ(TextOf(window, "EFNetto"), "133,30");
            EXPECT_EQ(TextOf(window, "EShipping"), "DE") << "the supplier's country";
            EXPECT_EQ(TextOf(window, "EOrigin"), "DE");
            EXPECT_FALSE(IsEnabled(window, "BtnAdd"));
            ChooseEntry(window, "ECondition", "EXW");
            ChooseEntry(window, "ETransaction", "11");
            ChooseEntry(window, "EGoods", "84834023");
            ChooseEntry(window, "ETransport", "3");
            Type(window, "EWeight", "12,34");
            Type(window, "ECount", "2");
            Type(window, "ENetto", "100");
            Type(window, "EValue", "140");
            Click(window, "BtnAdd");
            EXPECT_FALSE(IsValid(window, "EFNetto"));
            Type(window, "ENetto", "133,30");
            Click(window, "BtnChange");
            EXPECT_THAT(ListLines(window),
                        ElementsAre("DE | EXW | 11 | 84834023 | 3 | DE | 12,34 | 2,00 | 133,30 | 140,00"));
            EXPECT_TRUE(IsValid(window, "EFNetto"));
            EXPECT_EQ(TextOf(window, "ESumNetto"), "133,30");
            Shot(window, "intrastat_lines");
        });
        Click(invoice, "BtnIntrastat");
        EXPECT_EQ(TextOf(invoice, "EIntrastat"), "0,00");
        EXPECT_TRUE(IsValid(invoice, "GIntrastat"));
    });
    EditInvoiceUe(invoiceId);
    EXPECT_THAT(Rows("select Weight,Count,Netto,Value from intrastat"), ElementsAre("12340|2000|1333000|1400000"));
}

TEST_F(Intrastat, AFailedWriteIsShownAndAMassBeyondTheColumnIsCapped)
{
    const TId invoiceId = Invoice("DE-117", ToDay(2025, 3, 5));
    ExpectDialog("TAIntrastat", [&](QWidget& window) {
        ChooseEntry(window, "ECondition", "EXW");
        ChooseEntry(window, "ETransaction", "11");
        ChooseEntry(window, "EGoods", "84834023");
        ChooseEntry(window, "ETransport", "3");
        Type(window, "EWeight", "9999999,99");
        Type(window, "ENetto", "10");
        EXPECT_EQ(TextOf(window, "EWeight"), QString("2 147 483,64").replace(' ', QChar(0x00A0)));
        Execute("delete from ueinvoice where Id=%d", invoiceId);
        ExpectMessage("Faktura WNT została skasowana", MsgButton::Ok);
        Click(window, "BtnAdd");
        EXPECT_TRUE(ListLines(window).empty());
    });
    ExecuteIntrastat(invoiceId);
    EXPECT_THAT(Rows("select count(*) from intrastat"), ElementsAre("0"));
    EXPECT_EQ(InsertIntrastatLine({.UeinvoiceId = invoiceId, .Weight = HighestIntrastatQuantity + 1}).error(),
              "Masa lub ilość przekracza 2 147 483,64");
}

TEST_F(Intrastat, TheDeclarationSumsTheMonthsLinesByTheirCodes)
{
    // Issued in April for a supplier's document of March: it counts in March.
    const TId march = Invoice("DE-1", ToDay(2025, 3, 5));
    const TId april = Invoice("DE-2", ToDay(2025, 3, 28));
    Execute("update ueinvoice set RegDate=%d where Id=%d", ToDay(2025, 4, 2), april);
    const TId later = Invoice("DE-3", ToDay(2025, 4, 3));
    OrThrow(InsertIntrastatLine(Line(march, 100'0000)));
    OrThrow(InsertIntrastatLine(Line(april, 33'3000)));
    IntrastatLine french = Line(march, 50'0000);
    french.Origin = m_france;
    OrThrow(InsertIntrastatLine(french));
    OrThrow(InsertIntrastatLine(Line(later, 7'0000)));

    MenuOpeners[TMenuItem::AnalizeIntrastat]();
    QWidget& window = ShownWindow("TAAnalizeIntrastat");
    Type(window, "EFromDate", "2025-03-15");
    EXPECT_FALSE(IsValid(window, "VList")) << "stale until the delay has passed";
    FlushTimers();
    EXPECT_EQ(TextOf(window, "EFromDate"), "2025-03-31");
    EXPECT_THAT(ListLines(window),
                ElementsAre("1 | Koła zębate | DE | EXW | 11 | 84834023 | 3 | DE | 24,68 | 4,00 | 133,30 | 133,30",
                            "2 | Koła zębate | DE | EXW | 11 | 84834023 | 3 | FR | 12,34 | 2,00 | 50,00 | 50,00"));
    EXPECT_EQ(TextOf(window, "ESumNetto"), "183,30");
    EXPECT_EQ(TextOf(window, "ECount"), "2");
    ClickTitle(window, "19");
    EXPECT_THAT(ListCells(window, "9"), ElementsAre("1", "2"));
    EXPECT_THAT(ListCells(window, "19"), ElementsAre("50,00", "133,30"));
    Shot(window, "intrastat_declaration");

    // A line deleted in the Intrastat window leaves the open declaration at once.
    ExpectDialog("TAIntrastat", [](QWidget& lines) {
        FocusRow(lines, "FR");
        Click(lines, "BtnDelete");
    });
    ExecuteIntrastat(march);
    EXPECT_THAT(ListCells(window, "16"), ElementsAre("DE"));
    EXPECT_EQ(TextOf(window, "ESumNetto"), "133,30");
}

TEST_F(Intrastat, TheMenusWindowsAreOnlyHiddenOnCloseAndComeBackAsTheyWereLeftWithTheLinesReadAgain)
{
    const TId invoiceId = Invoice("DE-1", ToDay(2025, 3, 5));
    Invoice("DE-2", ToDay(2025, 3, 6));
    OrThrow(InsertIntrastatLine(Line(invoiceId, 100'0000)));
    IntrastatLine french = Line(invoiceId, 33'3000);
    french.Origin = m_france;
    OrThrow(InsertIntrastatLine(french));

    MenuOpeners[TMenuItem::Intrastat]();
    QWidget* lines = &ShownWindow("TAIntrastat");
    ChooseEntry(*lines, "EDocument", "WNT/00001/2025");
    FocusRow(*lines, "FR");
    MenuOpeners[TMenuItem::AnalizeIntrastat]();
    QWidget* declaration = &ShownWindow("TAAnalizeIntrastat");
    ClickTitle(*declaration, "19");
    FocusRow(*declaration, "FR");
    const QString linesKey = typeid(*lines).name();
    const QString declarationKey = typeid(*declaration).name();
    Press(*lines, Qt::Key_Escape);
    Press(*declaration, Qt::Key_Escape);
    EXPECT_FALSE(IsWindowShown("TAIntrastat"));
    EXPECT_FALSE(IsWindowShown("TAAnalizeIntrastat"));

    // Meanwhile another workstation adds a line of other codes.
    IntrastatLine other = Line(invoiceId, 7'0000);
    other.Transport = Code(TIntrastatKind::Transport, "4");
    OrThrow(InsertIntrastatLine(other));
    MenuOpeners[TMenuItem::Intrastat]();
    EXPECT_EQ(&ShownWindow("TAIntrastat"), lines);
    EXPECT_EQ(TextOf(*lines, "EDocument"), "WNT/00001/2025");
    EXPECT_EQ(ListLines(*lines).size(), 3U);
    EXPECT_EQ(FocusedLine(*lines), "DE | EXW | 11 | 84834023 | 3 | FR | 12,34 | 2,00 | 33,30 | 33,30");
    EXPECT_EQ(TextOf(*lines, "EOrigin"), "FR");
    MenuOpeners[TMenuItem::AnalizeIntrastat]();
    EXPECT_EQ(&ShownWindow("TAAnalizeIntrastat"), declaration);
    EXPECT_THAT(ListCells(*declaration, "19"), ElementsAre("7,00", "33,30", "100,00"));
    EXPECT_THAT(ListCells(*declaration, "9"), ElementsAre("1", "2", "3"));
    EXPECT_EQ(FocusedLine(*declaration),
              "2 | Koła zębate | DE | EXW | 11 | 84834023 | 3 | FR | 12,34 | 2,00 | 33,30 | 33,30");

    // Closing the feature windows, as a logout does, ends them for good.
    Press(*lines, Qt::Key_Escape);
    EXPECT_TRUE(CloseSingleWindows());
    EXPECT_EQ(FindSingleWindow(linesKey), nullptr);
    EXPECT_EQ(FindSingleWindow(declarationKey), nullptr);
}

TEST_F(Intrastat, TheDeclarationOpensOnTodaysMonthAndAnEmptiedDateTakesTheWorkingDate)
{
    // The working date is 10 March 2025; the calendar says 2 April 2025.
    SetClock(QDateTime({2025, 4, 2}, {9, 0}));
    OrThrow(InsertIntrastatLine(Line(Invoice("DE-1", ToDay(2025, 3, 5)), 133'3000)));
    OrThrow(InsertIntrastatLine(Line(Invoice("DE-2", ToDay(2025, 4, 1)), 7'0000)));
    MenuOpeners[TMenuItem::AnalizeIntrastat]();
    QWidget& window = ShownWindow("TAAnalizeIntrastat");
    EXPECT_EQ(TextOf(window, "EFromDate"), "2025-04-30");
    EXPECT_THAT(ListCells(window, "19"), ElementsAre("7,00"));

    // Emptied, also from a date half typed.
    Type(window, "EFromDate", "2025-02-1");
    Type(window, "EFromDate", "");
    EXPECT_EQ(TextOf(window, "EFromDate"), "2025-03-10");
    EXPECT_TRUE(IsValid(window, "GDate"));
    FlushTimers();
    EXPECT_EQ(TextOf(window, "EFromDate"), "2025-03-31");
    EXPECT_THAT(ListCells(window, "19"), ElementsAre("133,30"));
}
