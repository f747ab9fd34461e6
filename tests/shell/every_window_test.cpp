// Opens whatever the main menu offers, on the sample firm.
#include "program_fixture.h"
#include "sample_firm.h"

#include "analysis/production/batch_trace_rules.h"
#include "core/dates.h"
#include "data/admin/state.h"
#include "data/finance/payments.h"
#include "data/items/item_sql.h"
#include "entries/analyses.h"
#include "entries/finance.h"
#include "entries/orders.h"
#include "entries/production.h"
#include "masterdata/stock/item_selector.h"
#include "production/cards/card_printout.h"
#include "production/orders/order_printouts.h"
#include "sales/printouts/cash_voucher.h"
#include "shell/main_window/menu_table.h"
#include "shopfloor/codes/reason_code_lists.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "support/ui/edits.h"
#include "support/ui/file_choice.h"
#include "support/ui/lists.h"
#include "support/ui/printout.h"
#include "ui/window.h"

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeView>

#include <set>
#include <tuple>

namespace {

constexpr QSize SmallScreen{1366, 768};

using MenuPath = QStringList;

// The shell's other commands end the login or start with a file dialog, and have tests of their own.
bool OpensWindow(MenuTag tag)
{
    using enum TShellItem;
    static const std::set<MenuTag> shellWindows{ChangeDate, ChangePassword, CloseMonth,  Customize,
                                                FirmData,   OpenYear,       SendMessage, Users};
    const auto* item = std::get_if<TMenuItem>(&tag);
    return item ? MenuOpeners.contains(*item) : shellWindows.contains(tag);
}

void CollectItems(const MenuNodes& nodes, const MenuPath& path, std::map<MenuTag, MenuPath>& items)
{
    for (const MenuNode& node : nodes) {
        const MenuPath here = path + QStringList{QString(node.Caption).remove('&')};
        if (node.Tag && OpensWindow(*node.Tag))
            items.emplace(*node.Tag, here);
        CollectItems(node.Items, here, items);
    }
}

class EveryWindow : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        SetClock(QDateTime({2026, 6, 15}, {9, 0}));
        CreateSampleFirm();
        CollectItems(MainMenu(), {}, Items);
    }

    // Chooses the item, and shows `inspect` each window that comes up, modal or not.
    void Visit(const MenuPath& path, const std::function<void(QWidget&)>& inspect)
    {
        const AnyDialog modal(inspect);
        Menu(path);
        FlushTimers();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (dynamic_cast<Window*>(widget) && widget->isVisible())
                inspect(*widget);
        }
        CloseSingleWindows();
    }

    std::map<MenuTag, MenuPath> Items;
};

} // namespace

TEST_F(EveryWindow, OpensOnTheSampleFirmAndFitsASmallScreen)
{
    ExpectLedgerInvariants();
    StartAs(SampleUser, SamplePassword);
    for (const auto& [item, path] : Items) {
        SCOPED_TRACE(path.join(" / ").toStdString());
        int opened = 0;
        Visit(path, [&](QWidget& window) {
            ++opened;
            EXPECT_LE(window.width(), SmallScreen.width());
            EXPECT_LE(window.height(), SmallScreen.height());
            Shot(window, "menu_" + window.objectName());
        });
        EXPECT_EQ(opened, 1);
    }
}

// One paper of each kind. The figures are worked out from the sample's prices: each week's materials are bought at
// (200 + week) / 200 of their cost, rounded to the grosz, and products go into stock at their cost.
TEST_F(EveryWindow, TheListsPrintTheSampleFirmsPapers)
{
    StartAs(SampleUser, SamplePassword);
    struct Paper {
        QString Row;
        QString Shot;
        QStringList Reads;
    };
    const auto print = [](QWidget& list, const QString& row, const QString& shot) {
        FocusRow(list, row);
        const Printout printout = CatchPrintout([&] { Press(list, Qt::Key_F9); });
        printout.Shot(shot);
        return printout;
    };
    const auto printAll = [&](QWidget& list, const std::vector<Paper>& papers) {
        for (const Paper& paper : papers) {
            SCOPED_TRACE(paper.Row.toStdString());
            EXPECT_TRUE(print(list, paper.Row, "sample_" + paper.Shot).Reads(paper.Reads));
        }
    };

    QWidget& documents = Open({"Dokumenty", "Magazyny", "Klasyczne"}, "TAStockDocs");
    Type(documents, "EFrom", "");
    FlushTimers();
    printAll(documents,
             {
                 {"PZ/00014/SUR", "PZ", {"PZ/00014/SUR"}},
                 // The sander that a partner brought in, at 380,00.
                 {"PK/00001/NAR", "PK", {"PK/00001/NAR", "SZLIF", "380,0000"}},
                 // Ten metres of profile painted at 6,50, charged to the shelves of the fourth week.
                 {"RU/00001/UOB", "RU", {"RU/00001/UOB", "Zlecenie: ZP-2600004-A", "6,5000 65,0000"}},
                 // A metre of oak batten that split, taken in as a reject without value.
                 {"PB/00001/BRA",
                  "PB",
                  {"PB/00001/BRA", "Zlecenie: ZP-2600006-A", "Do dokumentu: RW/00006/SUR", "KANT-DAB", "1,000 0,0000"}},
                 // One of the shelves sent to the showroom in the tenth week comes back at its cost of 310,00.
                 {"PZZ/00001/WYG",
                  "PZZ",
                  {"PZZ/00001/WYG", "Adres 54-203 Wrocław ul. Legnicka 58", "Do dokumentu: WZ/00019/WYG",
                   "Razem: 310,0000"}},
                 {"RW/00012/SUR", "RW", {"RW/00012/SUR"}},
                 {"PW/00012/WYG", "PW", {"PW/00012/WYG"}},
                 // The table of the first week and the bench of the sixth, at their cost.
                 {"WZ/00023/WYG", "WZ", {"WZ/00023/WYG", "Razem: 990,0000"}},
                 // A drill at 540,00 and two clamps at 75,00; three drills are the least the store should hold.
                 {"RWN/00001/NAR", "RWN", {"RWN/00001/NAR", "Pracownik: KOWAL", "690,0000", "WKRETARKA"}},
                 {"ZWN/00001/NAR", "ZWN", {"ZWN/00001/NAR", "75,0000"}},
                 // Ten metres of the profile bought in the second week at 7,20 * 201 / 200; six have come back.
                 {"MW/00001/SUR", "MW", {"MW/00001/SUR", "Kontrahent: KOLOR", "7,2400 72,4000"}},
                 {"MP/00001/SUR", "MP", {"MP/00001/SUR", "Do dokumentu: MW/00001/SUR", "43,4400"}},
                 {"WZZ/00001/HAN", "WZZ", {"WZZ/00001/HAN", "Do dokumentu: PZ/00001/HAN", "62,0000 124,0000"}},
                 // Four screws left over from the oldest delivery, at 0,42.
                 {"ZW/00001/SUR", "ZW", {"ZW/00001/SUR", "Zlecenie: ", "1,6800"}},
                 {"MM-/00001/WYG", "MM", {"MM-/00001/WYG", "Do: BRA", "115,0000", "MM+/00001/BRA", "Z: WYG"}},
                 // Five square metres of oak at 317,75 that the supplier let go at 301,86.
                 {"KOR/00001/SUR", "PZQ", {"KOR/00001/SUR", "Do dokumentu: PZ/00008/SUR", "Razem: -79,4500"}},
                 // The desk left over from the second week.
                 {"KOR/00002/WYG", "WZQ", {"KOR/00002/WYG", "Do dokumentu: WZ/00015/WYG", "Razem: -360,0000"}},
                 // The clamp found in the workshop.
                 {"INW/00001/NAR", "INW", {"INW/00001/NAR", "75,0000"}},
             });

    // Five tables at 1890,00 and four sets of felt pads at 9,90, with 23 % on each line.
    QWidget& invoices = Open({"Dokumenty", "Faktury sprzedaży", "Krajowe"}, "TAInvoiceLocalDocs");
    printAll(invoices, {{"11 672,21", "FV", {"Stolarnia Pod Dębem", "11 672,21"}},
                        // One desk at 940,00 comes back.
                        {"-1 156,20", "FVQ", {"FVK/00001/2026", "-1 156,20"}}});
    // 1890,00 and 680,00 at 4,30 PLN to the euro.
    QWidget& exports = Open({"Dokumenty", "Faktury sprzedaży", "Eksportowe"}, "TAInvoiceExportDocs");
    printAll(exports, {{"00001", "FE", {"FE/00001/M/2026", "439,53", "158,14", "597,67"}}});
    ChooseMenu(exports, "MnuIntraEu");
    printAll(exports, {{"00001", "FE_intra_eu", {"FE/00001/M/2026", "597,67"}}});
    ChooseMenu(exports, "MnuInternal");
    printAll(exports, {{"00001", "FE_internal", {"FE/00001/M/2026", "2 570,00"}}});
    QWidget& advances = Open({"Dokumenty", "Faktury sprzedaży", "Zaliczkowe"}, "TAInvoicePrepaidDocs");
    // 2000,00 for ten chairs with 23 %, lowered by 400,00 when the restaurant took eight.
    printAll(advances, {{"FZ", "FZ", {"FZ/00001/M/2026", "2 460,00"}},
                        {"FZK", "FZQ", {"FZK/00001/2026", "1 968,00", "-492,00"}}});
    advances.close();
    QWidget& proFormas = Open({"Dokumenty", "Faktury sprzedaży", "Pro Forma"}, "TAInvoicePrepaidDocs");
    printAll(proFormas, {{"00001", "FP", {"FP/00001/M/2026", "11 562,00"}}});
    QWidget& receipts = Open({"Dokumenty", "Paragony - sprzedaż detaliczna"}, "TAInvoiceReceiptDocs");
    // One tin of wax at 39,00 and 23 % is brought back.
    printAll(receipts, {{"PA", "PA", {"PA/00001/M/2026", "242,31"}}, {"PAK", "PAQ", {"PAK/00001/2026", "-47,97"}}});
    // Six desks at 940,00 and twelve chairs at 320,00, both less 5 %, and six lamps at 119,00, with 23 % on each line.
    QWidget& orders = Open({"Kartoteki", "Zamówienia", "Od odbiorców"}, "TAOrders");
    printAll(orders, {{"BIURO",
                       "order_confirmation",
                       {"Potwierdzenie przyjęcia zamówienia - BIURO/3", "Biuromax", "893,00 PLN", "304,00 PLN",
                        "119,00 PLN", "Razem PLN; netto: 9 720,00 brutto: 11 955,60"}}});
    for (const auto& [kind, shot, reads] : std::vector<std::tuple<TPaymentKind, QString, QStringList>>{
             {TPaymentKind::CashIn, "KP", {"KP/1/2026", "Dowód wpłaty", "z paragonu PA/00001/M/2026", "242,31 PLN"}},
             {TPaymentKind::CashOut, "KW", {"KW/1/2026", "Dowód wypłaty", "korekty PAK/00001/2026", "47,97 PLN"}}}) {
        const Printout voucher =
            CatchPrintout([&] { PrintDocKPW(SelectValue("select Id from payment where Kind=%d", kind)); });
        voucher.Shot("sample_" + shot);
        EXPECT_TRUE(voucher.Reads(reads));
    }
}

