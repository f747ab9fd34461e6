#include "core/code_page.h"
#include "core/dates.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/dictionaries/currencies.h"
#include "data/finance/account_plan.h"
#include "data/finance/account_schemes.h"
#include "finance/exports/block_export_window.h"
#include "support/master_data.h"
#include "support/production.h"
#include "support/ui/dialog_script.h"
#include "support/ui/file_choice.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"

#include <QDir>
#include <QTemporaryDir>

using testing::ElementsAre;

namespace {

const TDay March10 = ToDay(2025, 3, 10);

class BlockExport : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        SetSystemDate(March10);
        // The walk-through's schemes for a purchase without parameters.
        const TId account301 = Final("301", TAccountKind::Fixed);
        const TId account202 = OrThrow(InsertAccount({.Code = "202", .Name = "Dostawcy"}));
        const TId accountK = OrThrow(InsertAccount(
            {.Parent = account202, .Kind = int(TAccountKind::Contractor), .Code = "K", .Name = "Krajowi"}));
        const TId account402 = Final("402", TAccountKind::Fixed);
        const TId account221 = Final("221", TAccountKind::Fixed);
        AddScheme(TValueKind::Gross, GrossSchemeParam, 0, accountK);
        AddScheme(TValueKind::Net, int(TSchemeCategory::RawMaterials), account301, 0);
        AddScheme(TValueKind::Net, int(TSchemeCategory::Other), account402, 0);
        AddScheme(TValueKind::Vat, VatSchemeParam, account221, 0);

        m_steel = AddAgent("STAL", "Huta \"Stal\" S.A.");
        Execute("update agent set Adress='40-001\r\nKatowice\r\nul. Hutnicza 1' where Id=%d", m_steel);
        m_invoice = Insert("insert into exinvoice (AgentId,Code,RegDate,VatDate,IncDate,PayDate,ValutId,Reprice,"
                           "Brutto,Info) values (%d,'F/17/25',%d,%d,%d,%d,%d,1000000,16266200,'')",
                           m_steel, March10, March10, March10, March10 + 14, GetBaseValutId());
        const TId code = Insert("insert into exinvoicecode (Code,Info) values ('ZK','Zakupy krajowe')");
        Execute("insert into exinvoicecontent (ExInvoiceId,CodeId,VatId,Netto,PayVat,BackVat,Kind,Info) values"
                " (%0:d,%1:d,%2:d,12345600,2839500,2839500,0,'Blacha'),(%0:d,%1:d,%3:d,1001000,80100,40100,5,'Paliwo')",
                m_invoice, code, VatId("23%"), VatId("8%"));

        m_stock = StockOf(TStockType::HAN);
        m_receipt = AddDocument(TDocType::PZ, 0);
        m_held = AddDocument(TDocType::RW, 5);
        for (const TDocType hidden : {TDocType::ZU, TDocType::RU, TDocType::BO})
            AddDocument(hidden, 0);
    }

    static TId Final(const QString& code, TAccountKind kind)
    {
        return OrThrow(InsertAccount({.Kind = int(kind), .Code = code, .Name = code}));
    }

    static void AddScheme(TValueKind what, int paramA, TId debit, TId credit)
    {
        OrThrow(InsertAccountScheme({.Kind = TSchemeKind::Purchase,
                                     .Params = {.ParamA = paramA},
                                     .What = what,
                                     .Account1Id = debit,
                                     .Account2Id = credit}));
    }

    TId AddDocument(TDocType type, TId book, TId stockId = 0) const
    {
        return Insert("insert into document (StockId,DocType,Number,RegDate,DocDate,BookContentId,Info)"
                      " values (%d,%d,7,%d,%d,%d,'')",
                      stockId == 0 ? m_stock : stockId, type, March10, March10, book);
    }

    static TId BookOf(const char* table, TId id)
    {
        return SelectValue("select BookContentId from %s where Id=%d", Sql::Trusted(table), id);
    }

    // Opens the export on March, acts in it and closes it.
    static void InMarch(const std::function<void(QWidget&)>& act)
    {
        ExpectDialog("TAInvoiceSym", [&](QWidget& window) {
            Type(window, "EFrDate", "2025-03-01");
            Type(window, "EToDate", "2025-03-31");
            EXPECT_FALSE(IsEnabled(window, "BtnOk")) << "until the list is read again";
            FlushTimers();
            act(window);
        });
        ExecuteInvoiceSym();
    }

    QTemporaryDir m_folder;
    TId m_steel = 0;
    TId m_invoice = 0;
    TId m_stock = 0;
    TId m_receipt = 0;
    TId m_held = 0;
};

} // namespace

