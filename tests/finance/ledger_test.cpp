#include "core/dates.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/finance/book_entries.h"
#include "data/finance/book_events.h"
#include "entries/menu.h"
#include "finance/bindings.h"
#include "finance/ledger/book_event_list.h"
#include "support/master_data.h"
#include "support/ui/edits.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/printout.h"
#include "ui/edits/panel_edit.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTreeView>

using testing::ElementsAre;

namespace {

TDay Day(int year, int month, int day)
{
    return ToDay(year, month, day);
}

class Ledger : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindFinanceEntries();
        SetSystemDate(Day(2025, 3, 10));
        SetClock(QDateTime({2025, 3, 10}, {9, 0}));
        m_purchase = OrThrow(InsertBookEvent({.Code = "ZAK", .Kind = TBookEventKind::Purchase, .Info = "Zakup"}));
        m_sale = OrThrow(InsertBookEvent({.Code = "SPR", .Kind = TBookEventKind::Revenue, .Info = "Sprzedaż"}));
        m_supplier = AddAgent("STAL", "Huta Stal");
    }

    void TearDown() override
    {
        SetClock({});
        WindowTest::TearDown();
    }

    TId Entry(TDay date, BookAmounts amounts, TId eventId, const QString& code = "D/1", TId invoiceId = 0)
    {
        const BookMonth month = MonthOfDay(date);
        return OrThrow(InsertBookEntry({.Month = month.Month,
                                        .Year = month.Year,
                                        .DocDate = date,
                                        .AgentId = m_supplier,
                                        .BookEventId = eventId,
                                        .InvoiceId = invoiceId,
                                        .Amounts = amounts,
                                        .Code = code}));
    }

    // The purchase invoice of the story, whose register lines name columns 10 and 13.
    TId PurchaseInvoice()
    {
        const TId id = Insert(Sql("insert into exinvoice set RegDate=%d, VatDate=%0:d, IncDate=%0:d, PayDate=%0:d,"
                                  " AgentId=%d, Code='F/17/25'",
                                  Day(2025, 3, 5), m_supplier));
        Execute("insert into exinvoicecontent set ExInvoiceId=%d, Netto=12345600, BookPos=0", id);
        Execute("insert into exinvoicecontent set ExInvoiceId=%d, Netto=1001000, BookPos=2", id);
        OrThrow(
            LockedWrite("bookcontent write, bookevent write, exinvoicecontent write, state write", [&]() -> Result<> {
                SetExInvoiceBookEntry(
                    {.InvoiceId = id, .AgentId = m_supplier, .Code = "F/17/25", .DocDate = Day(2025, 3, 5)});
                return {};
            }));
        return id;
    }

    QWidget& OpenLedger()
    {
        MenuOpeners[TMenuItem::BookDocs]();
        QWidget& window = ShownWindow("TABookDocs");
        FlushTimers();
        return window;
    }

    TId m_purchase = 0;
    TId m_sale = 0;
    TId m_supplier = 0;
};

} // namespace