TEST_F(EveryWindow, TheOtherWindowsPrintTheSampleFirmsPapers)
{
    StartAs(SampleUser, SamplePassword);
    const auto print = [](QWidget& window, const QString& button, const QString& shot) {
        const Printout printout = CatchPrintout([&] { Click(window, button); });
        printout.Shot("sample_" + shot);
        return printout;
    };

    QWidget& documents = Open({"Dokumenty", "Magazyny", "Klasyczne"}, "TAStockDocs");
    Type(documents, "EFrom", "");
    FlushTimers();
    FocusRow(documents, "MM-/00001/WYG");
    ExpectDialog("TADocMM", [&](QWidget& transfer) {
        ChooseMenu(transfer, "MnuPriceHide");
        EXPECT_TRUE(print(transfer, "BtnPrint", "MM_as_WZ_PZ").Reads({"WZ/", "KRZESLO", "PZ/", "KRZESLO"}));
    });
    Press(documents, Qt::Key_Return);

    // This month's deliveries to Germany: the table and the bench at their cost.
    QWidget& group = Open({"Dokumenty", "Magazyny", "Zbiorcze WZ"}, "TAGroupDocWZ");
    Type(group, "EOwner", "HOLZHAUS");
    FlushTimers();
    EXPECT_TRUE(print(group, "BtnPrint", "group_WZ").Reads({"Zbiorcze WZ", "Razem: 990,0000", "WZ/00023/WYG"}));

    // Of the shop's felt pads at 3,50 two are missing, and a tin of wax at 19,00 was found.
    QWidget& counting = Open({"Okresowe", "Inwentaryzacja", "Spis - wprowadzanie"}, "TARemanentDesign");
    Type(counting, "EStock", "HAN");
    FlushTimers();
    EXPECT_TRUE(print(counting, "BtnSheet", "stocktaking_sheet").Reads({"HAN", "FILC", "WOSK"}));
    EXPECT_TRUE(print(counting, "BtnPrint", "stocktaking_differences").Reads({"HAN", "-7,0000", "19,0000"}));
    EXPECT_TRUE(print(counting, "BtnReport", "stocktaking_summary").Reads({"HAN"}));

    QWidget& catalogue = Open({"Słowniki", "Indeksy"}, "TAIndexes");
    EXPECT_TRUE(print(catalogue, "BtnPrint", "catalogue").Reads({"Stół dębowy 160x90"}));

    // A table takes 1,44 square metres of oak; the order still in the making is for six.
    QWidget& cards = Open({"Kartoteki", "Biblioteka kart technologicznych"}, "TALimits");
    FocusRow(cards, "STOL-DAB");
    EXPECT_TRUE(print(cards, "BtnPrint", "card").Reads({"Karta Technologiczna", "Klejonka dębowa 40 mm", "1,440"}));
    const QString order = "ZP-2600013-A";
    QWidget& orders = Open({"Kartoteki", "Zlecenia"}, "TACommisions");
    FocusRow(orders, "2600013");
    EXPECT_TRUE(print(orders, "BtnPrint", "order").Reads({order, "6,000"}));
    const TId orderId = SelectValue("select Id from commision where Number=2600013");
    struct OrderPaper {
        void (*Print)(TId);
        QString Shot;
        QStringList Reads;
    };
    for (const OrderPaper& paper : std::vector<OrderPaper>{{PrintCommisionCard, "order_card", {order, "8,640"}},
                                                           {PrintItemsNotIssued, "order_not_issued", {order, "8,640"}},
                                                           {PrintProductionGuide, "order_circulation_card", {order}},
                                                           {PrintCommisionGuide, "order_guide", {order}}}) {
        const Printout printout = CatchPrintout([&] { paper.Print(orderId); });
        printout.Shot("sample_" + paper.Shot);
        EXPECT_TRUE(printout.Reads(paper.Reads));
    }
}

// The salesperson's order for a new floor: six desks and twelve chairs at half a percent off, six lamps.
TEST_F(EveryWindow, OpensTheLinesOfAnOrderAndTheirEditor)
{
    StartAs("marta", SamplePassword);
    QWidget& orders = Open({"Kartoteki", "Zamówienia", "Od odbiorców"}, "TAOrders");
    FocusRow(orders, "BIURO");
    ExpectDialog("TAOrderContain", [](QWidget& lines) {
        EXPECT_EQ(ListCells(lines, "Zamówiono"), (Lines{"6,000", "12,000", "6,000"}));
        EXPECT_LE(lines.width(), SmallScreen.width());
        Shot(lines, "sample_order_lines");
        ExpectDialog("TAOrderContainEdit", [](QWidget& editor) {
            EXPECT_EQ(TextOf(editor, "ECount"), "6,000");
            Shot(editor, "sample_order_line_editor");
        });
        Press(lines, Qt::Key_Space);
    });
    Press(orders, QKeyCombination(Qt::ControlModifier, Qt::Key_Insert));
}

// The storekeeper's request to the timber merchant: beech, oak and birch panels in code order, sent two days ago.
TEST_F(EveryWindow, OpensTheLinesOfARequestForAnOfferTheirEditorAndItsPaper)
{
    StartAs("tomasz", SamplePassword);
    QWidget& requests = Open({"Kartoteki", "Zapytania ofertowe", "Do dostawców"}, "TAImOrders");
    FocusRow(requests, "PLYTY");
    const Printout paper = CatchPrintout([&] { Click(requests, "BtnPrint"); });
    paper.Shot("sample_offer_request");
    EXPECT_TRUE(paper.Reads({"Zapytanie ofertowe", "PLYTY", "Tartak Drewnex", "Klejonka dębowa 40 mm m2 40,000"}));
    ExpectDialog("TAImOrderContain", [](QWidget& lines) {
        EXPECT_EQ(ListCells(lines, "Zamówiono"), (Lines{"25,000", "40,000", "60,000"}));
        EXPECT_LE(lines.width(), SmallScreen.width());
        Shot(lines, "sample_offer_request_lines");
        ExpectDialog("TAImOrderContainEdit", [](QWidget& editor) {
            EXPECT_EQ(TextOf(editor, "ECount"), "25,000");
            Shot(editor, "sample_offer_request_line_editor");
        });
        Press(lines, Qt::Key_Space);
    });
    Press(requests, QKeyCombination(Qt::ControlModifier, Qt::Key_Insert));
}

// The reading room that a customer asked about: eight desks, sixteen chairs and eight lamps, offered at list prices
// and signed with the salesperson's footer.
TEST_F(EveryWindow, OpensTheLinesOfAnOfferTheirEditorAndItsPrintout)
{
    StartAs("marta", SamplePassword);
    QWidget& offers = Open({"Kartoteki", "Zapytania ofertowe", "Od odbiorców"}, "TAEmOrders");
    FocusRow(offers, "CZYTELNIA");
    ExpectDialog("TAEmOrderContain", [](QWidget& lines) {
        EXPECT_EQ(ListCells(lines, "Ilość"), (Lines{"8,000", "16,000", "8,000"}));
        EXPECT_LE(lines.width(), SmallScreen.width());
        Shot(lines, "sample_offer_lines");
        ExpectDialog("TAEmOrderContainEdit", [](QWidget& editor) {
            EXPECT_EQ(TextOf(editor, "ECount"), "8,000");
            Shot(editor, "sample_offer_line_editor");
        });
        Press(lines, Qt::Key_Space);
    });
    Press(offers, QKeyCombination(Qt::ControlModifier, Qt::Key_Insert));
    const Printout printout = CatchPrintout([&] { Press(offers, Qt::Key_F9); });
    printout.Shot("sample_offer");
    EXPECT_TRUE(printout.Reads({"Oferta - ZAP/7", "Marta Lis, dział handlowy"}));
}

// The storekeeper's orders to suppliers: the timber of which 8 of 12 m2 of oak have come, and the others.
TEST_F(EveryWindow, OpensTheStorekeepersSupplierOrdersAndTheirHeader)
{
    StartAs("tomasz", SamplePassword);
    QWidget& orders = Open({"Kartoteki", "Zamówienia", "Do dostawców"}, "TAExOrders");
    EXPECT_EQ(ListCells(orders, "Status"), (Lines{"w toku", "potwierdzone", "utworzone", "puste"}));
    FocusRow(orders, "DREWNO");
    ExpectDialog("TAExOrderEdit", [](QWidget& editor) {
        EXPECT_EQ(TextOf(editor, "ECode"), "DREWNO");
        EXPECT_LE(editor.width(), SmallScreen.width());
        Shot(editor, "sample_supplier_order_editor");
    });
    Press(orders, Qt::Key_Space);
    Click(orders, "BtnFiltrC");
    FlushTimers();
    Shot(orders, "sample_supplier_orders");
}

// The storekeeper's timber: 8 of the 12 m2 of oak have come, and the other 4 are allotted to the oak tables.
TEST_F(EveryWindow, OpensTheLinesOfASupplierOrderAndTheirEditor)
{
    StartAs("tomasz", SamplePassword);
    QWidget& orders = Open({"Kartoteki", "Zamówienia", "Do dostawców"}, "TAExOrders");
    FocusRow(orders, "DREWNO");
    ExpectDialog("TAExOrderContain", [](QWidget& lines) {
        EXPECT_EQ(ListCells(lines, "Zamówiono"), (Lines{"12,000", "40,000"}));
        EXPECT_EQ(ListCells(lines, "Przyjęto"), (Lines{"8,000", ""}));
        EXPECT_EQ(ListCells(lines, "Przeznaczono"), (Lines{"4,000", ""}));
        EXPECT_LE(lines.width(), SmallScreen.width());
        Shot(lines, "sample_supplier_order_lines");
        // What is allotted of the oak still to come: the production order's 4.
        ExpectDialog("TAReservationWait", [](QWidget& window) {
            EXPECT_EQ(TextOf(window, "EFinal"), "0,000");
            EXPECT_EQ(ListCells(window, "Przeznaczono").at(0), "4,000");
            Shot(window, "sample_supplier_order_allotment");
            Press(window, Qt::Key_Escape);
        });
        Click(lines, "BtnReserve");
        FocusRow(lines, "KANT-BUK");
        ExpectDialog("TAExOrderContainEdit", [](QWidget& editor) {
            EXPECT_EQ(TextOf(editor, "ECount"), "40,000");
            EXPECT_LE(editor.width(), SmallScreen.width());
            Shot(editor, "sample_supplier_line_editor");
        });
        Press(lines, Qt::Key_Space);
    });
    Click(orders, "BtnList");
}

// The foreman's machines, what the press does and who presses too, the break codes and the products' algorithm.
TEST_F(EveryWindow, TheBookkeeperKeepsTheLedgerOfTheMonthAndItsEvents)
{
    StartAs("ewa", SamplePassword);
    QWidget& ledger = Open({"Dokumenty", "Księga Przychodów i Rozchodów"}, "TABookDocs");
    EXPECT_EQ(ledger.windowTitle(), "Księga Przychodów i Rozchodów czerwiec 2026");
    const Lines events = ListCells(ledger, "Opis\nzdarzenia\ngosp.\n6");
    for (const char* event : {"Czynsz za warsztat", "Zakup materiałów", "Transport zakupów"})
        EXPECT_NE(std::ranges::find(events, event), events.end()) << event;
    EXPECT_LE(ledger.width(), SmallScreen.width());
    Shot(ledger, "sample_book_docs");
    FocusRow(ledger, "Czynsz za warsztat");
    ExpectDialog("TABookContentEdit", [](QWidget& editor) {
        EXPECT_EQ(TextOf(editor, "EEvent"), "CZY");
        EXPECT_EQ(TextOf(editor, "EP13"), "3\u00a0200,00");
        Shot(editor, "sample_book_entry");
    });
    Click(ledger, "BtnEdit");
    const Printout printout = CatchPrintout([&] { Press(ledger, Qt::Key_F9); });
    printout.Shot("sample_book_month");
    EXPECT_TRUE(printout.Reads(
        {"Podatkowa Księga Przychodów i Rozchodów - czerwiec 2026", "Czynsz za warsztat", "Razem od początku roku"}));

    QWidget& list = Open({"Słowniki", "Symbolika zdarzeń gospodarczych"}, "TABookEvents");
    EXPECT_EQ(ListLines(list).size(), 6U);
    FocusRow(list, "WYN");
    ExpectDialog("TABookEventEdit", [](QWidget& editor) {
        EXPECT_EQ(TextOf(editor, "EInfo"), "Wynagrodzenia");
        Shot(editor, "sample_book_event");
    });
    Press(list, Qt::Key_Space);
}

TEST_F(EveryWindow, TheForemanOpensTheOperationsOfAMachineAndTheBreakCodes)
{
    StartAs("piotr", SamplePassword);
    QWidget& machines = Open({"Kartoteki", "Maszyny"}, "TAEngines");
    FocusRow(machines, "PRASA");
    ExpectDialog("TAEngineEdit", [](QWidget& editor) {
        EXPECT_EQ(TextOf(editor, "EStakeL"), "60,0000");
        Shot(editor, "sample_machine");
        ExpectDialog("TAEngineConnection", [](QWidget& operations) {
            EXPECT_EQ(ListCells(operations, "Indeks"), (Lines{"06-01-01-MONTAZ", "06-01-01-WYKONCZ"}));
            EXPECT_LE(operations.width(), SmallScreen.width());
            Shot(operations, "sample_machine_operations");
            Type(operations, "EParent", "PILA");
            FlushTimers();
            EXPECT_EQ(ListCells(operations, "Indeks"), (Lines{"06-01-01-CIECIE"}));
        });
        Click(editor, "BtnOperations");
    });
    Press(machines, Qt::Key_Space);
    ExpectDialog("TABreakCodes", [](QWidget& codes) {
        EXPECT_EQ(ListLines(codes).size(), 4U);
        Shot(codes, "sample_break_codes");
    });
    EXPECT_FALSE(PickBreakCode(0));
    QWidget& items = Open({"Okresowe", "Kalkulacje cen", "Przypisania"}, "TAAlgoritmConnection");
    Type(items, "EAlgoritm", "MEBLE");
    FlushTimers();
    EXPECT_EQ(ListLines(items).size(), 6U);
    Shot(items, "sample_algorithm_items");
}

