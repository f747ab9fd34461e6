#include "core/code_page.h"
#include "core/dates.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/dictionaries/currencies.h"
#include "data/exports/block_export_data.h"
#include "data/finance/account_plan.h"
#include "data/finance/account_schemes.h"
#include "support/assertions.h"
#include "support/database.h"
#include "support/invoices.h"
#include "support/items.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "support/purchase_register.h"

using testing::ElementsAre;

namespace {

// The block of the given kind whose "id" is given.
QString BlockOf(const QString& text, const QString& kind, TId id)
{
    for (const QString& block : text.split("Dokument{\r\n  anulowany =0\r\n")) {
        if (block.startsWith("  rodzaj_dok =" + kind) && block.contains("\r\n  id =" + QString::number(id) + "\r\n"))
            return block;
    }
    return {};
}

class BlockExportData : public DatabaseTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DatabaseTest::SetUp());
        SetSystemDate(ToDay(2025, 3, 10));
        const TId buyers = OrThrow(InsertAccount({.Code = "200", .Name = "Odbiorcy"}));
        const TId buyer = OrThrow(
            InsertAccount({.Parent = buyers, .Kind = int(TAccountKind::Contractor), .Code = "01", .Name = "Krajowi"}));
        const TId sales = Final("731");
        const TId vat = Final("221");
        const TId cost = Final("701");
        const TId store = Final("330");
        Execute("update stock set AccountId=%d", store);
        for (const auto& [what, paramA, debit, credit] :
             {std::tuple(TValueKind::Gross, GrossSchemeParam, buyer, TId(0)),
              std::tuple(TValueKind::Net, 1, TId(0), sales), std::tuple(TValueKind::Vat, VatSchemeParam, TId(0), vat)})
            OrThrow(InsertAccountScheme({.Kind = TSchemeKind::DomesticSale,
                                         .Params = {.ParamA = paramA},
                                         .What = what,
                                         .Account1Id = debit,
                                         .Account2Id = credit}));
        OrThrow(InsertAccountScheme({.Kind = TSchemeKind::WZ,
                                     .Params = {.ParamA = 1},
                                     .What = TValueKind::Value,
                                     .Account1Id = cost,
                                     .Account2Id = WarehouseAccountSide}));

        Alfa = AddAgent("ALFA", "Alfa \"Meble\"");
        Goods = AddItem({.Kind = TIndexKind::Goods, .Name = "Wkręt"});
        // 2 at 50,00 less 10 %: 90,00 net, 110,70 gross; issued at their cost of 1,00 each.
        Wz = DeliverGoods(Alfa, {{Goods, 2'000, 500'000, 100}});
        Invoice = Registered(InvoiceFor(Alfa, {Wz}));
    }

    static TId Final(const QString& code)
    {
        return OrThrow(InsertAccount({.Kind = int(TAccountKind::Fixed), .Code = code, .Name = code}));
    }

    TId Alfa = 0;
    TId Goods = 0;
    TId Wz = 0;
    TId Invoice = 0;
};

} // namespace