TEST_F(BlockExport, ThePurchaseOfTheWalkThroughIsExportedAndMarked)
{
    const QString path = m_folder.filePath("marzec.txt");
    InMarch([&](QWidget& window) {
        const Lines lines = ListLines(window);
        // ZU, RU and BO are never offered; a document that the ledger holds is not ticked.
        EXPECT_THAT(lines, ElementsAre("[x] Zakup |  |  |  |  |  | ", "  [x] Faktura |  |  |  |  |  | ",
                                       "    [x] F/17/25 | 2025-03-10 | 2025-03-10 | 1 626,6200 |  |  | STAL",
                                       "[-] Magazyn HAN |  |  |  |  |  | ", "  [x] PZ |  |  |  |  |  | ",
                                       "    [x] PZ/00007/HAN | 2025-03-10 | 2025-03-10 |  |  |  | ",
                                       "  [ ] RW |  |  |  |  |  | ",
                                       "    [ ] RW/00007/HAN | 2025-03-10 | 2025-03-10 |  |  |  | "));
        Shot(window, "block_export");
        ExpectFileChoice(path);
        ExpectMessage("Plik eksportowy został zapisany");
        Click(window, "BtnOk");
        FlushTimers();
        EXPECT_THAT(ListLines(window), testing::Contains(testing::StartsWith("    [ ] F/17/25")));
        EXPECT_FALSE(RowStyle(window, "F/17/25").Icon.isNull());
    });

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("INFO{\r\n  Nazwa programu =Varnel\r\n"));
    EXPECT_TRUE(bytes.endsWith("  Transakcja{\r\n    IdDlaRozliczen =-1\r\n    termin =2025-03-24\r\n  }\r\n}\r\n"));
    const QString text = FromCp1250(bytes);
    for (const char* line : {"  kod =1:F/17/25", "  typ_dk =FVZ", "  okres =032025", "  netto =-1334.6600",
                             "  vat =-291.9600", "  kwota =-1626.6200", "  kurs =1.000000", "  khmiasto =Katowice",
                             "    stawka =23.0\r\n    brutto =1518.5100", "    stawka =8.0\r\n    brutto =108.1100",
                             "  kodOdKH =Huta \"Stal\" S.A.", "    rejon =wielkopolskie", "    kod =Dział"})
        EXPECT_TRUE(text.contains(QString(line) + "\r\n")) << line;
    QStringList postings;
    for (const QString& block : text.split("  Zapis{\r\n").mid(1))
        postings << block.section("\r\n", 0, 0).trimmed().mid(8) + ' ' +
                        block.section("konto =", 1).section("\r\n", 0, 0) + ' ' +
                        block.section("    kwota =", 1).section("\r\n", 0, 0) + ' ' +
                        block.section("Pozycja =", 1).section("\r\n", 0, 0);
    EXPECT_EQ(postings,
              QStringList({"WN 301 1234.5600 0", "MA 202-K 1626.6200 0", "WN 402 100.1000 0", "WN 221 291.9600 0"}));
    EXPECT_EQ(text.count("Kontrahent{"), 2) << "the firm's block and the supplier's";
    EXPECT_EQ(text.count("StawkaVAT{"), 2);
    EXPECT_FALSE(text.contains("Magazyn{")) << "the PZ has no scheme and so no block";

    EXPECT_EQ(BookOf("exinvoice", m_invoice), -1);
    EXPECT_EQ(BookOf("document", m_receipt), -1) << "ticked, so marked, though it has no block";
    EXPECT_EQ(BookOf("document", m_held), 5) << "the ledger keeps its link";
}

// The warehouses follow their codes, whatever the order of their ids and of their documents; within one, the documents
// go by their type and then as they were written.
TEST_F(BlockExport, ListsTheWarehousesInTheOrderOfTheirCodes)
{
    const TId wyg = StockOf(TStockType::WYG), sur = StockOf(TStockType::SUR);
    AddDocument(TDocType::PZ, 0, wyg);
    AddDocument(TDocType::RW, 0, sur);
    AddDocument(TDocType::PZ, 0, sur);
    InMarch([&](QWidget& window) {
        Lines warehouses;
        for (const std::string& line : ListLines(window)) {
            if (!line.starts_with("    "))
                warehouses.push_back(line.substr(0, line.find(" | ")));
        }
        EXPECT_THAT(warehouses, ElementsAre("[x] Zakup", "  [x] Faktura", "[-] Magazyn HAN", "  [x] PZ", "  [ ] RW",
                                            "[x] Magazyn SUR", "  [x] PZ", "  [x] RW", "[x] Magazyn WYG", "  [x] PZ"));
    });
}

