#include "core/dates.h"
#include "data/dictionaries/currencies.h"
#include "data/documents/supplier_receipt.h"
#include "ledger_test.h"

namespace {

class SupplierReceiptTest : public LedgerTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LedgerTest::SetUp());
        Execute("update agent set Days=14 where Id=%d", Supplier);
        Euro = AddValut("EUR");
    }

    // 3 at 2.5050 EUR and 1 at 0.0049 EUR, at 4.30 PLN for a euro.
    SupplierReceipt InEuro(const QString& supplierNumber) const
    {
        return {.Document = {.DocType = PZ,
                             .StockId = Stock,
                             .DocDate = ToDay(2026, 3, 9),
                             .AgentId = Supplier,
                             .Extention = supplierNumber,
                             .Lines = {LineOf(Item, 3'000, 25'050), LineOf(Item, 1'000, 49)}},
                .ValutId = Euro,
                .Rate = 4'300'000,
                .UeInvoice = true};
    }

    TId Euro = 0;
};

TEST_F(SupplierReceiptTest, RegistersTheReceiptInTheBaseCurrencyWithItsInvoiceInTheSuppliers)
{
    ExpectAllOrNothing([&] { return RegisterSupplierReceipt(InEuro("R-17/26")).has_value(); });

    // 2.5050 x 4.30 = 10.7715 and 0.0049 x 4.30 = 0.02107; the invoice keeps the typed prices to the cent.
    EXPECT_EQ(RowsOf(1), (Texts{"3000|107715", "1000|211"}));
    EXPECT_EQ(Rows("select Valut,Reprice from documentvalut where DocumentId=1"), Texts{"EUR|4300000"});
    EXPECT_EQ(Rows("select Number,Code,ValutId=%d,Recount,RegDate-GetDate,PayDate-GetDate,GetDate=VatDate "
                   "from ueinvoice",
                   Euro),
              Texts{"1|R-17/26|1|4300000|1|14|1"});
    EXPECT_EQ(Rows("select Count,Price from ueinvoicecontent order by Id"), (Texts{"3000|25100", "1000|0"}));
}

TEST_F(SupplierReceiptTest, StoresNeitherWhenTheInvoiceIsRefused)
{
    OrThrow(RegisterSupplierReceipt(InEuro("R-17/26")));
    const QStringList before = DatabaseFingerprint();
    EXPECT_EQ(RefusalOf(RegisterSupplierReceipt(InEuro("R-17/26"))),
              "Faktura WNT do tego dokumentu dostawcy już istnieje");
    EXPECT_EQ(DatabaseFingerprint(), before);
}

TEST_F(SupplierReceiptTest, ReceivesInTheBaseCurrencyAsTyped)
{
    SupplierReceipt receipt = InEuro("");
    receipt.ValutId = GetBaseValutId();
    receipt.UeInvoice = false;
    const TId id = OrThrow(RegisterSupplierReceipt(receipt)).Id;
    EXPECT_EQ(RowsOf(id), (Texts{"3000|25050", "1000|49"}));
    EXPECT_EQ(Rows("select Reprice from documentvalut"), Texts{});
    EXPECT_EQ(Rows("select Id from ueinvoice"), Texts{});
}

} // namespace