TEST_F(Ledger, AnEventIsAddedOnceAndPickedOnlyByItsKind)
{
    MenuOpeners[TMenuItem::BookEvents]();
    QWidget& list = ShownWindow("TABookEvents");
    ExpectDialog("TABookEventEdit", [](QWidget& dialog) {
        EXPECT_FALSE(IsValid(dialog, "GCode"));
        Type(dialog, "ECode", "wyd");
        ChooseEntry(dialog, "EKind", "Wydatki");
        Type(dialog, "EInfo", "Wydatki biurowe");
        Shot(dialog, "book_event");
        Click(dialog, "BtnOk");
    });
    Click(list, "BtnAdd");
    Shot(list, "book_events");
    EXPECT_THAT(Rows("select Code,Kind,Info from bookevent order by Code"),
                ElementsAre("SPR|0|Sprzedaż", "WYD|2|Wydatki biurowe", "ZAK|1|Zakup"));
    EXPECT_THAT(ListLines(list),
                ElementsAre("SPR | Przychód | Sprzedaż", "WYD | Wydatki | Wydatki biurowe", "ZAK | Zakup | Zakup"));
    EXPECT_THAT(ButtonCaptions(list), ElementsAre("Nowe", "Edytuj", "Usuń"));
    EXPECT_EQ(Find<QTreeView>(list, "VList").columnWidth(0), 100);

    ExpectDialog("TABookEventEdit", [](QWidget& dialog) {
        Type(dialog, "ECode", "ZAK");
        ChooseEntry(dialog, "EKind", "Przychód");
        Type(dialog, "EInfo", "Drugi");
        ExpectMessage("Takie zdarzenie już istnieje");
        Click(dialog, "BtnOk");
    });
    Click(list, "BtnAdd");

    // The default sales event is in use even without an entry.
    SetStateValue(StateKeys::SalesBookEvent, m_sale);
    FocusRow(list, "SPR");
    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    ExpectMessage("Zdarzenie gospodarcze jest użyte");
    Click(list, "BtnDelete");

    ExpectDialog("TABookEvents", [](QWidget& picker) {
        EXPECT_TRUE(RowStyle(picker, "ZAK").Bold);
        EXPECT_TRUE(RowStyle(picker, "SPR").Italic);
        FocusRow(picker, "SPR");
        EXPECT_FALSE(IsEnabled(picker, "BtnOk"));
        FocusRow(picker, "ZAK");
        Click(picker, "BtnOk");
    });
    EXPECT_EQ(PickBookEvent(0, {TBookEventKind::Purchase}), m_purchase);
}

TEST_F(Ledger, AnExistingEventKeepsItsSymbolAndKindInTheDialogsColour)
{
    MenuOpeners[TMenuItem::BookEvents]();
    QWidget& list = ShownWindow("TABookEvents");
    FocusRow(list, "ZAK");
    ExpectDialog("TABookEventEdit", [](QWidget& dialog) {
        const QColor parent = dialog.palette().color(QPalette::Window);
        for (const QString name : {"ECode", "EKind"}) {
            const auto& edit = Find<TPanelEdit>(dialog, name);
            EXPECT_TRUE(edit.isReadOnly()) << name.toStdString();
            EXPECT_EQ(edit.palette().color(QPalette::Base), parent) << name.toStdString();
            EXPECT_FALSE(edit.focusPolicy() & Qt::TabFocus) << name.toStdString();
        }
        EXPECT_EQ(FocusedName(dialog), "EInfo");
        Click(dialog, "BtnCancel");
    });
    Click(list, "BtnEdit");
}

TEST_F(Ledger, TheMonthShowsAPurchaseInvoiceInItsColumnsAndPrintsIt)
{
    PurchaseInvoice();
    QWidget& window = OpenLedger();
    EXPECT_EQ(window.windowTitle(), "Księga Przychodów i Rozchodów marzec 2025");
    EXPECT_THAT(ListLines(window), ElementsAre("1/3 | 2025-03-05 | F/17/25 | Huta Stal | 61-001 Poznań ul. Długa 5 | "
                                               "Zakup |  |  |  | 1 234,56 |  |  | 100,10 | "
                                               "100,10 |  | "));
    Shot(window, "book_docs");

    const Printout printout = CatchPrintout([&] { Click(window, "BtnPrint"); });
    printout.Shot("book_month");
    EXPECT_TRUE(printout.Reads({"Podatkowa Księga Przychodów i Rozchodów - marzec 2025 Strona 1",
                                "1/3 2025-03-05 F/17/25 Huta Stal 61-001 Poznań ul. Długa 5 Zakup", "Strona 2",
                                "1 234,56 100,10 100,10"}))
        << printout.Text().toStdString();
    ASSERT_EQ(printout.PageCount(), 2);
    EXPECT_FALSE(printout.PageText(2).contains("Podatkowa Księga")) << printout.PageText(2).toStdString();

    // The titles' lines stand centred in a header of 68 pixels, figures' as well as texts'.
    auto& list = Find<QTreeView>(window, "VList");
    EXPECT_EQ(list.header()->height(), 68);
    for (const int column : {0, 3, 8})
        EXPECT_EQ(list.model()->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt() &
                      Qt::AlignHorizontal_Mask,
                  Qt::AlignHCenter)
            << column;

    // Ins offers the kinds under "Nowy", wherever the mouse is.
    Press(window, Qt::Key_Insert);
    QWidget* kinds = QApplication::activePopupWidget();
    ASSERT_NE(kinds, nullptr);
    EXPECT_EQ(kinds->x(), Find<QWidget>(window, "BtnAdd").mapToGlobal(QPoint()).x());
    auto* menu = qobject_cast<QMenu*>(kinds);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->toolTipsVisible());
    EXPECT_EQ(menu->actions().value(1)->toolTip(), "Kolumny 10,11,13,15");
    kinds->close();
}