// The foreman's planning board: the order in the making with its planned operations, and the tables' to plan.
TEST_F(EveryWindow, TheForemanSeesTheOperationsToPlan)
{
    StartAs("piotr", SamplePassword);
    QWidget& board = Open({"Dokumenty", "Planowanie operacyjne"}, "TAWorkPlaning");
    FlushTimers();
    EXPECT_FALSE(ListLines(board, "VOther").empty());
    EXPECT_FALSE(ListCells(board, "Czas do zaplanowania").empty());
    EXPECT_FALSE(TextOf(board, "EEndWaitingSum").isEmpty());
    EXPECT_FALSE(TextOf(board, "EEndInlineSum").isEmpty());
    EXPECT_LE(board.width(), SmallScreen.width());
    Shot(board, "sample_work_planning");
}

// The foreman sees how far the planned work of the order in the making has got.
TEST_F(EveryWindow, TheForemanSeesTheStateOfWork)
{
    StartAs("piotr", SamplePassword);
    QWidget& window = Open({"Analizy", "Produkcyjne", "Stan prac"}, "TAAnalizeWorkFlow");
    FlushTimers();
    EXPECT_FALSE(ListLines(window).empty());
    EXPECT_THAT(ListCells(window, "W toku"), testing::Contains(testing::Ne("")));
    EXPECT_LE(window.width(), SmallScreen.width());
    Shot(window, "sample_work_state");
}

// The foreman gathers the orders and prints what they consumed; the cost settlement of orders takes them the same way.
TEST_F(EveryWindow, TheForemanPrintsWhatTheOrdersConsumed)
{
    StartAs("piotr", SamplePassword);
    QWidget& window = Open({"Analizy", "Zużycie wg zleceń"}, "TAAnalizeIntake");
    const auto pickAll = [](QWidget& picker) {
        Shot(picker, "sample_order_picker");
        Click(picker, "BtnOk");
    };
    ExpectDialog("TACommisionList", pickAll);
    Click(window, "BtnAdd");
    EXPECT_FALSE(ListLines(window, "EList").empty());
    EXPECT_LE(window.width(), SmallScreen.width());
    EXPECT_EQ(Find<QTreeView>(window, "EList").horizontalScrollBar()->maximum(), 0);
    // Each warehouse's name is read in full.
    const auto& stocks = Find<QTreeView>(window, "EStock");
    for (const std::string& name : ListCells(window, "Magazyn", "EStock"))
        EXPECT_LE(stocks.fontMetrics().horizontalAdvance(QString::fromStdString(name)), stocks.columnWidth(1)) << name;
    Shot(window, "sample_consumption");
    Choose(window, "EDetails", "Zleceń");
    const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    EXPECT_TRUE(printout.Reads({"Zużycie na zlecenia zbiorowo", "Razem: "}));
    EXPECT_FALSE(printout.Text().contains("Razem: 0,0000"));
    printout.Shot("sample_consumption");

    ExpectDialog("TAAnalizeSplitWZ", [&](QWidget& settlement) {
        ExpectDialog("TACommisionChoise", [&](QWidget& chooser) {
            ExpectDialog("TACommisionList", pickAll);
            Click(chooser, "BtnAdd");
            EXPECT_FALSE(ListLines(chooser, "EList").empty());
            Shot(chooser, "sample_order_chooser");
            Click(chooser, "BtnOk");
        });
        Click(settlement, "EComListBtn");
        EXPECT_NE(TextOf(settlement, "EComList"), "");
    });
    Menu({"Analizy", "Rozliczenie produkcji - rzeczywiste", "Koszty produkcji wg wydań - dla zleceń"});
}

// The foreman values what lies on the shop floor of the orders in the making.
TEST_F(EveryWindow, TheForemanSeesTheMaterialsOnProduction)
{
    StartAs("piotr", SamplePassword);
    QWidget& window = Open({"Analizy", "Produkcyjne", "Materiały na produkcji"}, "TAAnalizeProductionFlow");
    FlushTimers();
    EXPECT_FALSE(ListLines(window).empty());
    EXPECT_NE(TextOf(window, "ESum"), "0,0000");
    EXPECT_LE(window.width(), SmallScreen.width());
    Shot(window, "sample_materials_on_production");
}

// The foreman rates the shop floor: this morning's work done again after the inspection, one piece in ten cracked, and
// KOWAL's shift on the terminal.
TEST_F(EveryWindow, TheForemanRatesTheQualityAndPerformanceOfTheShopFloor)
{
    StartAs("piotr", SamplePassword);
    const MenuPath quality{"Analizy", "Jakość i wydajność zasobów"};
    QWidget& summary = Open(quality + MenuPath{"Zbiorczo"}, "TAAnalizePerformance");
    FlushTimers();
    EXPECT_GE(ListLines(summary).size(), 2U);
    EXPECT_NE(TextOf(summary, "ESumQuality"), "");
    Shot(summary, "sample_performance_summary");
    QWidget& details = Open(quality + MenuPath{"Szczegółowo"}, "TAAnalizeOperationOut");
    FlushTimers();
    EXPECT_THAT(ListCells(details, "Kod braku"), testing::Contains("B2"));
    EXPECT_THAT(ListCells(details, "Kod  dodat."), testing::Contains("D1"));
    EXPECT_LE(details.width(), SmallScreen.width());
    Shot(details, "sample_operation_details");
    QWidget& defects = Open(quality + MenuPath{"Braki w operacjach"}, "TAAnalizeOperationDef");
    FlushTimers();
    EXPECT_THAT(ListCells(defects, "Kod braku"), testing::ElementsAre("B2"));
    EXPECT_NE(TextOf(defects, "ESumValue"), "0,0000");
    Shot(defects, "sample_operation_defects");
    QWidget& extra = Open(quality + MenuPath{"Operacje dodatkowe"}, "TAAnalizeOperationRpt");
    FlushTimers();
    EXPECT_THAT(ListCells(extra, "Kod powt."), testing::ElementsAre("D1"));
    Shot(extra, "sample_extra_operations");
}

// The foreman ticks every open order and sees what the oak tables still lack.
TEST_F(EveryWindow, TheForemanSeesWhatTheOrdersLack)
{
    StartAs("piotr", SamplePassword);
    QWidget& window = Open({"Analizy", "Produkcyjne", "Braku materiałów w magazynach"}, "TAAnalizeStockMin");
    FlushTimers();
    Click(window, "BtnTick");
    FlushTimers();
    EXPECT_FALSE(ListLines(window).empty());
    EXPECT_NE(TextOf(window, "ESum"), "");
    EXPECT_LE(window.width(), SmallScreen.width());
    Shot(window, "sample_material_shortage");
}

// The storekeeper watches the first material of the order in the making, which is issued in part.
TEST_F(EveryWindow, TheStorekeeperWatchesWhatTheOrdersWaitFor)
{
    StartAs("tomasz", SamplePassword);
    QWidget& window = Open({"Analizy", "Produkcyjne", "Niekompletne wydania materiałów"}, "TAAnalizeNeed");
    const TId material = SelectValue("select min(VocabularyId) from commisionrequest where Done>0 and Done<Count");
    ASSERT_NE(material, 0);
    ExpectDialog("TAIndexChoiceEdit", [material](QWidget& dialog) {
        Find<ItemEdit>(dialog, "EItem").SetValue(material);
        Shot(dialog, "sample_need_item");
        Click(dialog, "BtnOk");
    });
    ExpectDialog("TAIndexChoiceEdit", [](QWidget& dialog) { Press(dialog, Qt::Key_Escape); });
    Press(window, Qt::Key_Insert);
    EXPECT_EQ(ListLines(window, "EList").size(), 1U);
    Click(window, "BtnFilterA");
    const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    EXPECT_TRUE(printout.Reads({"Wskazane indeksy nie wydane na zlecenia", "( Wydania niezakończone )", "Razem:"}));
    printout.Shot("sample_incomplete_issues");
    Shot(window, "sample_need_watch");
}

// The foreman costs the sample's furniture by its cards, and budgets the materials of two tables and a desk.
TEST_F(EveryWindow, TheForemanCostsAndBudgetsTheFurniture)
{
    StartAs("piotr", SamplePassword);
    QWidget& costs = Open({"Analizy", "Kalkulacje", "Koszty wytworzenia wyrobów"}, "TAAnalizeProduct");
    ExpectDialog("TAIndexWildCard", [](QWidget& dialog) {
        Type(dialog, "EItem", "02");
        Click(dialog, "BtnOk");
    });
    ExpectDialog("TAIndexWildCard", [](QWidget&) {});
    Press(costs, Qt::Key_Insert);
    EXPECT_EQ(ListLines(costs, "EList").size(), 6U);
    Click(costs, "BtnFilterRR");
    Shot(costs, "sample_manufacturing_cost");
    const Printout itemised = CatchPrintout([&] { Press(costs, Qt::Key_F9); });
    EXPECT_TRUE(itemised.Reads({"Kalkulacja (pół)wyrobów", "02-01-01-STOL-DAB Stół dębowy 160x90", "Razem :"}));
    itemised.Shot("sample_manufacturing_cost");
    CloseSingleWindows();

    QWidget& budget = Open({"Analizy", "Kalkulacje", "Budżetowanie zbiorcze"}, "TAAnalizeProductGroup");
    for (const auto& [code, count] : {std::pair{"02-01-01-STOL-DAB", "2"}, std::pair{"02-01-01-BIURKO", "1"}}) {
        ExpectDialog("TAAnalizeProductGroupEdit", [code, count](QWidget& dialog) {
            ChooseEntry(dialog, "EItem", code);
            Type(dialog, "ECount", count);
            Click(dialog, "BtnOk");
        });
    }
    ExpectDialog("TAAnalizeProductGroupEdit", [](QWidget&) {});
    Press(budget, Qt::Key_Insert);
    Shot(budget, "sample_collective_budget");
    const Printout needs = CatchPrintout([&] { Press(budget, Qt::Key_F9); });
    EXPECT_TRUE(needs.Reads({"Zapotrzebowanie materiałowe", "Razem:", "Na podstawie listy",
                             "02-01-01-BIURKO Biurko bukowe 140x70 (Wyroby gotowe) szt 1,000"}));
    needs.Shot("sample_collective_budget");
}

// SIKORA on the worker panel: this morning's work booked on him, and the plan that nobody has yet.
TEST_F(EveryWindow, AWorkerSeesHisDayOnTheWorkerPanel)
{
    StartAs("piotr", SamplePassword);
    ExpectDialog("TAWorkerPanel", [](QWidget& panel) {
        Type(panel, "EEmployer", "SIKORA");
        FlushTimers();
        EXPECT_EQ(ListLines(panel).size(), 1U);
        EXPECT_FALSE(TextOf(panel, "EEndInlineSum").isEmpty());
        Click(panel, "BtnNone");
        FlushTimers();
        EXPECT_FALSE(ListCells(panel, "Czas w toku").empty());
        EXPECT_LE(panel.width(), SmallScreen.width());
        Shot(panel, "sample_worker_panel");
        Press(panel, Qt::Key_Escape);
    });
    Menu({"Dokumenty", "Terminal - Operacje pracownika"});
}

