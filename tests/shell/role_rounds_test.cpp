// Each user of the sample firm does the round of its role through the menu, and is never asked for another login:
// the rights gate would show its dialog, which no step announces.
#include "program_fixture.h"
#include "sample_firm.h"

#include "core/dates.h"
#include "core/sql/sql.h"
#include "data/dictionaries/warehouses.h"
#include "data/documents/stock.h"
#include "data/items/item_sql.h"
#include "data/stocktaking/stocktaking.h"
#include "support/ui/documents.h"
#include "support/ui/edits.h"
#include "support/ui/lists.h"
#include "support/ui/printout.h"

#include <gmock/gmock.h>

namespace {

using enum TDocType;
using WindowScript = std::function<void(QWidget&)>;

class RoleRound : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        SetClock(QDateTime({2026, 6, 15}, {9, 0}));
        CreateSampleFirm();
    }

    // A new document of the kind in the warehouse, filled in by the script and registered.
    void AddDocument(const QString& stock, TDocType kind, const QString& window, const WindowScript& fill)
    {
        QWidget& list = Open({"Dokumenty", "Magazyny", "Klasyczne"}, "TAStockDocs");
        ChooseEntry(list, "EStock", stock);
        ChooseEntry(list, "EDocType", DocInfoTable[kind].Symbol);
        FlushTimers();
        ExpectDialog(window, [&](QWidget& document) {
            fill(document);
            ExpectRegistration(kind);
            CatchPrintout([&] { Click(document, "BtnOk"); });
        });
        Click(list, "BtnAdd");
        list.close();
    }

    // A product of which the finished goods' warehouse can give the count, as its look-up shows it.
    static QString ProductInStock(TQuantity count)
    {
        const TId stock = FindStockByType(TStockType::WYG);
        for (const auto& [id, code] : SelectAll<TId, QString>("select D.Id,%s from vocabulary4 X %s order by 2",
                                                              ItemCodeColumn(), JoinItem("X.Id"))) {
            if (code.startsWith("02-") && GetAvailableCount(stock, id) >= count)
                return code;
        }
        throw std::runtime_error("No product in stock");
    }

    static qint64 Documents(TDocType kind)
    {
        return SelectValue("select count(*) from document where DocType=%d", kind);
    }
};

} // namespace

