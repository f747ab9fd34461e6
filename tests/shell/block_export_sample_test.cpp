// The bookkeeper exports a month of the sample firm for the accounting program.
#include "program_fixture.h"
#include "sample_firm.h"

#include "core/code_page.h"
#include "core/dates.h"
#include "core/sql/sql.h"
#include "support/ui/dialog_script.h"
#include "support/ui/file_choice.h"
#include "support/ui/lists.h"

#include <QTemporaryDir>

TEST_F(ProgramTest, TheBookkeeperExportsAMonthOfTheSampleFirm)
{
    SetClock(QDateTime({2026, 6, 15}, {9, 0}));
    CreateSampleFirm();
    StartAs("ewa", SamplePassword);
    const QTemporaryDir folder;
    const QString path = folder.filePath("maj.txt");
    ExpectDialog("TAInvoiceSym", [&](QWidget& window) {
        // The working date's month before, up to its first day.
        EXPECT_EQ(TextOf(window, "EFrDate"), "2026-05-01");
        EXPECT_EQ(TextOf(window, "EToDate"), "2026-06-01");
        EXPECT_THAT(ListLines(window), testing::Contains(testing::StartsWith("    [x] FV/")));
        ExpectFileChoice(path);
        ExpectMessage("Plik eksportowy został zapisany");
        Click(window, "BtnOk");
        FlushTimers();
        // Only the kinds that no scheme row posts stay ticked: the export never reads them.
        EXPECT_THAT(ListLines(window), testing::Contains(testing::StartsWith("    [x] ZWN/")));
        for (const std::string& line : ListLines(window))
            EXPECT_TRUE(!line.starts_with("    [x] ") || line.starts_with("    [x] ZWN/") ||
                        line.starts_with("    [x] RWN/") || line.starts_with("    [x] PZL/"))
                << line;
        Shot(window, "sample_block_export");
    });
    Menu({"Okresowe", "Eksporty", "Symfonia"});

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = FromCp1250(file.readAll());
    // The month's domestic invoices, and the receipts and issues of raw materials on their warehouse's account and,
    // for the issues, on the production order's.
    EXPECT_EQ(text.count("  rodzaj_dok =sprzedaży\r\n"), 5);
    EXPECT_TRUE(text.contains("  kod =PZ/00009/SUR\r\n"));
    EXPECT_TRUE(text.contains("    konto =310-1\r\n"));
    EXPECT_TRUE(text.contains("    konto =500-ZP\r\n    IdDlaRozliczen =1\r\n"));
    EXPECT_TRUE(text.contains("\r\nMagazyn{\r\n  kod =SUR\r\n"));
    EXPECT_TRUE(text.contains("\r\nKontrahent{\r\n"));
    EXPECT_FALSE(text.contains("{$"));
    EXPECT_EQ(SelectValue("select count(*) from invoice where RegDate between %d and %d and BookContentId=0"
                          " and InvoiceType in (0,1,2,3,6)",
                          ToDay(2026, 5, 1), ToDay(2026, 6, 1)),
              0);
}
