// A firm's work from an empty database to the next year, through the main window.
#include "program_fixture.h"

#include "core/dates.h"
#include "data/admin/state.h"
#include "data/dictionaries/firm_accounts.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "support/ui/documents.h"
#include "support/ui/edits.h"
#include "support/ui/file_choice.h"
#include "support/ui/printout.h"

namespace {

using Script = std::function<void(QWidget&)>;
using enum TDocType;

const QString Board = "01-01-01-DESKA";
const QString Table = "02-02-02-STOL";

class WholeRoad : public ProgramTest {
protected:
    // Presses Insert in a list, and saves the editor that comes up.
    static void AddRecord(QWidget& list, const QString& editor, const Typing& typing, const Script& more = {})
    {
        ExpectDialog(editor, [=](QWidget& dialog) {
            for (const auto& [edit, text] : typing)
                Type(dialog, edit, text);
            if (more)
                more(dialog);
            Click(dialog, "BtnOk");
        });
        Press(list, Qt::Key_Insert);
    }

    void AddItem(const QString& kind, const QString& group, const QString& code, const QString& price)
    {
        QWidget& catalogue = Open({"Słowniki", "Indeksy"}, "TAIndexes");
        QString parent = kind;
        for (const QString level : {"A", "B", "C"}) {
            FocusRow(catalogue, parent, "VTree");
            AddRecord(catalogue, "TAIndexGroupEdit", {}, [&](QWidget& dialog) {
                TypeText(dialog, group);
                Type(dialog, "EName", code + level);
            });
            parent = group + ": " + code + level;
        }
        FocusRow(catalogue, parent, "VTree");
        ExpectDialog("TAIndexEdit", [&](QWidget& card) {
            TypeText(card, code);
            Type(card, "EName", code);
            ChooseEntry(card, "EUnit", "szt");
            Type(card, "EPrice", price);
            Click(card, "BtnOk");
        });
        Click(catalogue, "BtnAdd");
        catalogue.close();
    }

    // Registers the document that the script fills in; its printout must show the text.
    static void Register(QWidget& window, TDocType series, const QString& printed)
    {
        ExpectRegistration(series);
        EXPECT_TRUE(CatchPrintout([&] { Click(window, "BtnOk"); }).Reads({printed}));
    }

    QWidget& Documents(const QString& stock, const QString& kind)
    {
        QWidget& list = Open({"Dokumenty", "Magazyny", "Klasyczne"}, "TAStockDocs");
        ChooseEntry(list, "EStock", stock);
        ChooseEntry(list, "EDocType", kind);
        FlushTimers();
        return list;
    }

    void AddDocument(const QString& stock, TDocType kind, const QString& window, const QString& sum, const Script& fill)
    {
        QWidget& list = Documents(stock, DocInfoTable[kind].Symbol);
        ExpectDialog(window, [&](QWidget& document) {
            fill(document);
            Register(document, kind, "Razem: " + sum);
        });
        Click(list, "BtnAdd");
    }

    static void RegisterInvoice(QWidget& window, const QString& printed)
    {
        ExpectMessage("Zarejestrować ?", MsgButton::Yes);
        ExpectDialog("TAChangeDocNumber", [](QWidget& dialog) { Click(dialog, "BtnOk"); });
        EXPECT_TRUE(CatchPrintout([&] { Click(window, "BtnOk"); }).Reads({printed}));
    }

    static void ExpectDateChange(const QString& days)
    {
        ExpectDialog("TAChangeDate", [=](QWidget& dialog) {
            Type(dialog, "EDay", days);
            Type(dialog, "EPasswd", "tajne1");
            Click(dialog, "BtnOk");
        });
    }

    // A new database, and the working date moved to today.
    void StartAnEmptyFirm()
    {
        SetClock(QDateTime({2026, 1, 2}, {9, 0}));
        ExpectDialog("TADatabaseCreator", [](QWidget& dialog) {
            Type(dialog, "EPasswd", "tajne1");
            Type(dialog, "EPasswdRep", "tajne1");
            Click(dialog, "BtnOk");
        });
        ExpectDateChange("2");
        Start();
        SwitchUser("Administrator", "tajne1");
    }

    // Two contractors, a raw material, a product and its card.
    void AddMasterData()
    {
        QWidget& contractors = Open({"Kartoteki", "Kontrahenci"}, "TAAgents");
        AddRecord(contractors, "TAAgentEdit", {{"ECode", "tartak"}, {"EName", "Tartak"}, {"ENIP", "7810000014"}},
                  [](QWidget& card) {
                      if (!IsChecked(card, "BtnS"))
                          Click(card, "BtnS");
                  });
        AddRecord(contractors, "TAAgentEdit", {{"ECode", "salon"}, {"EName", "Salon meblowy"}, {"ENIP", "8940000013"}});
        AddItem("Surowce", "01", "DESKA", "12");
        AddItem("Wyroby gotowe", "02", "STOL", "60");

        QWidget& library = Open({"Kartoteki", "Biblioteka kart technologicznych"}, "TALimits");
        Click(library, "EOnlyCards");
        FlushTimers();
        FocusRow(library, Table);
        ExpectDialog("TALimitContain", [](QWidget& card) {
            ExpectLine("TALimitEdit", {{"EItem", Board}, {"ECount", "4"}, {"EWeight", "1"}});
            ExpectDialog("TALimitEdit", [](QWidget& line) { Click(line, "BtnCancel"); });
            Click(card, "BtnAdd");
        });
        Press(library, Qt::Key_Space);
    }