// The storekeeper takes in plywood, issues chairs to a customer, moves one to the shop, counts the shop's felt pads,
// finishes the stocktaking with the administrator's password and starts the next one; the salesperson invoices the
// chairs and finds the day's cash in her cash box.
TEST_F(RoleRound, TheStorekeeperReceivesIssuesMovesAndCountsAndTheSalespersonInvoices)
{
    StartAs("tomasz", SamplePassword);
    const qint64 receipts = Documents(PZ);
    AddDocument("SUR", PZ, "TADocPZ", [](QWidget& window) {
        ChooseEntry(window, "ESupplier", "DREWNEX");
        AddLine(window, "TAContentPZ", {{"EItem", "01-01-01-SKLEJKA"}, {"ECount", "10"}, {"EPrice", "89"}});
    });
    EXPECT_EQ(Documents(PZ), receipts + 1);

    const QString product = ProductInStock(3'000);
    const qint64 issues = Documents(WZ);
    AddDocument("WYG", WZ, "TADocWZ", [&](QWidget& window) {
        ChooseEntry(window, "EReceiver", "BIUROMAX");
        AddLine(window, "TAContentWZ", {{"EItem", product}, {"ECount", "2"}});
    });
    EXPECT_EQ(Documents(WZ), issues + 1);

    const qint64 transfers = Documents(MMMinus);
    AddDocument("WYG", MMMinus, "TADocMM", [&](QWidget& window) {
        ChooseEntry(window, "EDistStock", "BRA");
        AddLine(window, "TAOutcome", {{"EItem", product}, {"ECount", "1"}});
    });
    EXPECT_EQ(Documents(MMMinus), transfers + 1);

    QWidget& counting = Open({"Okresowe", "Inwentaryzacja", "Spis - wprowadzanie"}, "TARemanentDesign");
    Type(counting, "EStock", "HAN");
    FlushTimers();
    const qint64 entries = SelectValue("select count(*) from remanent");
    FocusRow(counting, "FILC");
    ExpectDialog("TARemanentEdit", [](QWidget& window) {
        AddLine(window, "TARemanentContent", {{"ECount", "1"}, {"EPrice", "3,5"}});
    });
    Click(counting, "BtnEdit");
    EXPECT_EQ(SelectValue("select count(*) from remanent"), entries + 1);
    counting.close();

    const TDay started = GetRemanentState();
    ASSERT_NE(started, 0);
    ExpectDialog("TARemanentAdmin", [](QWidget& admin) {
        Type(admin, "EPasswd", SamplePassword);
        Click(admin, "BtnOk");
    });
    Menu({"Okresowe", "Inwentaryzacja", "Zarządzanie (Rozpoczęcie/Zakończenie)"});
    EXPECT_EQ(GetRemanentState(), 0);
    EXPECT_EQ(SelectValue("select count(*) from remanent"), 0);
    ExpectDialog("TARemanentAdmin", [](QWidget& admin) { Click(admin, "BtnOk"); });
    Menu({"Okresowe", "Inwentaryzacja", "Zarządzanie (Rozpoczęcie/Zakończenie)"});
    EXPECT_EQ(GetRemanentState(), started);

    SwitchUser("marta", SamplePassword);
    const qint64 invoices = SelectValue("select count(*) from invoice");
    QWidget& list = Open({"Dokumenty", "Faktury sprzedaży", "Krajowe"}, "TAInvoiceLocalDocs");
    ExpectDialog("TAInvoiceLocal", [](QWidget& window) {
        ChooseEntry(window, "EEmployer", "LIS");
        ChooseEntry(window, "ESeller", "PLN");
        ChooseEntry(window, "ECode", "M");
        ChooseEntry(window, "EBayer", "BIUROMAX");
        SelectRows(window, {QString::fromStdString(ListCells(window, "Nazwa", "EList").at(0))}, "EList");
        ExpectLine("TAInvoiceEdit", {{"EPrice", "940"}});
        Press(window, Qt::Key_Space);
        EXPECT_TRUE(IsEnabled(window, "BtnOk"));
        ExpectMessage("Zarejestrować ?", MsgButton::Yes);
        CatchPrintout([&] { Click(window, "BtnOk"); });
    });
    Click(list, "BtnAdd");
    EXPECT_EQ(SelectValue("select count(*) from invoice"), invoices + 1);

    // The retail box of the contractors, which the receipts' buyer picker ticks, finds the passer-by.
    QWidget& contractors = Open({"Kartoteki", "Kontrahenci"}, "TAAgents");
    Click(contractors, "BtnRetail");
    FlushTimers();
    EXPECT_EQ(ListCells(contractors, "Nazwa"), Lines{"Klient detaliczny"});

    // Her cash box: the refund of the receipt's correction went out of it, and its reports are hers to write.
    QWidget& transactions = Open({"Dokumenty", "Transakcje kas / banków"}, "TAPaymentDocs");
    ChooseEntry(transactions, "ESource", "KASA");
    FlushTimers();
    EXPECT_THAT(ListCells(transactions, "Uwagi"), testing::Contains(testing::StartsWith("zwrot do korekty PAK/")));
    QWidget& reports = Open({"Dokumenty", "Raporty kasowe"}, "TACashBoxReports");
    FlushTimers();
    EXPECT_FALSE(ListLines(reports).empty());
}

// The foreman moves the due date of an open production order and notes why.
TEST_F(RoleRound, TheForemanEditsAProductionOrder)
{
    StartAs("piotr", SamplePassword);
    QWidget& orders = Open({"Kartoteki", "Zlecenia"}, "TACommisions");
    FocusRow(orders, "2600013");
    ExpectDialog("TACommisionEdit", [](QWidget& editor) {
        Type(editor, "EEndDate", "2026-07-01");
        Type(editor, "EExInfo", "Blaty po olejowaniu");
        Click(editor, "BtnOk");
    });
    Press(orders, Qt::Key_Space);
    EXPECT_EQ(SelectValue<QString>("select Info from commision where Number=2600013"), "Blaty po olejowaniu");
    EXPECT_EQ(SelectValue("select EndDate from commision where Number=2600013"), ToDay(2026, 7, 1));

    // The hub of the order that his men worked on reaches the work booked on it.
    const auto worked = SelectValue("select min(Number) from commision join operationout on CommisionId=commision.Id");
    FocusRow(orders, QString::number(worked));
    ExpectDialog("TACommisionService", [](QWidget& hub) {
        ExpectDialog("TALabourTool", [](QWidget& labour) {
            FlushTimers();
            EXPECT_FALSE(ListLines(labour).empty());
        });
        Click(hub, "BtnLabour");
    });
    Click(orders, "BtnService");
}

// The bookkeeper reads both VAT registers.
TEST_F(RoleRound, TheBookkeeperOpensTheVatRegisters)
{
    StartAs("ewa", SamplePassword);
    for (const auto& [item, window] :
         {std::pair{"Rejestr VAT sprzedaży", "TARejestrVAT"}, std::pair{"Rejestr VAT zakupu", "TARejestrExVAT"}}) {
        SCOPED_TRACE(item);
        ExpectDialog(window, [](QWidget& registers) {
            FlushTimers();
            EXPECT_FALSE(ListLines(registers).empty());
            Press(registers, Qt::Key_Escape);
        });
        Menu({"Raporty", "Rejestry VAT", item});
    }
}