TEST_F(BlockExportData, AnIssueIsPostedWithinItsInvoiceAndACorrectionNamesTheCorrectedBuyer)
{
    const TId returned = Correct(Wz, {Against(Wz, 0, -1'000)});
    const TId correction = Registered(CorrectionOf(Invoice));
    const BlockExportFile file =
        OrThrow(BuildBlockExport({.Documents = {Wz, returned}, .SaleInvoices = {Invoice, correction}}, "Dział", ""));

    const QString sale = BlockOf(file.Text, "sprzedaży", Invoice);
    ASSERT_FALSE(sale.isEmpty()) << file.Text;
    EXPECT_TRUE(sale.contains("  kodKH =ALFA\r\n  kodOdKH =Alfa \"Meble\"\r\n"));
    EXPECT_TRUE(sale.contains("  netto =90.0000\r\n  vat =20.7000\r\n"));
    EXPECT_TRUE(sale.contains("    konto =701\r\n    IdDlaRozliczen =4\r\n    opis =WZ/00001/HAN\r\n"
                              "    NumerDok =FV/00001/2025\r\n    Pozycja =1\r\n    ZapisRownolegly =33\r\n"))
        << sale;
    EXPECT_TRUE(BlockOf(file.Text, "magazynowy", Wz).isEmpty()) << "posted within the invoice";

    const QString corrected = BlockOf(file.Text, "sprzedaży", correction);
    ASSERT_FALSE(corrected.isEmpty());
    EXPECT_TRUE(corrected.contains("  kodKH =ALFA\r\n"));
    EXPECT_TRUE(corrected.contains("  typ_dk =FKS\r\n"));
    EXPECT_TRUE(corrected.contains("  NazwaKor =FV/00001/2025\r\n  DataKor =2025-03-10\r\n"));
    EXPECT_TRUE(corrected.contains("  plattermin =2025-03-10\r\n")) << "the correction's own term is no date";
    EXPECT_TRUE(corrected.contains("    Skrot =KORFV\r\n"));

    EXPECT_EQ(file.Text.count("\r\nKontrahent{"), 1);
    EXPECT_THAT(file.Collected.Documents.Ids(), ElementsAre(Wz, returned));
    EXPECT_THAT(file.Collected.SaleInvoices.Ids(), ElementsAre(Invoice, correction));
    EXPECT_EQ(FromCp1250(ToCp1250Lossy(file.Text)), file.Text);
}

TEST_F(BlockExportData, EmptyListsSelectNothingAndMarksKeepTheLedgersLinks)
{
    const BlockExportFile empty = OrThrow(BuildBlockExport({}, "Dział", ""));
    EXPECT_TRUE(empty.Text.startsWith("INFO{\r\n"));
    EXPECT_EQ(empty.Text.count("\r\n"), 23);

    const TId held = Registered(InvoiceFor(Alfa, {DeliverGoods(Alfa, {{Goods, 1'000, 10'000}})}));
    Execute("update invoice set BookContentId=7 where Id=%d", held);
    const BlockExportFile file =
        OrThrow(BuildBlockExport({.Documents = {Wz}, .SaleInvoices = {Invoice, held}}, "", ""));
    ExpectAllOrNothing([&] { return MarkBlockExported(file.Collected).has_value(); });
    EXPECT_THAT(Rows("select Id,BookContentId from invoice order by Id"),
                ElementsAre(QString("%1|-1").arg(Invoice), QString("%1|7").arg(held)));
    EXPECT_EQ(Rows("select BookContentId from document where Id=%d", Wz), QStringList{"-1"});
}

// So many invoices that their lines are read over their stretch: copy n of the invoice sells 2n pieces, 90n zł net,
// and every third copy is left out, its lines with it.
TEST_F(BlockExportData, TheLinesOfInvoicesLeftOutAmongTheTickedOnesStayOut)
{
    Execute("create temporary table H select * from invoice where Id=%d", Invoice);
    Execute("update H set Id=0");
    Execute("insert into invoice select H.* from H join seq_1_to_1800");
    Execute("create temporary table L select N.*,I.Id-%d Copy from invoicecontent N join invoice I on I.Id>%0:d"
            " where N.InvoiceId=%0:d",
            Invoice);
    Execute("update L set Id=0,InvoiceId=%d+Copy,Count=Count*Copy,Brutto=Brutto*Copy", Invoice);
    Execute("alter table L drop column Copy");
    Execute("insert into invoicecontent select * from L");
    std::vector<TId> ticked;
    for (int copy = 1; copy <= 1'800; ++copy)
        if (copy % 3 != 0)
            ticked.push_back(Invoice + copy);

    const BlockExportFile file = OrThrow(BuildBlockExport({.SaleInvoices = ticked}, "Dział", ""));
    EXPECT_EQ(file.Collected.SaleInvoices.Ids().size(), 1'200u);
    EXPECT_TRUE(BlockOf(file.Text, "sprzedaży", Invoice + 2).contains("  netto =180.0000\r\n"));
    EXPECT_TRUE(BlockOf(file.Text, "sprzedaży", Invoice + 4).contains("  netto =360.0000\r\n"));
    EXPECT_TRUE(BlockOf(file.Text, "sprzedaży", Invoice + 3).isEmpty());
}

// A register line without a rate, or with one since deleted, is of the highest enabled rate, 23 %, and not of the
// disabled 27 % above it.
TEST_F(BlockExportData, ALineWithoutAKnownRateIsOfTheHighestEnabledRate)
{
    Execute("insert into vat set Code='27%%', Percent=270, Enabled=0");
    Execute("update agent set Conn=0, L=1 where Id=%d", Alfa);
    OrThrow(InsertAccountScheme({.Kind = TSchemeKind::Purchase,
                                 .Params = {.ParamA = GrossSchemeParam},
                                 .What = TValueKind::Gross,
                                 .Account1Id = 0,
                                 .Account2Id = Final("202")}));
    const TId purchase = AddPurchaseInvoice({.AgentId = Alfa,
                                             .Code = "F/1/25",
                                             .Date = GetSystemDate(),
                                             .Lines = {{.Vat = "8%", .Net = 1'000'000, .PayVat = 80'000},
                                                       {.Vat = "8%", .Net = 2'000'000, .PayVat = 160'000}}});
    Execute("update exinvoice set ValutId=%d where Id=%d", GetBaseValutId(), purchase);
    const QStringList lines = Rows("select Id from exinvoicecontent where ExInvoiceId=%d order by Id", purchase);
    ASSERT_EQ(lines.size(), 2);
    Execute("update exinvoicecontent set VatId=0 where Id=%d", lines[0].toInt());
    Execute("update exinvoicecontent set VatId=99999 where Id=%d", lines[1].toInt());

    const BlockExportFile file = OrThrow(BuildBlockExport({.PurchaseInvoices = {purchase}}, "Dział", ""));
    const QString block = BlockOf(file.Text, "zakupu", purchase);
    ASSERT_FALSE(block.isEmpty()) << file.Text;
    EXPECT_EQ(block.count("    stawka =23.0\r\n"), 2) << block;
    EXPECT_TRUE(block.contains("    netto =100.0000\r\n")) << block;
    EXPECT_TRUE(block.contains("    netto =200.0000\r\n")) << block;
}