    // The board is bought, made into tables under an order, and six tables leave.
    void MakeAndSellTheProduct()
    {
        AddDocument("SUR", PZ, "TADocPZ", "625,0000", [](QWidget& window) {
            ChooseEntry(window, "ESupplier", "TARTAK");
            AddLine(window, "TAContentPZ", {{"EItem", Board}, {"ECount", "50"}, {"EPrice", "12,5"}});
        });
        AddRecord(Open({"Słowniki", "Symbolika zleceń"}, "TACommCodes"), "TACommCodeEdit",
                  {{"ECode", "zp"}, {"EInfo", "Produkcja"}});
        AddRecord(Open({"Kartoteki", "Zlecenia"}, "TACommisions"), "TACommisionEdit",
                  {{"EKey", "ZP"}, {"EInfo", "a"}, {"EIndex", Table}, {"ECount", "10"}});
        AddDocument("SUR", RW, "TADocRW", "500,0000", [](QWidget& window) {
            Type(window, "ECommision", "ZP");
            Click(window, "BtnAuto");
        });
        AddDocument("WYG", PW, "TADocPPW", "500,0000", [](QWidget& window) {
            Type(window, "ECommision", "ZP");
            ExpectLine("TAContentPPW", {{"EPrice", "50"}});
            Click(window, "BtnAdd");
        });
        AddDocument("WYG", WZ, "TADocWZ", "300,0000", [](QWidget& window) {
            ChooseEntry(window, "EReceiver", "SALON");
            AddLine(window, "TAContentWZ", {{"EItem", Table}, {"ECount", "6"}});
        });
    }

    // The tables are invoiced, and one comes back on a correction of both the issue and the invoice.
    void InvoiceAndCorrect()
    {
        AddEmployee("NOWAK", TEmployerKind::Sales);
        OrThrow(InsertFirmAccount({.Code = "BANK", .Account = "1234", .Name = "Bank"}));
        QWidget& invoices = Open({"Dokumenty", "Faktury sprzedaży", "Krajowe"}, "TAInvoiceLocalDocs");
        ExpectDialog("TAInvoiceLocal", [](QWidget& window) {
            ChooseEntry(window, "EEmployer", "NOWAK");
            ChooseEntry(window, "ESeller", "BANK");
            ChooseMode(window, "ECode", "&Opis");
            Type(window, "ECodeX", "A");
            ChooseEntry(window, "EBayer", "SALON");
            SelectRows(window, {"STOL"}, "EList");
            ExpectLine("TAInvoiceEdit", {{"EPrice", "100"}});
            Press(window, Qt::Key_Space);
            RegisterInvoice(window, "Ogółem do zapłaty: 738,00 PLN");
        });
        Click(invoices, "BtnAdd");

        ExpectDialog("TADocWZQ", [](QWidget& window) {
            TakeLine(window, Table, "TAContentWZZQ", {{"ECount", "-1"}});
            Register(window, CorrectionDocType, "-50,0000");
        });
        Click(Documents("WYG", "WZ"), "BtnCorrect");
        ExpectDialog("TAInvoiceLocalQ",
                     [](QWidget& window) { RegisterInvoice(window, "Ogółem do zwrotu: 123,00 PLN"); });
        Press(invoices, Qt::CTRL | Qt::Key_Insert);
    }

    // A backup, an issue after it, and the restore that undoes the issue.
    void RestoreABackup()
    {
        const QTemporaryDir folder;
        ExpectFileChoice(folder.filePath("kopia.zap"));
        Menu({"System", "Backup (kopia)", "Zapisz"});
        AddDocument("WYG", WZ, "TADocWZ", "50,0000", [](QWidget& window) {
            ChooseEntry(window, "EReceiver", "SALON");
            AddLine(window, "TAContentWZ", {{"EItem", Table}, {"ECount", "1"}});
        });
        ExpectFileChoice(folder.filePath("kopia.zap"));
        ExpectLogin("Administrator", "tajne1");
        Menu({"System", "Backup (kopia)", "Odtwórz"});
    }

    // The opening balance of the next year holds the stock.
    void OpenTheNextYear()
    {
        SetClock(QDateTime({2027, 1, 1}, {9, 0}));
        ExpectDateChange("364");
        Menu({"Okresowe", "Bilans otwarcia"});
        EXPECT_EQ(GetSystemDate(), ToDay(2027, 1, 1));
        EXPECT_EQ(Rows("select sum(F.Count),F.Price from flow F join document D on D.Id=F.DocumentId"
                       " where D.DocType=%d group by F.Price order by F.Price",
                       BO),
                  (QStringList{"10000|125000", "5000|500000"}));
        ExpectLedgerInvariants();
    }
};

} // namespace

TEST_F(WholeRoad, FromAnEmptyDatabaseToTheNextYear)
{
    StartAnEmptyFirm();
    AddMasterData();
    MakeAndSellTheProduct();
    InvoiceAndCorrect();
    RestoreABackup();
    OpenTheNextYear();
}