// The foreman checks the quality of the day's work, among it this morning's cutting with one cracked piece in ten.
TEST_F(EveryWindow, TheForemanVerifiesTheQualityOfTodaysWork)
{
    StartAs("piotr", SamplePassword);
    QWidget& window = Open({"Okresowe", "Weryfikacja jakościowa operacji"}, "TAQualityChecking");
    FlushTimers();
    EXPECT_THAT(ListCells(window, "Kod braku"), testing::Contains("B2"));
    Shot(window, "sample_quality_checking");
    FocusRow(window, "B2");
    ExpectDialog("TAQualityCheckingEdit", [](QWidget& dialog) {
        EXPECT_TRUE(IsEnabled(dialog, "EDefect"));
        Shot(dialog, "sample_quality_checking_edit");
        Click(dialog, "BtnCancel");
    });
    Press(window, Qt::Key_Space);
}

// The foreman's job cards: this morning's work booked on SIKORA, the rest of the plan to assign, and the day's work
// again in the verification.
TEST_F(EveryWindow, TheForemanSeesTodaysJobCards)
{
    StartAs("piotr", SamplePassword);
    QWidget& panel = Open({"Dokumenty", "Obsługa kart pracy - zbiorcza"}, "TAOvermanPanel");
    FlushTimers();
    EXPECT_THAT(ListCells(panel, "Pracownik"), testing::Contains("SIKORA"));
    EXPECT_FALSE(ListCells(panel, "Czas w toku").empty());
    EXPECT_FALSE(TextOf(panel, "EEndInlineSum").isEmpty());
    EXPECT_FALSE(TextOf(panel, "EEndWaitingSum").isEmpty());
    EXPECT_THAT(ListCells(panel, "Kod", "VOther"), testing::Contains("SIKORA"));
    EXPECT_LE(panel.width(), SmallScreen.width());
    Shot(panel, "sample_job_card_panel");
    FocusRow(panel, "Spawanie stelaża");
    ExpectDialog("TAContentRR", [](QWidget& dialog) {
        Type(dialog, "EEmployer", "MAZUR");
        EXPECT_TRUE(IsEnabled(dialog, "BtnOk"));
        Shot(dialog, "sample_job_card_line");
        Click(dialog, "BtnCancel"); // leaves the line as it was, without a question
    });
    Press(panel, Qt::Key_Insert);
    ExpectDialog("TAOvermanKor", [](QWidget& verification) {
        // Kowal's work booked on the shift terminal is the day's too.
        EXPECT_THAT(ListCells(verification, "Pracownik"), testing::ElementsAre("SIKORA", "KOWAL"));
        FocusRow(verification, "SIKORA");
        Press(verification, Qt::Key_Delete);
        EXPECT_FALSE(TextOf(verification, "EEndNewestSum").isEmpty());
        Shot(verification, "sample_job_card_verification");
        ExpectMessage("Dane nie zostały zapisane.", MsgButton::No);
        Press(verification, Qt::Key_Escape);
    });
    Press(panel, Qt::Key_F8);
    panel.close();
}

// The foreman's plan of the order in the making, opened from the warehouse's documents.
TEST_F(EveryWindow, TheForemanOpensThePlannedLabourOfTheOrderInTheMaking)
{
    StartAs("piotr", SamplePassword);
    QWidget& documents = Open({"Dokumenty", "Magazyny", "Klasyczne"}, "TAStockDocs");
    Type(documents, "EFrom", "");
    FlushTimers();
    FocusRow(documents, "PPN/00001/OPR");
    ExpectDialog("TADocPR", [](QWidget& plan) {
        EXPECT_EQ(TextOf(plan, "ENumber"), "00001");
        EXPECT_FALSE(ListLines(plan).empty());
        EXPECT_LE(plan.width(), SmallScreen.width());
        Shot(plan, "sample_ppn");
        const Printout printout = CatchPrintout([&] { Click(plan, "BtnPrint"); });
        EXPECT_TRUE(printout.Reads({"Dokument: PPN/00001/OPR", "Zlecenie: ", "Razem: ", "Ostatnia"}));
        printout.Shot("sample_ppn_printout");
    });
    Press(documents, Qt::Key_Return);
    ExpectDialog("TADocPRQ", [](QWidget& correction) {
        EXPECT_FALSE(ListLines(correction, "VOther").empty());
        Shot(correction, "sample_ppn_correction");
    });
    Click(documents, "BtnCorrect");
}

// The foreman's booking of this morning's cutting, opened from the warehouse's documents, and its correction.
TEST_F(EveryWindow, TheForemanOpensTheExecutedLabourOfTheOrderInTheMaking)
{
    StartAs("piotr", SamplePassword);
    QWidget& documents = Open({"Dokumenty", "Magazyny", "Klasyczne"}, "TAStockDocs");
    Type(documents, "EFrom", "");
    FlushTimers();
    FocusRow(documents, "RPN/00001/OPR");
    ExpectDialog("TADocRR", [](QWidget& done) {
        EXPECT_EQ(TextOf(done, "ENumber"), "00001");
        EXPECT_FALSE(ListLines(done).empty());
        EXPECT_LE(done.width(), SmallScreen.width());
        Shot(done, "sample_rpn");
        const Printout printout = CatchPrintout([&] { Click(done, "BtnPrint"); });
        EXPECT_TRUE(printout.Reads({"Dokument: RPN/00001/OPR", "Zlecenie: ", "Razem: ", "Ostatnia"}));
        printout.Shot("sample_rpn_printout");
    });
    Press(documents, Qt::Key_Return);
    ExpectDialog("TADocRRQ", [](QWidget& correction) {
        EXPECT_FALSE(ListLines(correction, "VOther").empty());
        Shot(correction, "sample_rpn_correction");
    });
    Click(documents, "BtnCorrect");
}

// The foreman's constants and the products' algorithm, and the proposals it makes for the six products.
TEST_F(EveryWindow, TheForemanRecalculatesTheProductsPrices)
{
    StartAs("piotr", SamplePassword);
    QWidget& constants = Open({"Okresowe", "Kalkulacje cen", "Stałe"}, "TARecalcConsts");
    EXPECT_EQ(ListCells(constants, "Symbol"), (Lines{"MAR", "VAT"}));
    FocusRow(constants, "MAR");
    ExpectDialog("TARecalcConstEdit", [](QWidget& editor) {
        EXPECT_EQ(TextOf(editor, "EValue"), "1,15");
        Shot(editor, "sample_costing_constant");
    });
    Press(constants, Qt::Key_Space);
    QWidget& algorithms = Open({"Okresowe", "Kalkulacje cen", "Algorytmy"}, "TAAlgoritms");
    FocusRow(algorithms, "MEBLE");
    ExpectDialog("TAAlgoritmEdit", [](QWidget& editor) {
        FlushTimers();
        EXPECT_EQ(ListCells(editor, "Poprawność", "VFormulas"), (Lines{"Ok", "Ok", "Ok", "Ok"}));
        EXPECT_LE(editor.width(), SmallScreen.width());
        Shot(editor, "sample_costing_algorithm");
    });
    Press(algorithms, Qt::Key_Space);
    QWidget& recalculation = Open({"Okresowe", "Kalkulacje cen", "Przeliczanie Cen"}, "TAAlgoritmRecalc");
    TickRow(recalculation, "MEBLE", "VAlgorithms");
    Click(recalculation, "BtnShow");
    const Lines proposals = ListCells(recalculation, "Kalkulowana");
    EXPECT_EQ(proposals.size(), 6U);
    EXPECT_TRUE(
        std::ranges::none_of(proposals, [](const std::string& cell) { return cell.empty() || cell == "Błąd"; }));
    EXPECT_TRUE(IsEnabled(recalculation, "BtnReplace"));
    Shot(recalculation, "sample_price_recalculation");
}

// The foreman receives two of the six oak tables still in the making, and their materials go out with them.
TEST_F(EveryWindow, TheForemanReceivesTablesByFastProduction)
{
    StartAs("piotr", SamplePassword);
    const TId order = SelectValue("select Id from commision where Number=2600013");
    ExpectDialog("TAFastCommision", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "ECommision"), "ZP-2600013-A");
        EXPECT_EQ(TextOf(dialog, "EIndexName"), "Stół dębowy 160x90");
        EXPECT_EQ(TextOf(dialog, "EUnit"), "szt");
        Type(dialog, "EQuantity", "2");
        EXPECT_LE(dialog.width(), SmallScreen.width());
        Shot(dialog, "sample_fast_production");
        Click(dialog, "BtnOk");
    });
    EXPECT_TRUE(ExecuteFastCommision(order));
    // A table takes 1,44 square metres of oak and 8 screws; the labour on its card is not issued.
    const auto issued = [](const char* code) {
        return Rows("select F.Count from document Q join flow F on F.DocumentId=Q.Id join vocabulary4 D on "
                    "D.Id=F.VocabularyId where Q.DocType=%d and Q.Info='Szybka produkcja' and D.Code='%s'",
                    TDocType::RW, QString(code));
    };
    EXPECT_EQ(issued("BLAT-DAB"), QStringList{"2880"});
    EXPECT_EQ(issued("SRUBA-M8"), QStringList{"16000"});
    EXPECT_TRUE(issued("CIECIE").isEmpty());
    EXPECT_EQ(Rows("select Count,Done,CloseDate from commision where Id=%d", order), QStringList{"6000|2000|0"});
    ExpectLedgerInvariants();
}

// The foreman opens Kowal's shift in the shift report with Kowal's badge, and the interval in the terminal, with its
// operation chooser and editor.
TEST_F(EveryWindow, TheForemanOpensAShiftOnTheTerminal)
{
    StartAs("piotr", SamplePassword);
    const TId kowal = SelectValue("select Id from employer where Code='KOWAL'");
    const auto scan = [](QWidget& window, const QString& code) {
        ExpectDialog("InputBox", [code](QWidget& box) {
            TypeText(box, code);
            Press(box, Qt::Key_Return);
        });
        Press(window, Qt::Key_F3);
    };
    ExpectDialog("TAWorkerTerminalReport", [&](QWidget& report) {
        scan(report, QString("%1.2").arg(kowal));
        FlushTimers();
        EXPECT_EQ(ListLines(report).size(), 2U);
        EXPECT_EQ(TextOf(report, "ESum"), "02:00");
        EXPECT_LE(report.width(), SmallScreen.width());
        Shot(report, "sample_shift_report");
        ExpectDialog("TAWorkerTerminal", [](QWidget& terminal) {
            EXPECT_EQ(TextOf(terminal, "ETimeFrom"), "06:00");
            EXPECT_EQ(ListLines(terminal).size(), 1U);
            EXPECT_LE(terminal.width(), SmallScreen.width());
            EXPECT_EQ(Find<QTreeView>(terminal, "VList").horizontalScrollBar()->maximum(), 0);
            Shot(terminal, "sample_shift_terminal");
            ExpectDialog("TAWorkerTerminalEdit", [](QWidget& editor) {
                EXPECT_FALSE(TextOf(editor, "EOrder").isEmpty());
                Shot(editor, "sample_shift_terminal_edit");
                Press(editor, Qt::Key_Escape);
            });
            Click(terminal, "BtnEdit");
            Click(terminal, "BtnNext");
            Click(terminal, "BtnNext");
            Type(terminal, "EInterval", "60");
            const TId order = SelectValue("select max(CommisionId) from operationout where EmployerId=%d",
                                          SelectValue("select Id from employer where Code='KOWAL'"));
            ExpectDialog("TAWorkerTerminalOperations", [order](QWidget& chooser) {
                ExpectDialog("InputBox", [order](QWidget& box) {
                    TypeText(box, QString("%1.3").arg(order));
                    Press(box, Qt::Key_Return);
                });
                Press(chooser, Qt::Key_F3);
                FlushTimers();
                EXPECT_FALSE(ListLines(chooser).empty());
                Shot(chooser, "sample_shift_terminal_operations");
                Press(chooser, Qt::Key_Escape);
            });
            Click(terminal, "BtnOperations");
            Press(terminal, Qt::Key_Escape);
        });
        Click(report, "BtnEdit");
        Press(report, Qt::Key_Escape);
    });
    Menu({"Raporty", "Raport zmianowy"});
}

