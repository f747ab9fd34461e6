#include "core/dates.h"
#include "data/admin/state.h"
#include "data/documents/document_header.h"
#include "data/sales/invoices.h"
#include "support/database.h"
#include "support/invoices.h"
#include "support/items.h"
#include "support/ledger.h"
#include "support/master_data.h"

#include <limits>

namespace {

using RecordValues = DatabaseTest;

QString OutOfRange(const QString& caption)
{
    return caption + " musi mieścić się między 1990-01-01 a 2099-12-31";
}

TDocument ReceiptOn(TDay docDate)
{
    return {.DocType = TDocType::PZ,
            .StockId = StockOf(TStockType::SUR),
            .DocDate = docDate,
            .AgentId = TestSupplier(),
            .Lines = {LineOf(AddItem(), 1'000, 10'000)}};
}

} // namespace

TEST_F(RecordValues, EveryDocumentWriterRefusesADateOutsideTheRecordYears)
{
    const TDay today = GetSystemDate();
    const TDay farFuture = ToDay(9999, 12, 31);
    const TId buyer = AddAgent("ODB");
    const TId invoice = Registered(AdvanceFor(buyer, 1'230'000));
    const auto sale = [&](const std::function<void(InvoiceHeader&)>& change) {
        NewInvoice advance = AdvanceFor(buyer, 1'230'000);
        change(advance.Header);
        return RefusalOf(RegisterInvoice(advance));
    };
    const auto changedSale = [&](const std::function<void(InvoiceHeader&)>& change) {
        InvoiceHeader header = GetInvoiceSummary(invoice).value();
        change(header);
        return RefusalOf(UpdateInvoiceHeader(header, {}));
    };

    const struct {
        const char* Write;
        std::function<QString()> Refusal;
        QString Expected;
    } cases[] = {
        {"a receipt dated -5", [&] { return RefusalOf(RegisterPZ(ReceiptOn(-5))); }, OutOfRange("Data dokumentu")},
        {"a receipt dated 9999-12-31", [&] { return RefusalOf(RegisterPZ(ReceiptOn(farFuture))); },
         OutOfRange("Data dokumentu")},
        {"a receipt dated 1989-12-31", [&] { return RefusalOf(RegisterPZ(ReceiptOn(ToDay(1989, 12, 31)))); },
         OutOfRange("Data dokumentu")},
        {"a receipt dated 1990-01-01", [&] { return RefusalOf(RegisterPZ(ReceiptOn(ToDay(1990, 1, 1)))); }, ""},
        {"a receipt redated 9999-12-31",
         [&] {
             const TId receipt = Receive(StockOf(TStockType::SUR), AddItem(), 1'000, 10'000);
             return RefusalOf(UpdateDocumentHeader({.Id = receipt, .DocDate = farFuture}));
         },
         OutOfRange("Data dokumentu")},
        {"an invoice sold on day 0", [&] { return sale([](InvoiceHeader& h) { h.DocDate = 0; }); },
         OutOfRange("Data sprzedaży")},
        {"an invoice due 9999-12-31", [&] { return sale([&](InvoiceHeader& h) { h.PayDate = farFuture; }); },
         OutOfRange("Termin płatności")},
        {"an invoice changed to day 0", [&] { return changedSale([](InvoiceHeader& h) { h.DocDate = 0; }); },
         OutOfRange("Data sprzedaży")},
        {"an invoice changed to VAT on 2100-01-01",
         [&] { return changedSale([](InvoiceHeader& h) { h.VatDate = ToDay(2100, 1, 1); }); },
         OutOfRange("Data obowiązku VAT")},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Write);
        EXPECT_EQ(row.Refusal(), row.Expected);
    }
    EXPECT_EQ(
        Rows("select count(*) from document where DocDate not between %d and %d", FirstRecordDay(), LastRecordDay()),
        QStringList{"0"});
    EXPECT_EQ(Rows("select DocDate from invoice where Id=%d", invoice), QStringList{QString::number(today)});
    ExpectLedgerInvariants();
}

TEST_F(RecordValues, AnAdvanceMayBeZeroButNeverNegative)
{
    const TId buyer = AddAgent("ODB");
    EXPECT_EQ(RefusalOf(RegisterInvoice(AdvanceFor(buyer, -1'230'000))), "Kwota zaliczki nie może być ujemna");
    EXPECT_EQ(Rows("select count(*) from invoice"), QStringList{"0"});

    const TId zero = Registered(AdvanceFor(buyer, 0));
    EXPECT_EQ(Rows("select Brutto from invoicecontent where InvoiceId=%d", zero), QStringList{"0"});
}

// Each lot is worth the largest value there is; together they would be worth more.
TEST_F(RecordValues, AReceiptThatTheItemsStockValueCouldNotHoldIsRefused)
{
    constexpr TMoney largest = std::numeric_limits<qint64>::max();
    const TId stock = StockOf(TStockType::SUR);
    const TId item = AddItem();
    Receive(stock, item, 1'000, largest);

    const QStringList before = DatabaseFingerprint();
    EXPECT_EQ(RefusalOf(TryPost({.DocType = TDocType::PZ,
                                 .StockId = stock,
                                 .AgentId = TestSupplier(),
                                 .Lines = {LineOf(item, 1'000, largest)}})),
              "Wartość zapasu indeksu w magazynie przekroczyłaby dopuszczalny zakres");
    EXPECT_EQ(DatabaseFingerprint(), before);
    EXPECT_EQ(StockValueOf(stock, item), largest);
    ExpectLedgerInvariants();
}