TEST_F(Ledger, YearlyNumberingRunsOnAndTheSheetsCarryTheSums)
{
    SetStateValue(StateKeys::BookNumbering, int(TBookNumbering::YearlyByRegDate));
    for (int entry = 1; entry <= 13; ++entry)
        Entry(Day(2025, 1, entry), {.P7 = 100'000}, m_sale, QString("FV/%1").arg(entry));
    Entry(Day(2025, 2, 3), {.P7 = 500'000, .P8 = -100'000}, m_sale, "FV/14");
    Entry(Day(2025, 2, 1), {.P12 = 200'000},
          OrThrow(InsertBookEvent({.Code = "WYN", .Kind = TBookEventKind::Expense, .Info = "Wynagrodzenia"})), "LP/2");
    QWidget& window = OpenLedger();
    Click(window, "BtnPrev");
    FlushTimers();
    EXPECT_EQ(TextOf(window, "BtnNumbering"), "Numeracja: roczna, wg dat rejestracji");
    EXPECT_THAT(ListCells(window, "Lp.\n1"), ElementsAre("14", "15"));
    EXPECT_THAT(ListCells(window, "Razem\nprzychody\n9"), ElementsAre("40,00", ""));
    EXPECT_THAT(ListCells(window, "Razem\nwydatki\n14"), ElementsAre("", "20,00"));

    // January fills sheets 1 and 2, so February's sheet 3 has the pages 5 and 6.
    const Printout printout = CatchPrintout([&] { Click(window, "BtnPrint"); });
    EXPECT_TRUE(printout.Reads(
        {"luty 2025 Strona 5", "14 2025-02-03 FV/14 Huta Stal 61-001 Poznań ul. Długa 5 Sprzedaż 50,00 -10,00",
         "Suma strony 50,00 -10,00", "Przeniesienie z poprzedniej strony 130,00",
         "Razem od początku miesiąca 50,00 -10,00", "Razem od początku roku 180,00 -10,00", "Strona 6",
         "40,00 20,00 20,00 Suma strony", "130,00 Przeniesienie z poprzedniej strony",
         "170,00 20,00 20,00 Razem od początku roku"}))
        << printout.Text().toStdString();

    // By document dates the salary of the 1st comes first.
    SetStateValue(StateKeys::BookNumbering, int(TBookNumbering::MonthlyByDocDate));
    Press(window, Qt::Key_F5);
    EXPECT_THAT(ListCells(window, "Numer dowodu\nksięgowego\n3"), ElementsAre("LP/2", "FV/14"));
    EXPECT_THAT(ListCells(window, "Lp.\n1"), ElementsAre("1/2", "2/2"));
}

// Another workstation moves February's entry to March after the ledger has counted the months before March and
// before it lists March: numbered through the year, March shows the month as it was, its own entry the second of the
// year, or as it became; never the moved entry counted in February and listed in March too.
TEST_F(Ledger, TheMonthIsNumberedAtTheMomentOfItsRows)
{
    SetStateValue(StateKeys::BookNumbering, int(TBookNumbering::YearlyByRegDate));
    const TId moved = Entry(Day(2025, 2, 20), {.P7 = 10'000}, m_sale, "FV/2");
    Entry(Day(2025, 3, 3), {.P7 = 20'000}, m_sale, "FV/3");
    QWidget& window = OpenLedger();
    WriteBefore("left join agent A on A.Id=C.AgentId", [&] {
        BookEntry entry = *LoadBookEntry(moved);
        entry.Month = 3;
        entry.DocDate = Day(2025, 3, 2);
        OrThrow(UpdateBookEntry(entry));
    });
    Press(window, Qt::Key_F5);
    EndWrites();
    const bool after = ListCells(window, "Numer dowodu\nksięgowego\n3").size() == 2;
    EXPECT_EQ(ListCells(window, "Lp.\n1"), after ? (Lines{"1", "2"}) : Lines{"2"});
    Press(window, Qt::Key_F5);
    EXPECT_THAT(ListCells(window, "Numer dowodu\nksięgowego\n3"), ElementsAre("FV/2", "FV/3"));
    EXPECT_THAT(ListCells(window, "Lp.\n1"), ElementsAre("1", "2"));
}

TEST_F(Ledger, AnInvoiceEntryKeepsItsTotalAndItsLargeAmounts)
{
    // Sales of 2 000 000,00 are beyond what an amount edit takes by hand.
    const TId sale = Entry(Day(2025, 3, 4), {.P7 = 20'000'000'000}, m_sale, "FV/00007/2025", 7);
    const TId purchase = Entry(Day(2025, 3, 5), {.P10 = 15'000'000'000, .P13 = 1'001'000}, m_purchase, "F/9", 9);
    QWidget& window = OpenLedger();

    FocusRow(window, "FV/00007/2025");
    ExpectDialog("TABookContentEdit", [](QWidget& dialog) {
        EXPECT_FALSE(IsShown(dialog, "EP10"));
        EXPECT_TRUE(Find<TPanelEdit>(dialog, "ECode").isReadOnly());
        Type(dialog, "EP8", "200000");
        EXPECT_EQ(TextOf(dialog, "EP7"), "1\u00a0800\u00a0000,00");
        EXPECT_EQ(TextOf(dialog, "EP9"), "2\u00a0000\u00a0000,00");
        Shot(dialog, "book_entry_sale");
        Click(dialog, "BtnOk");
    });
    Click(window, "BtnEdit");
    EXPECT_THAT(Rows(Sql("select P7,P8 from bookcontent where Id=%d", sale)), ElementsAre("18000000000|2000000000"));

    FocusRow(window, "F/9");
    ExpectDialog("TABookContentEdit", [](QWidget& dialog) {
        EXPECT_TRUE(IsShown(dialog, "EP13"));
        EXPECT_TRUE(IsShown(dialog, "EP14"));
        EXPECT_FALSE(IsShown(dialog, "EP12"));
        EXPECT_TRUE(Find<TPanelEdit>(dialog, "EP10").isReadOnly());
        EXPECT_TRUE(Find<TPanelEdit>(dialog, "EAgent").isReadOnly());
        Type(dialog, "EInfo", "Blachy");
        Click(dialog, "BtnOk");
    });
    Click(window, "BtnEdit");
    EXPECT_THAT(Rows(Sql("select P10,P13,Info from bookcontent where Id=%d", purchase)),
                ElementsAre("15000000000|1001000|Blachy"));
}

TEST_F(Ledger, ATypedInEntryNeedsAPositiveSumOfItsKind)
{
    QWidget& window = OpenLedger();
    ExpectDialog("TABookContentEdit", [](QWidget& dialog) {
        EXPECT_FALSE(IsShown(dialog, "EP10"));
        EXPECT_FALSE(IsValid(dialog, "GEvent"));
        ChooseEntry(dialog, "EEvent", "SPR");
        Type(dialog, "EP7", "100");
        Type(dialog, "EP8", "-130");
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        Type(dialog, "EP8", "-30");
        EXPECT_EQ(TextOf(dialog, "EP9"), "70,00");
        // Income takes column 15 too.
        Type(dialog, "EP15", "5");
        Type(dialog, "EAgent", "STAL");
        Type(dialog, "ECode", "  RK/1 ");
        Shot(dialog, "book_entry");
        Click(dialog, "BtnOk");
    });
    ChooseMenu(window, "MnuKind0");
    EXPECT_THAT(Rows("select Month,Year,DocDate,AgentId>0,P7,P8,P15,Code from bookcontent"),
                ElementsAre(QString("3|2025|%1|1|1000000|-300000|50000|RK/1").arg(Day(2025, 3, 1))));
    EXPECT_EQ(
        FocusedLine(window),
        "1/3 | 2025-03-01 | RK/1 | Huta Stal | 61-001 Poznań ul. Długa 5 | Sprzedaż | 100,00 | -30,00 | 70,00 |  |  |"
        "  |  |  | 5,00 | ");
}

TEST_F(Ledger, ClosingFebruaryRefusesItsEntriesAndLeavesMarchOpen)
{
    const TId february = Entry(Day(2025, 2, 20), {.P10 = 10'000}, m_purchase, "F/2");
    Entry(Day(2025, 3, 3), {.P10 = 20'000}, m_purchase, "F/3");
    QWidget& window = OpenLedger();
    EXPECT_TRUE(IsShown(window, "BtnClose"));

    ExpectDialog("TABookClose", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "CState"), "Brak zamkniętych");
        EXPECT_EQ(Find(dialog, "CState").palette().color(QPalette::WindowText), QColor(255, 0, 0));
        EXPECT_EQ(TextOf(dialog, "EMonth"), "luty");
        Choose(dialog, "EMonth", "marzec");
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        Choose(dialog, "EMonth", "luty");
        Type(dialog, "EPasswd", "inne");
        ExpectMessage("Niepoprawnie wpisano haslo administratora");
        Click(dialog, "BtnOk");
        EXPECT_EQ(GetClosedBookDate(), 0);
        Type(dialog, "EPasswd", "TAJNE1");
        Shot(dialog, "book_close");
        Click(dialog, "BtnOk");
    });
    Click(window, "BtnClose");
    EXPECT_EQ(GetClosedBookDate(), Day(2025, 2, 28));

    FocusRow(window, "F/3");
    ExpectDialog("TABookContentEdit", [](QWidget& dialog) {
        Choose(dialog, "EMonth", "luty");
        ExpectMessage("Nie można przenosić zapisów do zamkniętego miesiąca");
        Click(dialog, "BtnOk");
        Choose(dialog, "EMonth", "marzec");
        Type(dialog, "EInfo", "Pręty");
        Click(dialog, "BtnOk");
    });
    Click(window, "BtnEdit");
    EXPECT_EQ(SelectValue<QString>("select Info from bookcontent where Code='F/3'"), "Pręty");

    Click(window, "BtnPrev");
    FlushTimers();
    EXPECT_FALSE(IsShown(window, "BtnClose"));
    EXPECT_FALSE(IsEnabled(window, "BtnAdd"));
    EXPECT_FALSE(IsEnabled(window, "BtnDelete"));
    ExpectDialog("TABookContentEdit", [](QWidget& dialog) {
        Type(dialog, "EInfo", "Zmiana");
        ExpectMessage("Nie można edytować zapisów w zamkniętym miesiącu");
        Click(dialog, "BtnOk");
    });
    Click(window, "BtnEdit");
    // The key still offers the kinds, and the editor saves only into an open month.
    ExpectDialog("TABookContentEdit", [](QWidget& dialog) {
        ChooseEntry(dialog, "EEvent", "ZAK");
        Type(dialog, "EP10", "5");
        ExpectMessage("Nie można dodawać zapisów do zamkniętego miesiąca");
        Click(dialog, "BtnOk");
    });
    ChooseMenu(window, "MnuKind1");
    EXPECT_EQ(DeleteBookEntry(february).error(), "Miesiąc jest zamknięty");
    EXPECT_EQ(SelectValue("select count(*) from bookcontent where Month=2"), 1);
}

TEST_F(Ledger, TheSettingsOfferTheFirstPurchaseEventAndTakeAnExpenseOne)
{
    const TId expense = OrThrow(InsertBookEvent({.Code = "BIU", .Kind = TBookEventKind::Expense, .Info = "Biuro"}));
    ExpectDialog("TABookAdjust", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "ESales"), "SPR");
        EXPECT_EQ(TextOf(dialog, "EPurchase"), "ZAK");
        EXPECT_THAT(EntriesOf(dialog, "EPurchase"), ElementsAre("BIU", "ZAK"));
        ChooseEntry(dialog, "EPurchase", "BIU");
        Choose(dialog, "ENumbering", "roczna, wg dat dokumentów");
        Shot(dialog, "book_adjust");
        Click(dialog, "BtnOk");
    });
    MenuOpeners[TMenuItem::BookAdjust]();
    EXPECT_EQ(GetStateValue(StateKeys::PurchaseBookEvent), expense);
    EXPECT_EQ(GetStateValue(StateKeys::SalesBookEvent), m_sale);
    EXPECT_EQ(GetBookNumbering(), TBookNumbering::YearlyByDocDate);
}
