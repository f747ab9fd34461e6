#include "core/code_page.h"
#include "core/dates.h"
#include "core/sql/sql.h"
#include "data/admin/firm_settings.h"
#include "data/admin/state.h"
#include "entries/menu.h"
#include "finance/bindings.h"
#include "support/master_data.h"
#include "support/ui/file_choice.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"

#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>

using testing::ElementsAre;

namespace {

TDay March(int day)
{
    return ToDay(2025, 3, day);
}

struct TestLine {
    TQuantity Count;
    TMoney Price;
    TPercent Discount = 0;
};

class SectionedExportWindow : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindFinanceEntries();
        SetSystemDate(March(10));
        SetStaticValue(TStaticKey::City, "90-950, Łódź");
        m_buyer = AddAgent({.Receiver = true,
                            .Code = "DAB",
                            .Name = "Zakład \"Dąb\"",
                            .NIP = "111-222-33-44",
                            .Adress = "90-001\rŁódź\rul. Leśna 1\rlok. 2"});
    }

    TId AddSale(TInvoiceType type, qint64 number, TDay day, const std::vector<TestLine>& lines, TId settledBy = 0,
                TId correctedId = 0) const
    {
        const TId id = Insert("insert into invoice (InvoiceType,CorectedId,PrevInvoiceId,Number,Code,RegDate,DocDate,"
                              "VatDate,AgentId,Info) values (%0:d,%1:d,%2:d,%3:d,'',%4:d,%4:d,%4:d,%5:d,'')",
                              type, correctedId, settledBy, number, day, correctedId != 0 ? 0 : m_buyer);
        for (const TestLine& line : lines)
            Insert("insert into invoicecontent (InvoiceId,VatId,Count,Price,Discount) values (%d,%d,%d,%d,%d)", id,
                   VatId("23%"), line.Count, line.Price, line.Discount);
        return id;
    }

    TId m_buyer = 0;
};

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// March's invoices: a sale, a prepayment and its correction, and the final invoice that settles both; the pro forma
// attached to the final invoice neither goes out nor lowers it. The final invoice of 100,00 less the prepaid 40,00 and
// its correction of -10,00 comes to 70,00 net and 16,10 VAT.
TEST_F(SectionedExportWindow, WritesTheMonthsInvoicesAndShowsWhatWentOut)
{
    const TId final = AddSale(TInvoiceType::FV, 2, March(8), {{1000, 1000000}});
    AddSale(TInvoiceType::FV, 1, March(5), {{2000, 123456, 100}});
    const TId prepaid = AddSale(TInvoiceType::FZ, 1, March(6), {{1000, 400000}}, final);
    AddSale(TInvoiceType::FZ, 1, March(7), {{-1000, 100000}}, 0, prepaid);
    AddSale(TInvoiceType::FP, 1, March(7), {{1000, 9990000}}, final);
    AddSale(TInvoiceType::FV, 3, ToDay(2025, 4, 1), {{1000, 10000}});

    QTemporaryDir folder;
    const QString path = folder.filePath("marzec.epp");
    ExpectDialog("TAInvoiceEDI", [&](QWidget& window) {
        EXPECT_EQ(TextOf(window, "EFrDate"), "2025-02-01");
        EXPECT_EQ(TextOf(window, "EToDate"), "2025-03-01");
        ExpectMessage("Brak faktur w podanym okresie");
        Click(window, "BtnOk");

        Type(window, "EFrDate", "2025-03-01");
        Type(window, "EToDate", "2025-03-31");
        Type(window, "EExtUser", "Ewa");
        ExpectFileChoice(path);
        ExpectMessage("Plik eksportowy został zapisany");
        Click(window, "BtnOk");
        EXPECT_THAT(ListCells(window, "Numer"),
                    ElementsAre("FV/00002/2025", "FV/00001/2025", "FZ/00001/2025", "KOR FZK/00001/2025"));
        EXPECT_THAT(ListCells(window, "Rodzaj"),
                    ElementsAre("faktura końcowa", "sprzedaż Surowce", "zaliczka", "korekta zaliczki"));
        EXPECT_THAT(ListCells(window, "Netto"), ElementsAre("70,00", "22,22", "40,00", "-10,00"));
        Shot(window, "sectioned_export");
    });
    MenuOpeners[TMenuItem::InvoiceEDI]();

    const QByteArray file = Read(path);
    EXPECT_EQ(QApplication::clipboard()->text(), path);
    EXPECT_TRUE(file.startsWith("[INFO]\r\n\"1.05.1\",0,1250,\"Varnel\",")) << file.left(60).toStdString();
    EXPECT_TRUE(file.endsWith("\r\n[NAGLOWEK]\r\n\"CECHYKONTRAHENTOW\"\r\n\r\n[ZAWARTOSC]\r\n"));
    EXPECT_FALSE(file.contains("\n\n")) << "a line ended without CR";
    const QString text = FromCp1250(file);
    EXPECT_EQ(text.count("[NAGLOWEK]"), 4 + 3);
    EXPECT_TRUE(text.contains(",\"faktura końcowa\",,")) << text.toStdString();
    EXPECT_TRUE(text.contains(",1,1,,70.0000,16.1000,86.1000,")) << text.toStdString();
    EXPECT_TRUE(text.contains("\"23\",23.0,70.0000,16.1000,86.1000,100.0000,23.0000,123.0000,"
                              "30.0000,6.9000,36.9000,30.0000,6.9000,36.9000\r\n"));
    EXPECT_FALSE(text.contains("999.0000"));
    EXPECT_TRUE(text.contains("\r\n2,\"DAB\",\"Zakład 'Dąb'\",\"Zakład 'Dąb'\",\"Łódź\",\"90-001\","
                              "\"ul. Leśna 1 lok. 2\",\"111-222-33-44\",,,,,,,,,,,,,,,,,,,,,,,\r\n"));
    EXPECT_EQ(text.count("\r\n2,\"DAB\""), 1);
}

// The same period is written again whenever it is wanted, so the file chosen a month before is replaced without a
// question.
TEST_F(SectionedExportWindow, ReplacesAnExistingFileWithoutAsking)
{
    AddSale(TInvoiceType::FV, 1, March(5), {{1000, 1000000}});
    QTemporaryDir folder;
    const QString path = folder.filePath("marzec.epp");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("poprzedni eksport");
    }
    ExpectDialog("TAInvoiceEDI", [&](QWidget& window) {
        Type(window, "EFrDate", "2025-03-01");
        Type(window, "EToDate", "2025-03-31");
        ExpectFileChoice(path);
        ExpectMessage("Plik eksportowy został zapisany");
        Click(window, "BtnOk");
    });
    MenuOpeners[TMenuItem::InvoiceEDI]();

    EXPECT_TRUE(Read(path).startsWith("[INFO]\r\n")) << Read(path).left(40).toStdString();
}
