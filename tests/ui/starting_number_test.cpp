#include "data/admin/number_series.h"
#include "support/ui/harness.h"
#include "ui/starting_number_dialog.h"

namespace {

void ExpectStartingNumber(
    const QString& number, const std::function<void()>& meanwhile = [] {})
{
    ExpectDialog("TAChangeDocNumber", [=](QWidget& dialog) {
        Type(dialog, "ENumber", number);
        meanwhile();
        Press(dialog, Qt::Key_Return);
    });
}

using StartingNumber = WindowTest;

TEST_F(StartingNumber, IsAskedOnceAndBecomesTheNextNumber)
{
    ExpectStartingNumber("1250");
    EXPECT_TRUE(ExecuteChangeDocNumber(DocumentSeries(TDocType::RW)));
    EXPECT_TRUE(ExecuteChangeDocNumber(DocumentSeries(TDocType::RW)));
    EXPECT_EQ(NextDocumentNumber(TDocType::RW), 1250);
}

TEST_F(StartingNumber, NamesTheSeriesAndCanBeCancelled)
{
    const std::tuple<StateKey, QString, QString> cases[] = {
        {DocumentSeries(TDocType::RW), "", "RW\nRozchód wewnętrzny"},
        {DocumentSeries(CorrectionDocType), "", "KOR\nKorekta dokumentu"},
        {InvoiceCorrectionSeries(TInvoiceType::FV), "", "FVK\nFaktura VAT korygująca"},
        {InvoiceSeries(TInvoiceType::FZ, 3), "HURT", "FZ\nFaktura VAT zaliczkowa\nz symbolem HURT"},
    };
    for (const auto& [series, symbol, info] : cases) {
        ExpectDialog("TAChangeDocNumber", [info = info](QWidget& dialog) {
            EXPECT_EQ(TextOf(dialog, "LInfo"), info);
            Shot(dialog, "starting_number");
            Press(dialog, Qt::Key_Escape);
        });
        EXPECT_FALSE(ExecuteChangeDocNumber(series, symbol));
    }
}

TEST_F(StartingNumber, LeavesASeriesThatWasStartedMeanwhile)
{
    ExpectStartingNumber("500", [] { NextDocumentNumber(TDocType::PZ); });
    EXPECT_TRUE(ExecuteChangeDocNumber(DocumentSeries(TDocType::PZ)));
    EXPECT_EQ(NextDocumentNumber(TDocType::PZ), 2);
}

TEST_F(StartingNumber, AFailedWriteIsShown)
{
    ExpectStartingNumber("500", [] { Execute("drop table flow"); });
    ExpectMessage("Błąd wewnętrzny");
    EXPECT_FALSE(ExecuteChangeDocNumber(DocumentSeries(TDocType::PZ)));
    EXPECT_EQ(NextDocumentNumber(TDocType::PZ), 1);
}

} // namespace