// Each kind of warehouse document shows what it is linked to: its basis, what it refers to and its contractor.
TEST_F(BlockExport, ShowsWhatEachDocumentIsLinkedTo)
{
    const auto link = [](const char* table, const char* column, TId document, TId target) {
        Execute("insert into %s set DocumentId=%d, %s=%d", Sql::Trusted(table), document, Sql::Trusted(column), target);
    };
    Execute("insert into documentextention set DocumentId=%d, Extention='WZ 5/25'", m_receipt);
    link("documentagent", "AgentId", m_receipt, m_steel);
    link("documentexinvoice", "InvoiceId", m_receipt, m_invoice);
    const TId issue = AddDocument(TDocType::WZ, 0);
    link("documentorder", "OrderId", issue, Insert("insert into ordercard set Number=250003, Code='AB', AgentCode=''"));
    link("documentinvoice", "InvoiceId", issue,
         Insert("insert into invoice set InvoiceType=%d, Number=4, Code='', RegDate=%d", TInvoiceType::FV, March10));
    link("documentagent", "AgentId", issue, AddAgent("K1"));
    const TId output = AddDocument(TDocType::PW, 0);
    link("documentcommision", "CommisionId", output,
         Insert("insert into commision set Number=12, Code='A', CommCodeId=%d", CommCodeOf(TCommType::Product)));
    link("documentemployer", "EmployerId", output, AddEmployee("KOW"));
    Execute("insert into documentextention set DocumentId=%d, Extention='ZL 3'", output);
    link("documentstock", "StockId", AddDocument(TDocType::MMMinus, 0), StockOf(TStockType::NAR));
    const TId correction = AddDocument(TDocType::PZ, 0);
    Execute("update document set Corect=1, Number=8 where Id=%d", correction);
    link("documentreference", "ReferenceId", correction, m_receipt);
    link("documentagent", "AgentId", correction, m_steel);

    InMarch([&](QWidget& window) {
        const Lines lines = ListLines(window);
        for (const char* expected :
             {"PZ/00007/HAN | 2025-03-10 | 2025-03-10 |  | F/17/25    2025-03-10 | WZ 5/25 | STAL",
              "KOR/00008/HAN | 2025-03-10 | 2025-03-10 |  |  | PZ/00007/HAN | ",
              "WZ/00007/HAN | 2025-03-10 | 2025-03-10 |  | 250003-AB | FV/00004/2025 | K1",
              "PW/00007/HAN | 2025-03-10 | 2025-03-10 |  | ZP-0000012-A | ZL 3 | KOW",
              "MM-/00007/HAN | 2025-03-10 | 2025-03-10 |  |  | NAR | "})
            EXPECT_THAT(lines, testing::Contains(testing::EndsWith(expected))) << expected;
    });
}

TEST_F(BlockExport, NothingIsMarkedWhenTheFileIsNotWritten)
{
    InMarch([&](QWidget& window) {
        ExpectDialog("QFileDialog", [](QWidget& dialog) { static_cast<QDialog&>(dialog).reject(); });
        Click(window, "BtnOk");
        FlushTimers();
        ExpectFileChoice(m_folder.filePath("brak/marzec.txt"));
        ExpectMessage("marzec.txt");
        Click(window, "BtnOk");
        FlushTimers();
    });
    EXPECT_EQ(BookOf("exinvoice", m_invoice), 0);
    EXPECT_EQ(BookOf("document", m_receipt), 0);
    EXPECT_TRUE(QDir(m_folder.path()).isEmpty());
}

// An error of the server while the documents are read stops the export: no file, nothing marked, the list stays.
TEST_F(BlockExport, AServerErrorWhileReadingStopsTheWholeExport)
{
    for (const char* lines : {"flow", "exinvoicecontent"}) {
        SCOPED_TRACE(lines);
        InMarch([&](QWidget& window) {
            Execute("rename table %s to gone", Sql::Trusted(lines));
            // Read before the file is asked for.
            ExpectMessage("Błąd wewnętrzny 1146");
            Click(window, "BtnOk");
            Execute("rename table gone to %s", Sql::Trusted(lines));
            FlushTimers();
            EXPECT_FALSE(ListLines(window).empty());
        });
        EXPECT_EQ(BookOf("exinvoice", m_invoice), 0);
        EXPECT_EQ(BookOf("document", m_receipt), 0);
        EXPECT_TRUE(QDir(m_folder.path()).isEmpty());
    }
}

// A click on a title sorts each level apart: the documents of a group by that column, and the groups, whatever the
// column, by their captions.
TEST_F(BlockExport, SortsTheGroupsByTheirCaptionsWhateverTheColumn)
{
    const auto sale = [](TInvoiceType type, TMoney gross) {
        const TId id = Insert("insert into invoice set InvoiceType=%d, Number=1, Code='', RegDate=%d, DocDate=%1:d",
                              type, March10);
        Execute("insert into invoicecontent set InvoiceId=%d, Brutto=%d", id, gross);
    };
    sale(TInvoiceType::FZ, 500000);
    sale(TInvoiceType::FV, 300000);
    sale(TInvoiceType::FV, 100000);
    AddDocument(TDocType::PZ, 0, StockOf(TStockType::SUR));
    InMarch([&](QWidget& window) {
        ClickTitle(window, "Wartość");
        Lines groups;
        Lines sales;
        for (const std::string& line : ListLines(window)) {
            const std::string cell = line.substr(0, line.find(" | "));
            if (!line.starts_with("    "))
                groups.push_back(cell);
            else if (cell.find("FV/") != std::string::npos)
                sales.push_back(QString::fromStdString(line).section(" | ", 3, 3).toStdString());
        }
        EXPECT_THAT(groups, ElementsAre("[-] Magazyn HAN", "  [x] PZ", "  [ ] RW", "[x] Magazyn SUR", "  [x] PZ",
                                        "[x] Sprzedaż", "  [x] Faktury Krajowe", "  [x] Faktury Zaliczkowe",
                                        "[x] Zakup", "  [x] Faktura"));
        EXPECT_THAT(sales, ElementsAre("10,0000", "30,0000"));
    });
}