// The foreman serves the order in the making from its hub: its documents and those it still needs.
TEST_F(EveryWindow, TheForemanServesAnOrderFromItsHub)
{
    StartAs("piotr", SamplePassword);
    const auto order = SelectOne<TId, qint64>(
        "select M.Id,M.Number from commision M join documentcommision C on C.CommisionId=M.Id where M.CloseDate=0 "
        "group by M.Id order by count(*) desc,M.Id limit 1");
    ASSERT_TRUE(order);
    QWidget& orders = Open({"Kartoteki", "Zlecenia"}, "TACommisions");
    FocusRow(orders, QString::number(std::get<1>(*order)));
    ExpectDialog("TACommisionService", [](QWidget& hub) {
        Shot(hub, "sample_order_hub");
        ExpectDialog("TACommisionDocs", [](QWidget& documents) {
            FlushTimers();
            EXPECT_FALSE(ListLines(documents).empty());
            Shot(documents, "sample_order_documents");
            Press(documents, Qt::Key_Escape);
        });
        Click(hub, "BtnDocs");
        ExpectDialog("TAAutoCommision", [](QWidget& automation) {
            Shot(automation, "sample_auto_commision");
            Press(automation, Qt::Key_Escape);
        });
        Click(hub, "BtnAutoDocs");
        Press(hub, Qt::Key_Escape);
    });
    Press(orders, Qt::Key_F7);
}

// The foreman settles what the order in the making has cost so far, and what the firm's sales have cost.
TEST_F(EveryWindow, TheForemanSettlesTheCostsOfAnOrderAndOfTheSales)
{
    StartAs("piotr", SamplePassword);
    const TId order = SelectValue("select D.CommisionId from documentcommision D join document Q on Q.Id=D.DocumentId "
                                  "where Q.DocType in (15,16) order by D.CommisionId limit 1");
    ASSERT_NE(order, 0);
    ExpectDialog("TAAnalizeSplitWZ", [](QWidget& window) {
        FlushTimers();
        EXPECT_FALSE(ListLines(window).empty());
        EXPECT_FALSE(IsEnabled(window, "EComListBtn"));
        Shot(window, "sample_cost_by_products");
    });
    ExecuteAnalizeSplitForCommision(3, order);
    ExpectDialog("TAAnalizeSplitWZ", [](QWidget& window) {
        Type(window, "EFrDate", "2026-01-01");
        FlushTimers();
        EXPECT_FALSE(ListLines(window).empty());
        EXPECT_NE(TextOf(window, "ESumOwn"), "0,0000");
        Shot(window, "sample_cost_of_sales");
    });
    Menu({"Analizy", "Rozliczenie produkcji - rzeczywiste", "Ilość i koszty własne sprzedaży"});
}

// The foreman looks at what this year's orders still lack of their cards, and prints the list of the orders.
TEST_F(EveryWindow, TheForemanSeesWhatTheOrdersLackAndListsThem)
{
    StartAs("piotr", SamplePassword);
    QWidget& lacking = Open({"Analizy", "Produkcyjne", "Niezgodności wydań na zleceniach"}, "TACommisionUncomformance");
    Type(lacking, "EFrDate", FormatDate(FirstDayOfYear(GetSystemYear())));
    Click(lacking, "BtnFilterC");
    FlushTimers();
    EXPECT_FALSE(ListLines(lacking).empty());
    EXPECT_LE(lacking.width(), SmallScreen.width());
    Shot(lacking, "sample_issue_nonconformities");

    ExpectDialog("TAAnalizeCommisionList", [](QWidget& dialog) {
        Type(dialog, "EFrDate", FormatDate(FirstDayOfYear(GetSystemYear())));
        const Printout list = CatchPrintout([&] { Press(dialog, Qt::Key_F9); });
        list.Shot("sample_commision_list");
        EXPECT_TRUE(list.Reads({"Lista wybranych zleceń", "Klucz: wszystkie", "Indeks / nazwa", "Ostatnia"}));
    });
    Menu({"Raporty", "Zestawienie zleceń"});

    // The issues of the order in the making beside its card, from its hub.
    const qint64 number = SelectValue("select Number from commision where CloseDate=0 and Count>0 and exists(select 1 "
                                      "from commisioncontent where CommisionId=commision.Id) order by Id desc limit 1");
    QWidget& orders = Open({"Kartoteki", "Zlecenia"}, "TACommisions");
    FocusRow(orders, QString::number(number));
    ExpectDialog("TACommisionService", [](QWidget& hub) {
        ExpectDialog("TACommisionFlow", [](QWidget& flow) {
            FlushTimers();
            EXPECT_FALSE(ListLines(flow).empty());
            EXPECT_LE(flow.width(), SmallScreen.width());
            Shot(flow, "sample_issue_technology");
            Press(flow, Qt::Key_Escape);
        });
        Click(hub, "BtnFlow");
        ExpectDialog("TAAnalizeCommision", [](QWidget& control) {
            FlushTimers();
            EXPECT_FALSE(ListLines(control).empty());
            EXPECT_LE(control.width(), SmallScreen.width());
            Shot(control, "sample_issue_control");
            const Printout printout = CatchPrintout([&] { Press(control, Qt::Key_F9); });
            printout.Shot("sample_issue_control");
            EXPECT_TRUE(printout.Reads({"Wstępny koszt zlecenia", "Zlecenie: ", "Razem: "}));
            Press(control, Qt::Key_Escape);
        });
        Click(hub, "BtnIssueCheck");
        Press(hub, Qt::Key_Escape);
    });
    Press(orders, Qt::Key_F7);
}

// The foreman looks why the order in the making lost material and a piece, and how far the complaint repairs have gone.
TEST_F(EveryWindow, TheForemanSeesTheCausesOfWasteAndRejectsAndTheRepairs)
{
    StartAs("piotr", SamplePassword);
    QWidget& waste = Open({"Analizy", "Przyczyn powstania odpadów"}, "TAAnalizeDocumentWaste");
    EXPECT_THAT(ListCells(waste, "Kod odpadu"), testing::UnorderedElementsAre("W1", "W2", ""));
    EXPECT_LE(waste.width(), SmallScreen.width());
    Shot(waste, "sample_waste_causes");

    QWidget& defects = Open({"Analizy", "Przyczyn wyrobów niezgodnych"}, "TAAnalizeDocumentDefect");
    EXPECT_THAT(ListCells(defects, "Kod braku"), testing::ElementsAre("B2"));
    EXPECT_THAT(ListCells(defects, "Wartość"), testing::ElementsAre("150,0000"));
    Shot(defects, "sample_defect_causes");

    // Of the two products sent to repair one is back, and the other is valued at its 420,00.
    QWidget& repairs = Open({"Analizy", "Stan realizacji reklamacji"}, "TAAnalizeReclamation");
    EXPECT_THAT(ListCells(repairs, "W toku"), testing::ElementsAre("1,000"));
    EXPECT_EQ(TextOf(repairs, "ESum"), "420,0000");
    Shot(repairs, "sample_complaint_state");
    const Printout printout = CatchPrintout([&] { Press(repairs, Qt::Key_F9); });
    printout.Shot("sample_complaint_state");
    EXPECT_TRUE(printout.Reads({"Stan realizacji reklamacji", "Razem: 420,0000"}));
}

// The foreman fills the generator from every open order and looks at a line of each sort.
TEST_F(EveryWindow, TheForemanFillsTheGeneratorFromTheOpenOrders)
{
    StartAs("piotr", SamplePassword);
    QWidget& generator = Open({"Okresowe", "Generator zleceń, zamówień i rezerwacji"}, "TATotalGenerator");
    EXPECT_EQ(ListCells(generator, "Symbol")[0], "Zamówienia od odbiorców");
    // Dates not later than "Do dnia" stand out.
    Type(generator, "EDate", "2026-06-20");
    EXPECT_EQ(RowStyle(generator, "260002-SALA", 2).Color, QColor(0xFF, 0x00, 0x00));
    EXPECT_NE(RowStyle(generator, "260001-BIURO", 2).Color, QColor(0xFF, 0x00, 0x00));
    TickRow(generator, "Zamówienia od odbiorców");
    TickRow(generator, "Zlecenia produkcyjne");
    Click(generator, "BtnListFill");
    const Lines filled = ListCells(generator, "Indeks", "WList");
    EXPECT_EQ(std::ranges::count(filled, "Zlecenia produkcyjne"), 1);
    EXPECT_EQ(std::ranges::count(filled, "Zamówienia do dostawców"), 1);
    Shot(generator, "sample_total_generator");
    FocusRow(generator, "02-01-01-KRZESLO", "WList");
    ExpectDialog("TATotalGeneratorComEdit", [](QWidget& editor) {
        EXPECT_EQ(TextOf(editor, "EItem"), "02-01-01-KRZESLO");
        Shot(editor, "sample_total_generator_com_edit");
    });
    Press(generator, Qt::Key_Return);
    FocusRow(generator, "01-01-01-BLAT-DAB", "WList");
    ExpectDialog("TATotalGeneratorOrdEdit", [](QWidget& editor) {
        EXPECT_EQ(TextOf(editor, "ESupplier"), "DREWNEX");
        EXPECT_LE(editor.width(), SmallScreen.width());
        Shot(editor, "sample_total_generator_ord_edit");
    });
    Press(generator, Qt::Key_Return);
}

TEST_F(EveryWindow, IsRefusedToAUserWithoutRightsUnlessItIsOpenToAll)
{
    AddUser("gosc");
    StartAs("gosc", "gosc");
    QStringList ungated;
    for (const auto& [item, path] : Items) {
        Visit(path, [&](QWidget& window) {
            if (window.objectName() != "TACheckRights")
                ungated << window.objectName();
        });
    }
    ungated.removeDuplicates();
    // These are open to all; where they change the firm's data, the editor or the command asks for the right. The
    // chart of accounts, the posting schemes, both accounting exports, the purchase history and the batch search ask
    // for none at all.
    EXPECT_THAT(ungated, testing::UnorderedElementsAre(
                             "TAAccountPlan", "TAAccountScheme", "TAInvoiceEDI", "TAInvoiceSym", "TAAnalizePrice",
                             "TAAnalizePart", "TABasePart", "TAChangeDate", "TAChangePassword", "TAMessageTextSend",
                             "TADefects", "TAWastes", "TARepeats", "TASpeedBarCustomize", "TACommCodes", "TACommisions",
                             "TAFisReport", "TAIndexes", "TAInvoiceCodes", "TALimitTreeShow", "TALimits", "TAPersons",
                             "TAPriceLists", "TAStocks", "TATagCards", "TAUnits", "TAVats"));
}

// The hall's chairs held in the finished goods' warehouse, as the salesperson sees them.
TEST_F(EveryWindow, TheReservationWindowShowsTheSampleFirmsReservation)
{
    StartAs("marta", SamplePassword);
    const auto [orderId, itemId] =
        *SelectOne<TId, TId>("select OrderId,VocabularyId from reservationwait order by Id limit 1");
    ExpectDialog("TAReservationWait", [](QWidget& window) {
        EXPECT_LE(window.width(), SmallScreen.width());
        EXPECT_LE(window.height(), SmallScreen.height());
        EXPECT_FALSE(ListCells(window, "Zarezerwowano").empty());
        Shot(window, "sample_reservations");
        ExpectDialog("TAReservationWaitEdit", [](QWidget& dialog) { Shot(dialog, "sample_reservation_edit"); });
        Click(window, "BtnInsert");
        Press(window, Qt::Key_Escape);
    });
    ExecuteReservationWait(itemId, orderId, TReservationMode::OrderNeed);
}

// The fittings supplier's terms, one of them in its editor, and the two suppliers of the glue, the first the default,
// as the storekeeper sees them; and the timber order on paper, under the sawmill's own codes.
TEST_F(EveryWindow, TheSupplierAssortmentAndChoiceShowTheSampleFirmsTerms)
{
    StartAs("tomasz", SamplePassword);
    const TId fittings = SelectValue("select Id from agent where Code='OKUCIA'");
    const TId glue = SelectValue("select Id from vocabulary4 where Code='KLEJ'");
    ExpectDialog("TAExKwant", [](QWidget& list) {
        EXPECT_LE(list.width(), SmallScreen.width());
        EXPECT_EQ(ListCells(list, "Indeks").size(), 14);
        Shot(list, "sample_supplier_assortment");
        FocusRow(list, "01-03-01-KLEJ");
        ExpectDialog("TAExKwantEdit", [](QWidget& editor) {
            EXPECT_EQ(TextOf(editor, "ESign"), "OK.KLEJ");
            EXPECT_TRUE(IsChecked(editor, "BtnDefault"));
            Shot(editor, "sample_supplier_terms");
        });
        Press(list, Qt::Key_Space);
        Press(list, Qt::Key_Escape);
    });
    PickExKwant(fittings, 0, false);
    ExpectDialog("TAExKwantChoise", [](QWidget& choice) {
        EXPECT_EQ(ListCells(choice, "Dostawca"), (Lines{"DREWNEX", "OKUCIA"}));
        EXPECT_EQ(ListCells(choice, "Kod u dostawcy"), (Lines{"DX-KLEJ", "OK.KLEJ"}));
        Shot(choice, "sample_item_suppliers");
    });
    ExecuteIndexSuppliers(glue);

    QWidget& orders = Open({"Kartoteki", "Zamówienia", "Do dostawców"}, "TAExOrders");
    FocusRow(orders, "DREWNO");
    const Printout printout = CatchPrintout([&] { Press(orders, Qt::Key_F9); });
    printout.Shot("sample_supplier_order");
    EXPECT_TRUE(printout.Reads({"-DREWNO", "Tartak Drewnex Sp. z o.o.", "Tomasz Wrona",
                                "Zamawiam:", "1 DX-BLAT-DAB Klejonka dębowa 40 mm m2 12,000",
                                "Dostawa w dwóch transzach", "Razem PLN; netto:"}));
}

