#include "core/dates.h"
#include "data/admin/state.h"
#include "data/stocktaking/differences.h"
#include "data/stocktaking/stocktaking.h"
#include "entries/menu.h"
#include "support/items.h"
#include "support/ui/printout.h"
#include "support/ui/rights.h"
#include "warehouse/document_test.h"
#include "warehouse/stocktaking/stocktaking_printouts.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TDocType;

// BRA holds 10 of M at 12.3456 and 2.5 at 13.0001.
class Stocktaking : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        Rejects = StockOf(TStockType::BRA);
        Raw = StockOf(TStockType::SUR);
        Material = AddItem({.Code = "M", .Name = "Śruba M8"});
        Receive(Raw, Material, 10'000, 123'456);
        Receive(Raw, Material, 5'000, 130'001);
        Post({.DocType = MMMinus, .StockId = Raw, .TargetStockId = Rejects, .Lines = {LineOf(Material, 12'500)}});
    }

    static QWidget& OpenList(const QString& stockCode)
    {
        MenuOpeners[TMenuItem::RemanentDesign]();
        QWidget& list = ShownWindow("TARemanentDesign");
        Type(list, "EStock", stockCode);
        FlushTimers();
        return list;
    }

    static void InItem(QWidget& list, const QString& row, const WindowScript& script)
    {
        FocusRow(list, row);
        ExpectDialog("TARemanentEdit", script);
        Click(list, "BtnEdit");
    }

    static void InAdmin(const WindowScript& script)
    {
        ExpectDialog("TARemanentAdmin", script);
        MenuOpeners[TMenuItem::RemanentAdmin]();
    }

    void AddEntry(TId itemId, TQuantity count, TMoney price) const
    {
        OrThrow(InsertRemanentEntry({.StockId = Raw, .VocabularyId = itemId, .Count = count, .Price = price}));
    }

    static qint64 EntryCount() { return SelectValue("select count(*) from remanent"); }

    TId Rejects = 0;
    TId Raw = 0;
    TId Material = 0;
};

} // namespace

TEST_F(Stocktaking, WhatIsCountedIsListedPrintedFrozenAndBooked)
{
    InAdmin([](QWidget& dialog) {
        Shot(dialog, "stocktaking_start");
        Click(dialog, "BtnOk");
    });
    QWidget& list = OpenList("BRA");
    EXPECT_EQ(TextOf(list, "CInfo"), "Inwentaryzacja od " + FormatDate(GetSystemDate()));
    InItem(list, "Śruba M8", [](QWidget& window) {
        FocusRow(window, "10,000");
        ExpectLine("TARemanentContentQ", {{"ECount", "9,25"}}, "stocktaking_portion");
        Click(window, "BtnEdit");
        AddLine(window, "TARemanentContent", {{"ECount", "0,333"}, {"EPrice", "2,5"}}, "stocktaking_entry");
        EXPECT_THAT(ListCells(window, "Ilość"), ElementsAre("9,250", "2,500", "0,333"));
        EXPECT_EQ(TextOf(window, "ESumValue"), "147,5296");
        EXPECT_FALSE(IsEnabled(window, "BtnOk"));
        Shot(window, "stocktaking_item");
    });
    EXPECT_THAT(ListLines(list),
                ElementsAre("00-01-01-M | Śruba M8 | szt | 12,2097 | 12,083 | 147,5296 | -0,417 | -8,4267"));

    const Printout sheet = CatchPrintout([&] { Click(list, "BtnSheet"); });
    EXPECT_TRUE(sheet.Reads({"Arkusz inwentaryzacji dla magazynu BRA", "114,1968", "32,5003", "0,8325",
                             "Razem: 147,5296", "Spis zakończono na pozycji 3 (trzy )"}));
    sheet.Shot("stocktaking_sheet");

    const auto issue = TryPost(
        {.DocType = PZL, .StockId = Rejects, .EmployerId = AddEmployee("E"), .Lines = {LineOf(Material, 1'000)}});
    ASSERT_FALSE(issue);
    EXPECT_EQ(issue.error(), "Przynajmniej dla jednego indeksu zliczona ilość w trakcie remanentu/inwentaryzacji");

    ExpectDialog("TADocINW", [](QWidget& window) {
        Type(window, "EStock", "SUR");
        FlushTimers();
        EXPECT_THAT(ListCells(window, "Ilość"), ElementsAre("-2,500"));
        EXPECT_TRUE(RowStyle(window, "Śruba M8", 1).Bold);
        EXPECT_TRUE(RowStyle(window, "Śruba M8", 2).FixedPitch) << "the names too are in the fixed-pitch font";
        EXPECT_FALSE(IsEnabled(window, "BtnOk"));

        Type(window, "EStock", "BRA");
        FlushTimers();
        EXPECT_THAT(ListCells(window, "Wartość"), ElementsAre("-9,2592", "0,8325"));
        EXPECT_EQ(TextOf(window, "ESum"), "-8,4267");
        Shot(window, "stocktaking_document");
        ExpectRegistration(INW);
        Click(window, "BtnOk");
        EXPECT_EQ(TextOf(window, "ESum"), "-8,4267");
        EXPECT_FALSE(IsEnabled(window, "BtnOk"));
    });
    MenuOpeners[TMenuItem::RemanentDifferences]();
    EXPECT_THAT(Printed, ElementsAre("INW/00001/BRA"));
    EXPECT_EQ(EntryCount(), 0);
    EXPECT_EQ(StockCountOf(Rejects, Material), 12'083);
}

TEST_F(Stocktaking, ItStartsNoEarlierThanTodayAndEndsWithThePassword)
{
    InAdmin([](QWidget& dialog) {
        Type(dialog, "ERemDate", FormatDate(GetSystemDate() - 1));
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
    });
    SetRemanentState(GetSystemDate());
    AddEntry(Material, 1'000, 10'000);
    InAdmin([](QWidget& dialog) {
        Type(dialog, "EPasswd", "inne");
        ExpectMessage("Niepoprawne hasło");
        Click(dialog, "BtnOk");
        EXPECT_EQ(EntryCount(), 1);
        Type(dialog, "EPasswd", "TAJNE1");
        Shot(dialog, "stocktaking_finish");
        Click(dialog, "BtnOk");
    });
    EXPECT_EQ(GetRemanentState(), 0);
    EXPECT_EQ(EntryCount(), 0);

    LogInWith(TRight::Stocktaking);
    ExpectRightsRefusal();
    MenuOpeners[TMenuItem::RemanentAdmin]();
}

TEST_F(Stocktaking, APortionIsCountedUpToItsBookQuantityMarkedMissingOrAccepted)
{
    LogInWith(TRight::Stocktaking);
    QWidget& list = OpenList("BRA");
    InItem(list, "Śruba M8", [](QWidget& window) {
        FocusRow(window, "2,500");
        Click(window, "BtnDelete");
        EXPECT_THAT(ListCells(window, "Ilość"), ElementsAre("10,000", "0,000"));
        Click(window, "BtnDelete");
        EXPECT_THAT(ListCells(window, "Ilość"), ElementsAre("10,000", "2,500"));

        FocusRow(window, "10,000");
        ExpectLine("TARemanentContentQ", {{"ECount", "8"}});
        Click(window, "BtnEdit");
        ExpectDialog("TARemanentContentQ", [](QWidget& dialog) {
            EXPECT_EQ(TextOf(dialog, "CInfo"), "8,000 szt * 12,3456 PLN/szt = 98,7648 PLN");
            Type(dialog, "ECount", "12");
            EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
            Type(dialog, "ECount", "0");
            Click(dialog, "BtnOk");
        });
        Click(window, "BtnEdit");
        Click(window, "BtnOk");
    });
    EXPECT_THAT(ListCells(list, "(+/-) Ilość"), ElementsAre("-10,000"));
    Click(list, "BtnDelete");
    EXPECT_THAT(ListCells(list, "(+/-) Ilość"), ElementsAre(""));
    EXPECT_EQ(EntryCount(), 0);
}

TEST_F(Stocktaking, AfterEachDialogTheListReadsTheWholeWarehouseAgain)
{
    const TId other = AddItem({.Code = "P", .Name = "Podkładka"});
    Receive(Raw, other, 4'000, 10'000);
    QWidget& list = OpenList("SUR");
    // Meanwhile another workstation counts the other item and withdraws a count of this one.
    InItem(list, "Śruba M8", [&](QWidget& window) {
        AddEntry(other, 1'000, 10'000);
        Click(window, "BtnCancel");
    });
    EXPECT_THAT(ListCells(list, "(+/-) Ilość"), ElementsAre("", "1,000"));
    EXPECT_EQ(FocusedLine(list), "00-01-01-M | Śruba M8 | szt | 13,0001 | 2,500 | 32,5003 |  | ");

    FocusRow(list, "Śruba M8");
    OrThrow(WithdrawRemanentItem(Raw, other));
    Click(list, "BtnDelete");
    EXPECT_THAT(ListCells(list, "(+/-) Ilość"), ElementsAre("", ""));
}

TEST_F(Stocktaking, ANewItemNeedsItsCardAndItsZeroPriceConfirmed)
{
    AddItem({.Code = "N", .Name = "Nakrętka"});
    QWidget& list = OpenList("SUR");
    ExpectDialog("TARemanentContent", [](QWidget& dialog) {
        // The unit and the currency are those of the item, and without one there are none.
        EXPECT_EQ(TextOf(dialog, "CValut"), "");
        Type(dialog, "EItem", "00-01-01-N");
        EXPECT_EQ(TextOf(dialog, "CValut"), "PLN/szt");
        Type(dialog, "EItem", "");
        EXPECT_EQ(TextOf(dialog, "CValut"), "");
        EXPECT_EQ(TextOf(dialog, "CUnit"), "");
        Type(dialog, "EItem", "00-01-01-N");
        Type(dialog, "ECount", "3");
        Click(dialog, "BtnAcceptZero");
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        Shot(dialog, "stocktaking_new_item");
        Click(dialog, "BtnCreate");
        Click(dialog, "BtnAcceptZero");
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        Click(dialog, "BtnAcceptZero");
        Click(dialog, "BtnOk");
    });
    ExpectDialog("TARemanentContent", [](QWidget& dialog) { Click(dialog, "BtnCancel"); });
    Click(list, "BtnInsert");
    EXPECT_EQ(FocusedLine(list), "00-01-01-N | Nakrętka | szt | 0,0000 | 3,000 | 0,0000 | 3,000 | 0,0000");

    InItem(list, "Nakrętka", [](QWidget& window) {
        ExpectLine("TARemanentContent", {{"EPrice", "2,5"}});
        Click(window, "BtnEdit");
    });
    EXPECT_THAT(ListCells(list, "(+/-) Wartość"), ElementsAre("", "7,5000"));
    Click(list, "BtnDelete");
    EXPECT_THAT(ListCells(list, "Nazwa"), ElementsAre("Śruba M8"));

    Type(list, "EStock", "BRA");
    EXPECT_FALSE(IsEnabled(list, "BtnDelete"));
}

TEST_F(Stocktaking, EntriesWrittenMeanwhileAreShownBeforeTheyAreBooked)
{
    AddEntry(AddItem(), 3'000, 25'000);
    InDocument("TADocINW", {REM, Raw}, [&](QWidget& window) {
        FlushTimers();
        EXPECT_THAT(ListCells(window, "Wartość"), ElementsAre("7,5000"));
        AddEntry(Material, 1'000, 10'000);
        ExpectRegistration(REM);
        ExpectMessage(RemanentChangedText);
        Click(window, "BtnOk");
        EXPECT_THAT(ListCells(window, "Wartość"), ElementsAre("7,5000", "1,0000"));
        ExpectRegistration(REM);
        Click(window, "BtnOk");
    });
    EXPECT_THAT(Printed, ElementsAre("REM/00001/SUR"));
}

TEST_F(Stocktaking, DifferencesAreGroupedByOutcomeAndTheSummaryListsEveryComparedItem)
{
    const auto stocked = [&](const QString& code, const QString& name) {
        const TId item = AddItem({.Code = code, .Name = name});
        Receive(Raw, item, 1'000'000, 20'000);
        return item;
    };
    const auto lose = [&](TId item) {
        OrThrow(MarkRemanentPortionMissing(LoadDetailContentList(Raw, item)[0].DetailId));
    };
    AddEntry(stocked("A", "Blacha ocynkowana 2 mm"), 3'000, 25'000);
    lose(stocked("BLACHA-123XX", "Brakująca"));
    const TId revalued = stocked("C", "Przeceniona");
    lose(revalued);
    AddEntry(revalued, 1'000'000, 15'000);
    OrThrow(AcceptRemanentItem(Raw, stocked("D", "Zgodna")));

    QWidget& list = OpenList("SUR");
    EXPECT_THAT(ListCells(list, "Cena"), ElementsAre("2,0015", "0", "1,5000", "2,0000", "13,0001"));
    Shot(list, "stocktaking_list");
    const Printout differences = CatchPrintout([&] { Click(list, "BtnPrint"); });
    EXPECT_TRUE(differences.Reads(
        {"Różnice wynikajace z przeceny dla magazynu SUR", "Niedobory", "Brakująca", "Razem: -2 000,0000", "Nadwyżki",
         "Razem spisowa: 2 007,5000", "Niezgodności wartościowe", "Przeceniona", "Razem: -500,0000",
         "Zgodności: 2 000,0000 2 000,0000 0,0000", "Razem: 8 000,0000 5 507,5000 -2 492,5000"}));
    EXPECT_FALSE(differences.Text().contains("Zgodna"));
    // Each group's title stands above column titles of its own.
    const QString titles = "\nIlość Wartość\nIndeks Nazwa";
    EXPECT_TRUE(differences.Reads({"Niedobory" + titles, "Brakująca", "Nadwyżki" + titles, "Blacha",
                                   "Niezgodności wartościowe" + titles, "Przeceniona"}));
    EXPECT_EQ(differences.Text().count("Różnica ilościowa"), 3);
    differences.Shot("stocktaking_differences");

    const Printout summary = CatchPrintout([&] { Click(list, "BtnReport"); });
    EXPECT_TRUE(summary.Reads({"Zestawienie przeceny", "Zgodna", "Razem księgowa: 8 000,0000", "Razem: -2 492,5000"}));
    EXPECT_FALSE(summary.Text().contains("Śruba"));
    summary.Shot("stocktaking_summary");
}

// Another workstation finishes the stocktaking after a printout has read its lines and before its date: the printout
// shows the lines under the stocktaking's title and date, never as a revaluation of the working date.
TEST_F(Stocktaking, APrintoutFinishedMeanwhileKeepsItsStocktakingsDate)
{
    const QByteArray dateRead = QString("select Value from state where Id=%1 and Sub=%2")
                                    .arg(StateKeys::RemanentStart.Id)
                                    .arg(StateKeys::RemanentStart.Sub)
                                    .toUtf8();
    const struct {
        const char* Name;
        void (*Print)(TId);
    } printouts[] = {{"Arkusz inwentaryzacji", PrintRemanentSheet},
                     {"Różnice inwentaryzacyjne", PrintRemanentDifferences},
                     {"Zestawienie inwentaryzacyjne", PrintRemanentSummary}};
    for (const auto& [name, print] : printouts) {
        SCOPED_TRACE(name);
        SetRemanentState(ToDay(2026, 3, 2));
        AddEntry(Material, 1'000, 100'000);
        WriteBefore(dateRead, [] { OrThrow(FinishRemanent()); });
        const Printout printout = CatchPrintout([&] { print(Raw); });
        EndWrites();
        EXPECT_TRUE(printout.Reads({name, "na dzień: 2026-03-02", "Śruba M8"})) << printout.Text().toStdString();
        EXPECT_EQ(EntryCount(), 0);
    }
}