// The oak tables planned for the restaurant lack oak: the generator lists what to buy from each supplier.
TEST_F(EveryWindow, TheGeneratorBuysWhatTheSampleFirmsOpenProductionOrderLacks)
{
    StartAs("tomasz", SamplePassword);
    QWidget& generator = Open({"Okresowe", "Generator zamówień do dostawców"}, "TAExOrderMediator");
    ExpectDialog("TAExOrderMediatorAdd", [](QWidget& choice) {
        EXPECT_LE(choice.height(), SmallScreen.height());
        EXPECT_THAT(ListCells(choice, "Indeks wyrobu"), testing::Contains(testing::EndsWith("STOL-DAB")));
        Shot(choice, "sample_generator_demand_choice");
        Click(choice, "BtnOk");
    });
    Press(generator, QKeyCombination(Qt::ControlModifier, Qt::Key_Insert));
    EXPECT_THAT(ListCells(generator, "Indeks", "EList"), testing::Contains(testing::EndsWith("BLAT-DAB")));
    EXPECT_THAT(ListCells(generator, "Dostwca", "EList"), testing::Contains("DREWNEX"));
    Shot(generator, "sample_generator");
    FocusRow(generator, "BLAT-DAB", "EList");
    ExpectDialog("TAExOrderMediatorEdit", [](QWidget& editor) {
        EXPECT_EQ(TextOf(editor, "ESupplier"), "DREWNEX");
        Shot(editor, "sample_generator_line_editor");
    });
    Press(generator, Qt::Key_Space);
    ExpectMessage("Dane nie zostały użyte", MsgButton::No);
    generator.close();
}

// The bookkeeper's purchase invoices: the timber, which covers its receipt, and its register line.
TEST_F(EveryWindow, TheBookkeeperOpensAPurchaseInvoiceAndItsLine)
{
    StartAs("ewa", SamplePassword);
    QWidget& invoices = Open({"Dokumenty", "Faktury zakupu", "Rejestr faktur"}, "TAInvoiceExDocs");
    EXPECT_EQ(ListCells(invoices, "Numer/Symbol").size(), 3U);
    Shot(invoices, "sample_purchase_invoices");
    FocusRow(invoices, "FV/2026/0612");
    ExpectDialog("TAInvoiceEx", [](QWidget& invoice) {
        EXPECT_EQ(TextOf(invoice, "EDocuments"), TextOf(invoice, "ENetto"));
        EXPECT_LE(invoice.width(), SmallScreen.width());
        EXPECT_LE(invoice.height(), SmallScreen.height());
        Shot(invoice, "sample_purchase_invoice");
        ExpectDialog("TAInvoiceExEdit", [](QWidget& line) {
            EXPECT_EQ(TextOf(line, "LCode"), "Zakupy krajowe");
            Shot(line, "sample_purchase_line");
        });
        Click(invoice, "BtnEdit");
    });
    Press(invoices, Qt::Key_Space);
}

// The bookkeeper exports May's sales invoices and looks at the schemes that post the sales of products.
TEST_F(EveryWindow, TheBookkeeperExportsTheMonthsSalesAndSeesThePostingSchemes)
{
    StartAs("ewa", SamplePassword);
    QTemporaryDir folder;
    const QString path = folder.filePath("maj.epp");
    ExpectDialog("TAInvoiceEDI", [&](QWidget& window) {
        EXPECT_EQ(TextOf(window, "EFrDate"), "2026-05-01");
        Type(window, "EToDate", "2026-05-31");
        ExpectFileChoice(path);
        ExpectMessage("Plik eksportowy został zapisany");
        Click(window, "BtnOk");
        EXPECT_FALSE(ListLines(window).empty());
        Shot(window, "sample_sectioned_export");
    });
    Menu({"Okresowe", "Eksporty", "Rewizor"});
    EXPECT_TRUE(QFile::exists(path));

    ExpectDialog("TAAccountScheme", [](QWidget& list) {
        Choose(list, "ESchemeKind", "Sprzedaż krajowa");
        Click(list, "GParamA3");
        EXPECT_THAT(ListLines(list),
                    testing::ElementsAre("200-K |  | Brutto | ", " | 700 | Netto | ", " | 222 | VAT | "));
        Shot(list, "sample_account_schemes");
        FocusRow(list, "200-K");
        ExpectDialog("TAAccountSchemeEdit", [](QWidget& editor) {
            EXPECT_EQ(TextOf(editor, "EAccountKind1"), "KONTRAHENT");
            Shot(editor, "sample_account_scheme");
        });
        Press(list, Qt::Key_Space);
    });
    Menu({"Konfiguracja", "Ustawienie Księgi Handlowej", "Schematy księgowania"});
}

// The bookkeeper's cash box, closed up to the day before the working date, and its transactions with their balance.
TEST_F(EveryWindow, TheBookkeeperSeesTheCashReportsAndTheCashBoxBalance)
{
    StartAs("ewa", SamplePassword);
    QWidget& reports = Open({"Dokumenty", "Raporty kasowe"}, "TACashBoxReports");
    EXPECT_THAT(ListCells(reports, "Numer"), testing::Contains("1"));
    Shot(reports, "sample_cash_reports");
    FocusRow(reports, "1");
    const Printout printout = CatchPrintout([&] { Press(reports, Qt::Key_F9); });
    printout.Shot("sample_cash_report");
    EXPECT_TRUE(printout.Reads(
        {"Raport kasowy RK/1/2026", "Kasa: KASA", "Stan początkowy: 0,00 PLN", "KP/1/2026", "Stan końcowy:"}));

    QWidget& transactions = Open({"Dokumenty", "Transakcje kas / banków"}, "TAPaymentDocs");
    ChooseEntry(transactions, "ESource", "KASA");
    FlushTimers();
    EXPECT_TRUE(IsShown(transactions, "LSummary"));
    EXPECT_THAT(ListCells(transactions, "Operacja"), testing::Contains("KW"));
    EXPECT_LE(transactions.width(), SmallScreen.width());
    Shot(transactions, "sample_cash_transactions");
}

// The bookkeeper's first instalment for the timber: the payment, a new line of it with the chooser of what is still
// unsettled, and the invoice's history.
TEST_F(EveryWindow, TheBookkeeperOpensAPaymentItsLineTheUnsettledInvoicesAndTheHistory)
{
    StartAs("ewa", SamplePassword);
    const TId id = SelectValue("select Id from payment where Info='Pierwsza rata za drewno'");
    const TId invoice = SelectValue("select Id from exinvoice where Code='FV/2026/0612'");
    ExpectDialog("TAPayment", [&](QWidget& payment) {
        EXPECT_EQ(ListCells(payment, "Tytułem"), (Lines{"FV/2026/0612"}));
        EXPECT_LE(payment.width(), SmallScreen.width());
        Shot(payment, "sample_payment");
        ExpectDialog("TAPaymentEdit", [&](QWidget& line) {
            ExpectDialog("TAInvoicePayment", [&](QWidget& chooser) {
                EXPECT_EQ(ListCells(chooser, "Symbol"), (Lines{"FV/2026/0612"}));
                Shot(chooser, "sample_unsettled_invoices");
            });
            Click(line, "EInvoiceBtn");
            Shot(line, "sample_settlement_line");
        });
        Click(payment, "BtnAdd");
    });
    EXPECT_EQ(EditPayment(id), id);
    ExpectDialog("TAPaymentHistory", [](QWidget& history) {
        EXPECT_EQ(ListCells(history, "Źródło"), (Lines{"BANK"}));
        Shot(history, "sample_payment_history");
    });
    ExecutePaymentHistory("FV/2026/0612", "PLN", "Złoty", TSettledInvoice::Purchase, invoice);
}

// The bookkeeper's acquisition of hinges from Germany: its internal invoice, a line, its Intrastat line and a code.
TEST_F(EveryWindow, TheBookkeeperOpensAnAcquisitionAndItsIntrastatLine)
{
    StartAs("ewa", SamplePassword);
    QWidget& invoices = Open({"Dokumenty", "Faktury zakupu", "Wewnętrzne do WNT"}, "TAInvoiceUeDocs");
    EXPECT_THAT(ListCells(invoices, "Dokument Dost."), testing::ElementsAre("RE-2026-0417"));
    EXPECT_THAT(ListCells(invoices, "Wartość"), testing::ElementsAre("2 529,86"));
    Shot(invoices, "sample_wnt_invoices");
    ExpectDialog("TAInvoiceUe", [](QWidget& invoice) {
        EXPECT_EQ(TextOf(invoice, "ENetto"), QString("2 056,80").replace(' ', QChar::Nbsp));
        EXPECT_EQ(TextOf(invoice, "EIntrastat"), "0,00");
        EXPECT_LE(invoice.width(), SmallScreen.width());
        Shot(invoice, "sample_wnt_invoice");
        ExpectDialog("TAInvoiceUeEdit", [](QWidget& line) {
            EXPECT_EQ(TextOf(line, "EBrutto"), QString("2 529,86").replace(' ', QChar::Nbsp));
            Shot(line, "sample_wnt_line");
        });
        Click(invoice, "BtnEdit");
        ExpectDialog("TAIntrastat", [](QWidget& intrastat) {
            EXPECT_TRUE(IsValid(intrastat, "EFNetto"));
            ExpectDialog("TAIntrastatCode", [](QWidget& codes) {
                EXPECT_THAT(ListCells(codes, "Kod"), testing::ElementsAre("83024200"));
                Shot(codes, "sample_intrastat_codes");
            });
            Click(intrastat, "EGoodsBtn");
            Shot(intrastat, "sample_intrastat");
        });
        Click(invoice, "BtnIntrastat");
    });
    Press(invoices, Qt::Key_Space);
    QWidget& declaration = Open({"Analizy", "Deklaracja Intrastat"}, "TAAnalizeIntrastat");
    EXPECT_THAT(ListCells(declaration, "14"), testing::ElementsAre("83024200"));
    Shot(declaration, "sample_intrastat_declaration");
}

// The salesperson's sales by documents: the tables and pads at 9 489,60 net, and the desk at 940,00 that came back.
TEST_F(EveryWindow, TheSalespersonSeesTheSalesByDocuments)
{
    StartAs("marta", SamplePassword);
    QWidget& analysis = Open({"Analizy", "Sprzedaży", "Wg Dokumentów"}, "TAAnalizeSellDocument");
    FlushTimers();
    const Lines netto = ListCells(analysis, "Netto");
    EXPECT_THAT(netto, testing::Contains("9 489,6000"));
    EXPECT_THAT(netto, testing::Contains("-940,0000"));
    EXPECT_LE(analysis.width(), SmallScreen.width());
    Shot(analysis, "sample_sell_documents");
    const Printout printout = CatchPrintout([&] { Press(analysis, Qt::Key_F9); });
    printout.Shot("sample_sell_documents");
    EXPECT_TRUE(printout.Reads({"Analiza sprzedaży wg. dokumentów", "FVK/00001/"}));
}

// The salesperson's monthly charts of the year: of the item that the sales structure lists first, and of the first
// buyer of the sales by contractor.
TEST_F(EveryWindow, TheSalespersonChartsAnItemAndABuyerByMonth)
{
    StartAs("marta", SamplePassword);
    for (const auto& [menu, list, chart] : {std::tuple{"Struktura", "TAAnalizeSellIndex", "TASellIndexView"},
                                            std::tuple{"Wg Kontrahentów", "TAAnalizeSellAgent", "TASellAgentView"}}) {
        SCOPED_TRACE(chart);
        QWidget& analysis = Open({"Analizy", "Sprzedaży", menu}, list);
        FlushTimers();
        ExpectDialog(chart, [&](QWidget& window) {
            // January to June, the months of the sample's year so far.
            EXPECT_EQ(TextOf(window, "EToDate"), "2026-06-30");
            EXPECT_TRUE(IsEnabled(window, "BtnPrint"));
            EXPECT_LE(window.width(), SmallScreen.width());
            Shot(window, QString("sample_") + chart);
            const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
            EXPECT_TRUE(printout.IsLandscape());
            printout.Shot(QString("sample_") + chart);
        });
        Press(analysis, Qt::Key_Space);
    }
}

// The salesperson's cross-section by buyer, salesperson and item kind, and the sales by region of the buyers: both
// add up to the sales by documents.
TEST_F(EveryWindow, TheSalespersonSeesTheCrossSectionAndTheSalesByRegion)
{
    StartAs("marta", SamplePassword);
    QWidget& documents = Open({"Analizy", "Sprzedaży", "Wg Dokumentów"}, "TAAnalizeSellDocument");
    FlushTimers();
    const QString documentsNetto = TextOf(documents, "ESumNetto");

    QWidget& section = Open({"Analizy", "Sprzedaży", "Przekrojowa"}, "TAAnalizeSellAgregate");
    FlushTimers();
    EXPECT_THAT(ListCells(section, "Nabywca Handlowiec Indeks"), testing::Contains("BIUROMAX LIS Wyroby gotowe"));
    EXPECT_EQ(TextOf(section, "ESumNetto"), documentsNetto);
    EXPECT_LE(section.width(), SmallScreen.width());
    Shot(section, "sample_sell_agregate");
    const Printout sectionPrintout = CatchPrintout([&] { Press(section, Qt::Key_F9); });
    sectionPrintout.Shot("sample_sell_agregate");
    EXPECT_TRUE(sectionPrintout.Reads({"Przekrojowa struktura sprzedaży", "klucz / nazwa Netto Magazynowa Różnica"}));

    QWidget& regions = Open({"Analizy", "Sprzedaży", "Wg grup właściwości"}, "TAAnalizeSellTag");
    ChooseEntry(regions, "ETag", "Rejon");
    FlushTimers();
    EXPECT_THAT(ListCells(regions, "Właściwość"),
                testing::IsSupersetOf({"DOLNY ŚLĄSK", "MAZOWSZE", "MAŁOPOLSKA", "WIELKOPOLSKA"}));
    EXPECT_EQ(TextOf(regions, "ESumNetto"), documentsNetto);
    EXPECT_LE(regions.width(), SmallScreen.width());
    Shot(regions, "sample_sell_tags");
    const Printout regionsPrintout = CatchPrintout([&] { Press(regions, Qt::Key_F9); });
    regionsPrintout.Shot("sample_sell_tags");
    EXPECT_TRUE(regionsPrintout.Reads({"Struktura sprzedaży wg właściwości", "Właściwość: Rejon"}));
}

// The storekeeper's purchase history of the timber merchant: the eight oak tops that came in on the timber order.
TEST_F(EveryWindow, TheStorekeeperSeesThePurchaseHistory)
{
    StartAs("tomasz", SamplePassword);
    QWidget& history = Open({"Raporty", "Historia zakupów"}, "TAAnalizePrice");
    ChooseEntry(history, "EAgent", "DREWNEX");
    FlushTimers();
    const Lines lines = ListLines(history);
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("BLAT-DAB")));
    EXPECT_THAT(ListCells(history, "Ilość"), testing::Contains("8,000"));
    EXPECT_LE(history.width(), SmallScreen.width());
    Shot(history, "sample_purchase_history");
}

// The tools the sample firm's workers hold, with the history of one of them, and this morning's labour against its
// norm.
TEST_F(EveryWindow, TheToolsHeldAndTheLabourDoneAreAnalysed)
{
    StartAs(SampleUser, SamplePassword);
    QWidget& tools = Open({"Analizy", "Narzędzia - wg pracowników"}, "TAEmployerTool");
    FlushTimers();
    ASSERT_FALSE(ListLines(tools).empty());
    Shot(tools, "sample_employer_tools");
    ExpectDialog("TAEmployerToolHistory", [](QWidget& history) {
        FlushTimers();
        EXPECT_FALSE(ListCells(history, "Pobrano").empty());
        Shot(history, "sample_employer_tool_history");
        Press(history, Qt::Key_Escape);
    });
    Press(tools, Qt::Key_F4);

    QWidget& labour = Open({"Analizy", "Wykonania operacji"}, "TALabourTool");
    FlushTimers();
    EXPECT_THAT(ListCells(labour, "Rodzaj"), testing::Contains("TJ"));
    EXPECT_FALSE(TextOf(labour, "ESumTime").isEmpty());
    EXPECT_LE(labour.width(), SmallScreen.width());
    Shot(labour, "sample_labour_tool");
}

// The salesperson's sales by contractor: the four buyers of the year, whose sales add up to those by documents.
TEST_F(EveryWindow, TheSalespersonSeesTheSalesByContractor)
{
    StartAs("marta", SamplePassword);
    QWidget& documents = Open({"Analizy", "Sprzedaży", "Wg Dokumentów"}, "TAAnalizeSellDocument");
    FlushTimers();
    const QString documentsNetto = TextOf(documents, "ESumNetto");
    QWidget& analysis = Open({"Analizy", "Sprzedaży", "Wg Kontrahentów"}, "TAAnalizeSellAgent");
    FlushTimers();
    EXPECT_THAT(ListCells(analysis, "Nabywca"), testing::ElementsAre("BIUROMAX", "DOMOWO", "PODLIPA", "SZKOLA7"));
    EXPECT_EQ(TextOf(analysis, "ESumNetto"), documentsNetto);
    EXPECT_LE(analysis.width(), SmallScreen.width());
    Shot(analysis, "sample_sell_agents");
    const Printout printout = CatchPrintout([&] { Press(analysis, Qt::Key_F9); });
    printout.Shot("sample_sell_agents");
    EXPECT_TRUE(printout.Reads({"Analiza sprzedaży wg. kontrahentów", "Nabywca Nazwa Netto Magazynowa Różnica"}));
}

// The salesperson's history of the restaurant's purchases: three invoices of the year, each of a piece of furniture and
// four cushions, at list prices without a discount. Nothing is listed, nor can be exported, until a receiver is chosen.
TEST_F(EveryWindow, TheSalespersonSeesTheSalesHistoryOfAReceiver)
{
    StartAs("marta", SamplePassword);
    QWidget& history = Open({"Raporty", "Historia sprzedaży"}, "TAInvoiceHistory");
    EXPECT_THAT(ListLines(history), testing::IsEmpty());
    EXPECT_FALSE(IsEnabled(history, "BtnExport"));

    ChooseEntry(history, "EAgent", "PODLIPA");
    FlushTimers();
    EXPECT_THAT(ListCells(history, "Dokument"),
                testing::ElementsAre("FV/00003/M/2026", "FV/00003/M/2026", "FV/00007/M/2026", "FV/00007/M/2026",
                                     "FV/00011/M/2026", "FV/00011/M/2026"));
    EXPECT_THAT(ListCells(history, "Indeks"),
                testing::ElementsAre("02-01-01-KRZESLO", "03-01-01-PODUSZKA", "02-01-01-STOL-DAB", "03-01-01-PODUSZKA",
                                     "02-01-01-SZAFKA", "03-01-01-PODUSZKA"));
    EXPECT_THAT(ListCells(history, "Ilość"),
                testing::ElementsAre("9,000", "4,000", "9,000", "4,000", "9,000", "4,000"));
    EXPECT_THAT(ListCells(history, "Cena"),
                testing::ElementsAre("320,00", "49,00", "1 890,00", "49,00", "860,00", "49,00"));
    EXPECT_THAT(ListCells(history, "Wartość"),
                testing::ElementsAre("2 880,00", "196,00", "17 010,00", "196,00", "7 740,00", "196,00"));
    EXPECT_TRUE(IsEnabled(history, "BtnExport"));
    EXPECT_LE(history.width(), SmallScreen.width());
    Shot(history, "sample_sales_history");
}

// The storekeeper's stock reports: the goods on hand in the trade warehouse, what moved there, its turnover, its
// issues of the last days, and the tools' alarms.
TEST_F(EveryWindow, TheStorekeeperPrintsTheStockReports)
{
    StartAs("tomasz", SamplePassword);
    QWidget& states = Open({"Raporty", "Stany magazynowe"}, "TAAnalizeStock");
    ChooseEntry(states, "EStock", "HAN");
    Shot(states, "sample_stock_states");
    const Printout stock = CatchPrintout([&] { Press(states, Qt::Key_F9); });
    stock.Shot("sample_stock_states");
    EXPECT_TRUE(stock.Reads({"Stany magazynowe", "Magazyn: HAN", "Indeks Nazwa J.m. Ilość Wartość", "Razem: "}));
    Choose(states, "BtnGroup", "Poziom &2 xx-xx-...");
    const Printout groups = CatchPrintout([&] { Press(states, Qt::Key_F9); });
    groups.Shot("sample_stock_states_groups");
    EXPECT_TRUE(groups.Reads({"Stany magazynowe", "Indeks Nazwa Wartość", "Razem: "}));

    QWidget& flows = Open({"Analizy", "Magazynowe", "Przeplywy indeksów"}, "TAAnalizeIndexFlow");
    ChooseEntry(flows, "EStock", "HAN");
    Click(flows, "BtnDeadOnly");
    FlushTimers();
    EXPECT_FALSE(ListLines(flows).empty());
    EXPECT_LE(flows.width(), SmallScreen.width());
    Shot(flows, "sample_item_flows");

    QWidget& turnover = Open({"Raporty", "Obroty dokumentów wg indeksów"}, "TAFlowDocuments");
    ChooseEntry(turnover, "EStock", "HAN");
    Type(turnover, "EFromDate", FormatDate(FirstDayOfYear(GetSystemYear())));
    const Printout blocks = CatchPrintout([&] { Press(turnover, Qt::Key_F9); });
    blocks.Shot("sample_document_turnover");
    EXPECT_TRUE(
        blocks.Reads({"Obrót dokumentów", "Dla magazynu: HAN", "Początek", "PZ", "WZ", "Koniec", "Cały magazyn"}));

    ExpectDialog("TAAnalizeContentOut", [](QWidget& dialog) {
        ChooseEntry(dialog, "EStock", "HAN");
        Type(dialog, "ECount", "365");
        const Printout outflows = CatchPrintout([&] { Press(dialog, Qt::Key_F9); });
        outflows.Shot("sample_outflows");
        EXPECT_TRUE(outflows.Reads({"Zestawienie stanu i rozchodów", "Indeks Nazwa J.m. Stan Rozchód"}));
    });
    Menu({"Raporty", "Rozchody za okres"});

    ExpectDialog("TAAnalizeStockMinMax", [](QWidget& dialog) {
        ChooseEntry(dialog, "EStock", "NAR");
        const Printout alarms = CatchPrintout([&] { Press(dialog, Qt::Key_F9); });
        alarms.Shot("sample_stock_alarms");
        EXPECT_TRUE(alarms.Reads({"Przekroczenia stanów alarmowych poniżej MIN (+0%)", "Magazyn: NAR"}));
    });
    Menu({"Raporty", "Stany alarmowe w magazynach"});
}

// The storekeeper's journals of the raw materials' warehouse, the profile still at the coater, and the materials bound
// in the finished goods.
TEST_F(EveryWindow, TheStorekeeperPrintsTheJournalsAndTheMaterialContent)
{
    StartAs("tomasz", SamplePassword);
    ExpectDialog("TAAnalizeDocuments", [](QWidget& dialog) {
        ChooseEntry(dialog, "EStock", "SUR");
        Type(dialog, "EFrDate", FormatDate(FirstDayOfYear(GetSystemYear())));
        const Printout summary = CatchPrintout([&] { Press(dialog, Qt::Key_F9); });
        summary.Shot("sample_document_summary");
        EXPECT_TRUE(summary.Reads({"Zestawiennie zbiorcze dokumentów", "Dla magazynu: SUR", "PZ-WZZ", "RW-ZW-ZWR-PO",
                                   "Odchylenia", "Saldo za okres:", "Stan na koniec okresu:"}));
        Choose(dialog, "BtnJournal", "Zestawienie dokumentów");
        const Printout list = CatchPrintout([&] { Press(dialog, Qt::Key_F9); });
        list.Shot("sample_document_list");
        EXPECT_GT(list.PageCount(), 1);
        EXPECT_TRUE(list.Reads({"Zestawienie: PZ - WZZ", "PZ/00003/SUR", "Zestawienie: RW - ZW - ZWR - PO"}));
        Choose(dialog, "BtnJournal", "Dziennik materialowy");
        ChooseEntry(dialog, "EDocType", "RW");
        Click(dialog, "BtnInSet");
        const Printout materials = CatchPrintout([&] { Press(dialog, Qt::Key_F9); });
        materials.Shot("sample_material_journal");
        EXPECT_TRUE(materials.Reads({"Dziennik (RW - ZW - ZWR - PO)", "ZP-", "RW/00001/SUR", "Razem:"}));
    });
    Menu({"Raporty", "Dzienniki - zestawienia dokumentów"});

    QWidget& lent = Open({"Analizy", "Magazynowe", "MW - nierozliczone "}, "TAAnalizeMW");
    Type(lent, "EFrDate", "");
    Type(lent, "EToDate", "");
    FlushTimers();
    EXPECT_THAT(ListLines(lent), testing::ElementsAre(testing::HasSubstr("MW/00001/SUR")));
    EXPECT_EQ(TextOf(lent, "ESum"), "28,9600");
    Shot(lent, "sample_unsettled_mw");

    QWidget& costs = Open({"Analizy", "Magazynowe", "Koszty materiałowe"}, "TAAnalizeIndexIncome");
    ChooseEntry(costs, "EStock", "WYG");
    Type(costs, "EFrDate", "");
    FlushTimers();
    EXPECT_FALSE(ListLines(costs).empty());
    Shot(costs, "sample_received_product_costs");

    ExpectDialog("TAAnalizeProductBase", [](QWidget& dialog) {
        ChooseEntry(dialog, "EStock", "WYG");
        const Printout materials = CatchPrintout([&] { Press(dialog, Qt::Key_F9); });
        materials.Shot("sample_materials_in_products");
        EXPECT_TRUE(materials.Reads({"Materiały w wyrobach i półwyrobach", "Magazyn: WYG", "PROF-25", "Razem:"}));
    });
    Menu({"Analizy", "Magazynowe", "Materiały w wyrobach / półwyrobach"});
}

// The salesperson's documents with the office furniture buyer, from the contractor's window, and their printout.
TEST_F(EveryWindow, TheSalespersonSeesTheCustomersDocuments)
{
    StartAs("marta", SamplePassword);
    const TId buyer = SelectValue("select Id from agent where Code='BIUROMAX'");
    ExpectDialog("TAAnalizeAgent", [](QWidget& window) {
        FlushTimers();
        EXPECT_THAT(ListCells(window, "Dokument"), testing::Contains(testing::StartsWith("WZ/")));
        EXPECT_NE(TextOf(window, "ESum"), "0,0000");
        EXPECT_LE(window.width(), SmallScreen.width());
        Shot(window, "sample_contractor_turnover");
        const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
        printout.Shot("sample_contractor_turnover");
        EXPECT_TRUE(printout.Reads({"Dokumenty (WZ,PZZ) dla odbiorcy", "BIUROMAX - ", "Razem:"}));
    });
    ExecuteAnalizeAgent(buyer, false);
}

// The salesperson's price list of the finished furniture, with the retail and wholesale prices on paper.
TEST_F(EveryWindow, TheSalespersonSeesTheTradePriceList)
{
    StartAs("marta", SamplePassword);
    QWidget& prices = Open({"Kartoteki", "Cenniki handlowe"}, "TAAnalizeIndexPrice");
    ChooseEntry(prices, "EStock", "WYG");
    FlushTimers();
    EXPECT_THAT(ListCells(prices, "Indeks"), testing::Contains(testing::EndsWith("STOL-DAB")));
    EXPECT_THAT(ListCells(prices, "Cena detaliczna"), testing::Not(testing::Each("0,00")));
    EXPECT_LE(prices.width(), SmallScreen.width());
    Shot(prices, "sample_trade_price_list");
    const Printout printout = CatchPrintout([&] { Press(prices, Qt::Key_F9); });
    printout.Shot("sample_trade_price_list");
    EXPECT_TRUE(printout.Reads({"Cennik handlowy", "Dla magazynu: WYG", "STOL-DAB"}));
}

// The bookkeeper's settlements of the year's sales invoices, and of the purchase invoices, with their printout.
TEST_F(EveryWindow, TheBookkeeperSeesTheSettlements)
{
    StartAs("ewa", SamplePassword);
    QWidget& analysis = Open({"Analizy", "Rozliczeń z dostawcami i odbiorcami"}, "TAAnalizePayments");
    FlushTimers();
    EXPECT_THAT(ListCells(analysis, "Kontrahent"), testing::Contains("BIUROMAX"));
    EXPECT_EQ(TextOf(analysis, "CValut"), "PLN");
    EXPECT_LE(analysis.width(), SmallScreen.width());
    Shot(analysis, "sample_settlements");
    const Printout printout = CatchPrintout([&] { Press(analysis, Qt::Key_F9); });
    printout.Shot("sample_settlements");
    EXPECT_TRUE(printout.Reads({"Analiza rozliczeń", "Dla faktur: ", "Razem: "}));
    Choose(analysis, "EKind", "Zakup");
    FlushTimers();
    EXPECT_THAT(ListCells(analysis, "Numer/symbol"), testing::Contains("FV/2026/0612"));
    Shot(analysis, "sample_settlements_purchases");
}

// The salesperson's open orders: the chair in stock held for the hall's order, the rest still to find.
TEST_F(EveryWindow, TheSalespersonSeesTheStateOfHerOrders)
{
    StartAs("marta", SamplePassword);
    QWidget& analysis = Open({"Analizy", "Stanu zamówień odbiorców"}, "TAAnalizeReceivers");
    FlushTimers();
    Click(analysis, "BtnTickAll");
    FlushTimers();
    EXPECT_THAT(ListCells(analysis, "Zarezerwowano"), testing::Contains("1,000"));
    EXPECT_LE(analysis.width(), SmallScreen.width());
    Shot(analysis, "sample_customer_order_state");
    // "Pokaż" (F7) opens the lines of the focused line's order.
    ExpectDialog("TAOrderContain", [](QWidget& lines) { EXPECT_THAT(ListLines(lines), testing::SizeIs(2)); });
    FocusRow(analysis, "02-01-01-LAWKA");
    Press(analysis, Qt::Key_F7);
}

// The storekeeper's view of what the open customer orders lack, and of how his supplier orders stand.
TEST_F(EveryWindow, TheStorekeeperSeesTheFeasibilityAndHisSupplierOrders)
{
    StartAs("tomasz", SamplePassword);
    QWidget& feasibility = Open({"Analizy", "Wykonalności zamówień odbiorców"}, "TAAnalizeOrder");
    FlushTimers();
    EXPECT_FALSE(ListLines(feasibility).empty());
    EXPECT_LE(feasibility.width(), SmallScreen.width());
    Shot(feasibility, "sample_order_feasibility");
    const Printout printout = CatchPrintout([&] { Press(feasibility, Qt::Key_F9); });
    printout.Shot("sample_order_feasibility");
    EXPECT_TRUE(printout.Reads({"Lista wybranych zamówień", "Analiza wykonalności zamówień"}));

    QWidget& suppliers = Open({"Analizy", "Stanu zamówień do dostawców"}, "TAAnalizeSuppliers");
    FlushTimers();
    EXPECT_THAT(ListCells(suppliers, "Symbol", "VOrder"), testing::Contains("DREWNO"));
    Click(suppliers, "BtnTickAll");
    FlushTimers();
    EXPECT_THAT(ListCells(suppliers, "Indeks"), testing::Contains(testing::HasSubstr("BLAT-DAB")));
    EXPECT_THAT(ListCells(suppliers, "Przeznaczono"), testing::Contains("4,000 m2"));
    EXPECT_LE(suppliers.width(), SmallScreen.width());
    Shot(suppliers, "sample_supplier_order_state");
    ExpectDialog("TAExOrderContain", [](QWidget&) {});
    FocusRow(suppliers, "01-01-01-BLAT-DAB");
    Press(suppliers, Qt::Key_F7);
}

// The storekeeper follows a sold batch back to the week's materials and forward again, finds a product's batches, and
// prints the guide of a delivery from the document list.
TEST_F(EveryWindow, TheStorekeeperTracesTheBatchesOfASale)
{
    StartAs("tomasz", SamplePassword);
    const TId sale = SelectValue("select min(F.Id) from flow F join document Q on Q.Id=F.DocumentId"
                                 " join detail L on L.Id=F.DetailId join flow B on B.Id=L.FlowId"
                                 " where Q.DocType=3 and B.PartId<>0");
    ASSERT_NE(sale, 0);
    ExpectDialog("TAAnalizeComeFrom", [](QWidget& origin) {
        FlushTimers();
        EXPECT_EQ(ListCells(origin, "Dokument").size(), 2u);
        Click(origin, "BtnExpand");
        FlushTimers();
        EXPECT_GT(ListCells(origin, "Dokument").size(), 2u);
        Shot(origin, "sample_batch_origin");
        FocusRow(origin, "WZ/");
        ExpectDialog("TAAnalizeContented", [](QWidget& trace) {
            FlushTimers();
            EXPECT_FALSE(ListLines(trace).empty());
            Shot(trace, "sample_batch_trace");
            Press(trace, Qt::Key_Escape);
        });
        Press(origin, Qt::Key_F7);
        Press(origin, Qt::Key_Escape);
    });
    ExecuteAnalizeComeFrom({sale});

    QWidget& batches = Open({"Analizy", "Identyfikacji partii - pochodzenie i śledzenie"}, "TAAnalizePart");
    const QString product = SelectValue<QString>("select %s from part P %s order by P.Id limit 1", ItemCodeColumn(),
                                                 JoinItem("P.VocabularyId"));
    ChooseEntry(batches, "EItem", product);
    FlushTimers();
    EXPECT_FALSE(ListLines(batches).empty());
    Shot(batches, "sample_batch_search");

    QWidget& documents = Open({"Dokumenty", "Magazyny", "Klasyczne"}, "TAStockDocs");
    ChooseEntry(documents, "EStock", "WYG");
    FlushTimers();
    FocusRow(documents, "WZ/");
    const Printout guide = CatchPrintout([&] { Click(documents, "BtnGuide"); });
    guide.Shot("sample_stock_guide");
    EXPECT_TRUE(guide.Reads({"Przewodnik magazynowy WZ/", "Numer partii: T", "Źródło: PW/"}));
}

// The foreman follows a finished order's products from its hub: back to their materials and on to the customers.
TEST_F(EveryWindow, TheForemanTracesAnOrdersProductsFromItsHub)
{
    StartAs("piotr", SamplePassword);
    const TId order = SelectValue("select min(C.CommisionId) from documentcommision C join document Q on"
                                  " Q.Id=C.DocumentId where Q.DocType=16");
    ASSERT_NE(order, 0);
    ExpectDialog("TACommisionService", [](QWidget& hub) {
        ExpectDialog("TAAnalizeComeFrom", [](QWidget& origin) {
            FlushTimers();
            EXPECT_TRUE(ListCells(origin, "Dokument").front().starts_with("PW/"));
            EXPECT_GT(ListLines(origin).size(), 1u);
            Press(origin, Qt::Key_Escape);
        });
        Click(hub, "BtnComeFrom");
        ExpectDialog("TAAnalizeContented", [](QWidget& trace) {
            FlushTimers();
            EXPECT_EQ(ListCells(trace, "Gdzie jest").front(), GivenMark.toStdString());
            EXPECT_TRUE(std::ranges::count(ListCells(trace, "Gdzie jest"), "Odbiorca") > 0);
            Press(trace, Qt::Key_Escape);
        });
        Click(hub, "BtnContented");
        Press(hub, Qt::Key_Escape);
    });
    ExecuteCommisionService(order, true);
}
