#include "core/code_page.h"
#include "core/dates.h"
#include "data/exports/block_export_documents.h"
#include "data/sales/invoice_number.h"
#include "golden_file.h"
#include "support/assertions.h"

#include <gtest/gtest.h>

namespace {

QStringList Lines(const QString& text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.takeLast(), QString()) << "every line ends with CR LF";
    return lines;
}

AccountScheme Scheme(TSchemeKind kind, TValueKind what, int paramA, TId debit, TId credit, bool sign = false)
{
    AccountScheme scheme;
    scheme.Kind = kind;
    scheme.What = what;
    scheme.Params.ParamA = paramA;
    scheme.Sign = sign;
    scheme.Account1Id = debit;
    scheme.Account2Id = credit;
    return scheme;
}

// Accounts: 1 "301", 2 "202-K", 3 "402", 4 "221", 5 "330", 6 "731", 7 "200-01", 8 "701", 9 "500".
BlockExportSetup ExportSetup(AccountSchemeList schemes)
{
    BlockExportSetup setup;
    setup.AccountTexts = {{1, "301"}, {2, "202-K"},  {3, "402"}, {4, "221"}, {5, "330"},
                          {6, "731"}, {7, "200-01"}, {8, "701"}, {9, "500"}};
    setup.StockAccounts = {{1, 5}};
    setup.CommCodeAccounts = {{1, 9}};
    setup.VatRates = {{1, 230, false}, {2, 80, false}, {3, 0, true}};
    setup.Schemes = std::move(schemes);
    return setup;
}

ExportContractor Steel()
{
    return {.Id = 12,
            .Info = "Dostawy \"na czas\"\r\nstal",
            .Code = "STAL",
            .Name = "Huta \"Stal\" S.A.",
            .Adress = "62-300\r\nWrześnia\r\nul. Łąkowa 5",
            .Nip = "789-000-11-22",
            .L = "1",
            .Discount = 125};
}

// The purchase of the walk-through: F/17/25 from STAL, 1 234,56 at 23 % raw materials and 100,10 at 8 % other.
ExportPurchaseInvoice SteelInvoice()
{
    ExportPurchaseInvoice invoice;
    invoice.Id = 1;
    invoice.Code = "F/17/25";
    invoice.RegDate = ToDay(2025, 3, 10);
    invoice.VatDate = ToDay(2025, 3, 10);
    invoice.IncDate = ToDay(2025, 3, 8);
    invoice.PayDate = ToDay(2025, 3, 24);
    invoice.Brutto = 16'266'200;
    invoice.Agent = Steel();
    invoice.Conn = "0";
    invoice.Lines = {
        {.VatId = 1,
         .Netto = 12'345'600,
         .PayVat = 2'839'500,
         .Info = "Blacha",
         .Kind = 0,
         .RegisterCode = "ZAK",
         .RegisterName = "Zakupy"},
        {.VatId = 2,
         .Netto = 1'001'000,
         .PayVat = 80'100,
         .Info = "Paliwo",
         .Kind = 5,
         .RegisterCode = "ZAK",
         .RegisterName = "Zakupy"},
    };
    return invoice;
}

AccountSchemeList PurchaseSchemes()
{
    // As the loader gives them: gross, then net, then VAT.
    return {
        Scheme(TSchemeKind::Purchase, TValueKind::Gross, GrossSchemeParam, 0, 2),
        Scheme(TSchemeKind::Purchase, TValueKind::Net, 0, 1, 0),
        Scheme(TSchemeKind::Purchase, TValueKind::Net, 5, 3, 0),
        Scheme(TSchemeKind::Purchase, TValueKind::Vat, VatSchemeParam, 4, 0),
    };
}

// The entry lines of the posting blocks: side, amount, account and position.
QStringList Postings(const QString& text)
{
    QStringList postings;
    QString side, amount, account;
    for (const QString& line : Lines(text)) {
        const QString entry = line.trimmed();
        if (entry.startsWith(u"strona ="))
            side = entry.mid(8);
        else if (entry.startsWith(u"kwota =") && line.startsWith(u"    "))
            amount = entry.mid(7);
        else if (entry.startsWith(u"konto ="))
            account = entry.mid(7);
        else if (entry.startsWith(u"Pozycja ="))
            postings << side + ' ' + account + ' ' + amount + ' ' + entry.mid(9);
    }
    return postings;
}

QString Value(const QString& text, const QString& key)
{
    for (const QString& line : Lines(text)) {
        if (line.trimmed().startsWith(key + " ="))
            return line.trimmed().mid(key.size() + 2);
    }
    return "(none)";
}

} // namespace

TEST(BlockExportFormat, ValuesAreWrittenFromTheirIntegers)
{
    struct Case {
        QString Written, Expected;
    } cases[] = {
        {ExportAmount(-125'000), "-12.5000"},
        {ExportAmount(0), "0.0000"},
        {ExportAmount(-50), "-0.0050"},
        {ExportAmount(123'456'789'0000), "123456789.0000"},
        {ExportRate(1'000'000), "1.000000"},
        {ExportRate(4'312'500), "4.312500"},
        {ExportRegisterPercent(230), "23.0"},
        {ExportRegisterPercent(0), "0.0"},
        {ExportVatFraction(230), "0.2300"},
        {ExportVatFraction(0), "0.0000"},
        {ExportVatPercent(230), "23.00"},
        {ExportVatPercent(0), "0.00"},
        {ExportDiscount(125), "12.5"},
        {ExportDate(ToDay(2025, 3, 1)), "2025-03-01"},
        {ExportPeriod(ToDay(2025, 3, 31)), "032025"},
        {ExportDate(0), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Written, c.Expected);
}

TEST(BlockExportFormat, TemplatesHaveTheirLinesAndClosers)
{
    struct Case {
        TExportTemplate Kind;
        size_t Lines;
    } cases[] = {
        {TExportTemplate::Info, 23},
        {TExportTemplate::Contractor, 59},
        {TExportTemplate::Stock, 14},
        {TExportTemplate::VatRate, 12},
        {TExportTemplate::PurchaseDocument, 141},
        {TExportTemplate::SaleDocument, 129},
        {TExportTemplate::StockDocument, 60},
        {TExportTemplate::LinkedInvoice, 6},
        {TExportTemplate::Posting, 13},
        {TExportTemplate::PurchaseRegister, 13},
        {TExportTemplate::SaleRegister, 13},
    };
    for (const Case& c : cases) {
        const std::vector<QString>& lines = ExportTemplateLines(c.Kind);
        EXPECT_EQ(lines.size(), c.Lines) << int(c.Kind);
        for (const QString& line : lines) {
            EXPECT_FALSE(line.endsWith(u' ')) << line;
            if (line.trimmed() == u"}") {
                const qsizetype indent = line.indexOf(u'}');
                const bool odd = c.Kind == TExportTemplate::PurchaseDocument && indent == 3;
                EXPECT_TRUE(indent % 2 == 0 || odd) << int(c.Kind) << ' ' << line;
            }
        }
    }
    const std::vector<QString>& purchase = ExportTemplateLines(TExportTemplate::PurchaseDocument);
    EXPECT_EQ(std::count(purchase.begin(), purchase.end(), QString("   }")), 2);
}

TEST(BlockExportFormat, ValuesAreFilledOnceAndStayOnTheirLine)
{
    ExportContractor agent = Steel();
    agent.Name = "Zakład {$agentcode}\nnr 2";
    agent.Info = "Notatka\r\n}\r\nKontrahent{";
    const QStringList lines = Lines(WriteExportContractor(agent));
    ASSERT_EQ(lines.size(), 59);
    EXPECT_EQ(lines[2], "    opis =Notatka } Kontrahent{");
    EXPECT_EQ(lines[12], "  nazwa =Zakład {$agentcode} nr 2");
    EXPECT_EQ(lines[11], "  kod =STAL");
    EXPECT_EQ(lines[13], "  miejscowosc =Września");
    EXPECT_EQ(lines[14], "  ulica =ul. Łąkowa 5");
    EXPECT_EQ(lines[17], "  kodpocz =62-300");
    EXPECT_EQ(lines[34], "  typks =Krajowy");
    EXPECT_EQ(lines[37], "  upust =12.5");
    EXPECT_EQ(lines[49], "  NazwaKatalogu =\\@Kontrahenci");
}

// A domestic address splits into its three fields by position; the invoice header of a contractor from abroad
// ("0") is free text in its country's order, so it goes whole into the street.
TEST(BlockExportFormat, AnAddressSplitsIntoItsLines)
{
    struct Case {
        QString Address, L, Postal, City, Street;
    } cases[] = {
        {"00-000", "1", "", "", ""},
        {" 00-000 \r\n", "1", "", "", ""},
        {"62-300\r\nWrześnia\r\nul. Łąkowa 5", "1", "62-300", "Września", "ul. Łąkowa 5"},
        {"62-300\rWrześnia", "1", "62-300", "Września", ""},
        {"", "1", "", "", ""},
        {"62-300\rWrześnia", "", "62-300", "Września", ""},
        {"Invalidenstraße 44\r\n10115 Berlin\r\n\r\nNiemcy ", "0", "", "", "Invalidenstraße 44, 10115 Berlin, Niemcy"},
        {"", "0", "", "", ""},
    };
    for (const Case& c : cases) {
        const TExportAddress split = SplitExportAddress(ExportContractor{.Adress = c.Address, .L = c.L});
        EXPECT_EQ(split.Postal, c.Postal) << c.Address << c.L;
        EXPECT_EQ(split.City, c.City) << c.Address << c.L;
        EXPECT_EQ(split.Street, c.Street) << c.Address << c.L;
    }
    // Both the contractor's own block and the document blocks take the address from the same split.
    ExportPurchaseInvoice invoice = SteelInvoice();
    invoice.Agent.Adress = "Invalidenstraße 44\r\n10115 Berlin\r\nNiemcy";
    invoice.Agent.L = "0";
    const QString block = WriteExportContractor(invoice.Agent);
    EXPECT_EQ(Value(block, "kodpocz"), QString());
    EXPECT_EQ(Value(block, "ulica"), "Invalidenstraße 44, 10115 Berlin, Niemcy");
    // Schemes for a contractor from abroad, so that the invoice has postings and with them its block.
    AccountSchemeList schemes = PurchaseSchemes();
    for (AccountScheme& scheme : schemes)
        scheme.Params.ParamD = true;
    const BlockExportSetup setup = ExportSetup(schemes);
    BlockExportWriter writer(setup);
    const QString document = writer.WritePurchaseInvoices({invoice});
    EXPECT_EQ(Value(document, "khkodpocz"), QString());
    EXPECT_EQ(Value(document, "khmiasto"), QString());
    EXPECT_EQ(Value(document, "khadres"), "Invalidenstraße 44, 10115 Berlin, Niemcy");
}

TEST(BlockExportPostings, EntriesMergeOnTheirAccountsAndKind)
{
    const BlockExportSetup setup = ExportSetup({
        Scheme(TSchemeKind::RW, TValueKind::Value, 0, 9, 5),
        Scheme(TSchemeKind::RW, TValueKind::Value, 0, 9, 5, true),
    });
    const SchemeIndex index(setup.Schemes);
    DocumentPostings postings;
    postings.AddScheme(setup, index.Of(TSchemeKind::RW)[0], 100'000, {}, "a");
    postings.AddScheme(setup, index.Of(TSchemeKind::RW)[0], 50'000, {}, "b");
    postings.Add({.What = TValueKind::Net, .Amount = 7, .Debit = "500", .Credit = "330"});
    postings.AddScheme(setup, index.Of(TSchemeKind::RW)[1], 30'000, {}, "c");
    ASSERT_EQ(postings.Entries().size(), 2u);
    // The reversed scheme lands on the same accounts and kind, so it lowers the first entry.
    EXPECT_EQ(postings.Entries()[0].Amount, 120'000);
    EXPECT_EQ(postings.Entries()[0].Info, "a");
    EXPECT_EQ(postings.Entries()[1].Amount, 7);
}

TEST(BlockExportPostings, SidesResolveAndEmptySidesAddNothing)
{
    const BlockExportSetup setup = ExportSetup({
        Scheme(TSchemeKind::RW, TValueKind::Value, 0, ProductionOrderAccountSide, WarehouseAccountSide),
        Scheme(TSchemeKind::RW, TValueKind::Value, 0, 77, -3),
    });
    const SchemeIndex index(setup.Schemes);
    DocumentPostings postings;
    postings.AddScheme(setup, index.Of(TSchemeKind::RW)[0], 10, {.Warehouse = 5, .ProductionOrder = 9}, "");
    postings.AddScheme(setup, index.Of(TSchemeKind::RW)[1], 10, {.Warehouse = 5}, "");
    ASSERT_EQ(postings.Entries().size(), 1u);
    EXPECT_EQ(postings.Entries()[0].Debit, "500");
    EXPECT_EQ(postings.Entries()[0].Credit, "330");
    EXPECT_TRUE(postings.Entries()[0].Parallel);
}

TEST(BlockExportPostings, GrossFirstThenSwappedAndCountedByPosition)
{
    DocumentPostings postings;
    postings.Add({.What = TValueKind::Vat, .Rank = 3, .Amount = 2'300, .Credit = "221"});
    postings.Add({.What = TValueKind::Net, .Rank = 1, .Amount = 10'000, .Credit = "731"});
    postings.Add({.What = TValueKind::Gross, .Rank = 0, .Amount = 12'300, .Debit = "200-01"});
    postings.Add({.What = TValueKind::Net, .Rank = 2, .Amount = 0, .Credit = "701"});
    const QString text = WritePostingBlocks(postings.Ordered(), {.Number = "FV/00001/2025", .RateText = "1.000000"});
    EXPECT_EQ(Postings(text), QStringList({"WN 200-01 1.2300 0", "MA 731 1.0000 0", "MA 221 0.2300 0"}));
    EXPECT_EQ(Value(text, "IdDlaRozliczen"), "1");

    // A first entry without a debit side changes places with a second that has one; entries on both sides and
    // parallel ones take a position of their own.
    DocumentPostings swapped;
    swapped.Add({.What = TValueKind::Gross, .Rank = 0, .Amount = 12'300, .Credit = "202-K"});
    swapped.Add({.What = TValueKind::Net, .Rank = 1, .Amount = 10'000, .Debit = "301"});
    swapped.Add({.What = TValueKind::Value, .Rank = 2, .Amount = -500, .Debit = "500", .Credit = "330"});
    swapped.Add({.What = TValueKind::Value, .Parallel = true, .Rank = 3, .Amount = 400, .Debit = "330"});
    const QString blocks =
        WritePostingBlocks(swapped.Ordered(), {.Number = "F/1", .RateText = "4.000000", .Rate = 4'000'000});
    EXPECT_EQ(Postings(blocks), QStringList({"WN 301 1.0000 0", "MA 202-K 1.2300 0", "WN 500 -0.0500 1",
                                             "MA 330 -0.0500 1", "WN 330 0.0400 2"}));
    EXPECT_EQ(Value(blocks, "wkwota"), "0.2500");
    EXPECT_TRUE(blocks.contains("    ZapisRownolegly =33\r\n"));
    EXPECT_EQ(WritePostingBlocks({{.Amount = 0, .Debit = "301"}}, {}), QString());
}

TEST(BlockExportDocuments, ThePurchaseOfTheWalkThrough)
{
    const BlockExportSetup setup = ExportSetup(PurchaseSchemes());
    BlockExportWriter writer(setup);
    const QString text = writer.WritePurchaseInvoices({SteelInvoice()});
    EXPECT_EQ(Value(text, "kod"), "1:F/17/25");
    EXPECT_EQ(Value(text, "typ_dk"), "FVZ");
    EXPECT_EQ(Value(text, "okres"), "032025");
    EXPECT_EQ(Value(text, "netto"), "-1334.6600");
    EXPECT_EQ(Value(text, "vat"), "-291.9600");
    EXPECT_EQ(Value(text, "kurs"), "1.000000");
    EXPECT_EQ(Value(text, "waluta"), "");
    EXPECT_TRUE(text.contains("  kwota =-1626.6200\r\n"));
    EXPECT_EQ(Postings(text),
              QStringList({"WN 301 1234.5600 0", "MA 202-K 1626.6200 0", "WN 402 100.1000 0", "WN 221 291.9600 0"}));
    EXPECT_TRUE(
        text.contains("    stawka =23.0\r\n    brutto =1518.5100\r\n    netto =1234.5600\r\n    vat =283.9500"));
    EXPECT_TRUE(text.contains("    stawka =8.0\r\n    brutto =108.1100\r\n    netto =100.1000\r\n    vat =8.0100"));
    EXPECT_EQ(writer.Collected().Contractors.Ids(), std::vector<TId>{12});
    EXPECT_EQ(writer.Collected().VatRates.Ids(), (std::vector<TId>{1, 2}));

    ExportFirm firm{.Department = "Dział",
                    .Area = "",
                    .Name = "Meble Kowalski",
                    .Postal = "62-300",
                    .City = "Września",
                    .Street = "ul. Fabryczna 1",
                    .Nip = "789-123-45-67"};
    const QString file =
        AssembleBlockExport({.Info = WriteExportInfo(firm),
                             .Contractors = WriteExportContractor(Steel()),
                             .VatRates = WriteExportVatRate({"1", "23", 230}) + WriteExportVatRate({"1", "8", 80}),
                             .Purchases = text});
    EXPECT_TRUE(MatchesGolden(ToCp1250Lossy(file), "nested_block_purchase.txt"));
}

TEST(BlockExportDocuments, PurchaseParametersAndCodes)
{
    AccountSchemeList schemes = PurchaseSchemes();
    AccountScheme late = Scheme(TSchemeKind::Purchase, TValueKind::Gross, GrossSchemeParam, 0, 7);
    late.Params.ParamE = true;
    schemes.push_back(late);
    const BlockExportSetup setup = ExportSetup(schemes);
    {
        ExportPurchaseInvoice invoice = SteelInvoice();
        invoice.PayDate = invoice.RegDate + 365;
        BlockExportWriter writer(setup);
        EXPECT_EQ(Postings(writer.WritePurchaseInvoices({invoice})), QStringList({"MA 200-01 1626.6200 0"}));
    }
    struct Case {
        QString Valut, L, Country;
        bool Correction;
        QString Code;
    } cases[] = {
        {"EUR", "0", "DE", false, "FWN"}, {"EUR", "0", "DE", true, "FWNK"}, {"USD", "0", "", false, "ENT"},
        {"USD", "0", "", true, "ENTK"},   {"EUR", "1", "", false, "FVZW"},  {"EUR", "1", "", true, "FKZW"},
        {"", "0", "DE", false, "FVZ"},    {"", "1", "", true, "FKZ"},
    };
    AccountSchemeList foreign = schemes;
    for (AccountScheme& scheme : foreign)
        scheme.Params.ParamD = true;
    schemes.insert(schemes.end(), foreign.begin(), foreign.end());
    const BlockExportSetup both = ExportSetup(schemes);
    for (const Case& c : cases) {
        ExportPurchaseInvoice invoice = SteelInvoice();
        invoice.ValutCode = c.Valut;
        invoice.Agent.L = c.L;
        invoice.CountryCode = c.Country;
        invoice.Correction = c.Correction;
        BlockExportWriter writer(both);
        EXPECT_EQ(Value(writer.WritePurchaseInvoices({invoice}), "typ_dk"), c.Code) << c.Valut << c.L << c.Country;
    }
}

namespace {

ExportStockDocument Issue(TId id, TDocType type, std::vector<ExportStockLine> lines)
{
    ExportStockDocument document;
    document.Id = id;
    document.DocType = type;
    document.Number = id;
    document.RegDate = ToDay(2025, 3, 11);
    document.StockId = 1;
    document.StockCode = "MAG";
    document.UserName = "Tomasz Nowak";
    document.Lines = std::move(lines);
    return document;
}

ExportSaleInvoice Sale(TId id)
{
    ExportSaleInvoice invoice;
    invoice.Id = id;
    invoice.Number = 7;
    invoice.RegDate = ToDay(2025, 3, 12);
    invoice.PayDate = ToDay(2025, 3, 26);
    invoice.VatDate = ToDay(2025, 3, 12);
    invoice.Payer = {.Id = 30, .Code = "MEBLEX", .Name = "Meblex", .L = "1"};
    invoice.Buyer = invoice.Payer;
    // 2 × 50,00 less 10 % is 90,00 net and 110,70 gross.
    invoice.Lines = {{.VatId = 1,
                      .Count = 2'000,
                      .Price = 500'000,
                      .Discount = 100,
                      .Brutto = 1'107'000,
                      .Name = "Krzesło",
                      .WordType = int(TIndexKind::Product)}};
    return invoice;
}

AccountSchemeList SaleAndIssueSchemes()
{
    AccountScheme receipt = Scheme(TSchemeKind::PZ, TValueKind::Value, int(TSchemeCategory::Goods), -2, 1);
    receipt.Params.ParamB = true; // with its purchase invoice
    return {
        receipt,
        Scheme(TSchemeKind::DomesticSale, TValueKind::Gross, GrossSchemeParam, 7, 0),
        Scheme(TSchemeKind::ExportSale, TValueKind::Gross, GrossSchemeParam, 7, 0),
        Scheme(TSchemeKind::DomesticSale, TValueKind::Net, int(TSchemeCategory::Products), 0, 8),
        Scheme(TSchemeKind::ExportSale, TValueKind::Net, int(TSchemeCategory::Products), 0, 8),
        Scheme(TSchemeKind::WZ, TValueKind::Value, int(TSchemeCategory::Products), 6, WarehouseAccountSide),
        Scheme(TSchemeKind::RW, TValueKind::Value, 0, 9, WarehouseAccountSide),
        Scheme(TSchemeKind::DomesticSale, TValueKind::Vat, VatSchemeParam, 0, 4),
        Scheme(TSchemeKind::ExportSale, TValueKind::Vat, VatSchemeParam, 0, 4),
    };
}

} // namespace

TEST(BlockExportDocuments, AnIssueOfATickedInvoiceIsPostedWithinIt)
{
    const BlockExportSetup setup = ExportSetup(SaleAndIssueSchemes());
    ExportStockDocument issue =
        Issue(40, TDocType::WZ,
              {{int(TIndexKind::Product), 600'000, "Krzesło"}, {int(TIndexKind::Product), 200'000, "Krzesło"}});
    issue.SaleId = 5;
    {
        BlockExportWriter writer(setup);
        EXPECT_EQ(writer.WriteStockDocuments({issue}, {}, {5}), QString());
        const QString sale = writer.WriteSaleInvoices({Sale(5)});
        EXPECT_EQ(Postings(sale), QStringList({"WN 200-01 110.7000 0", "MA 701 90.0000 0", "MA 221 20.7000 0",
                                               "WN 731 80.0000 1", "MA 330 80.0000 1"}));
        EXPECT_TRUE(sale.contains("    opis =WZ/00040/MAG\r\n    NumerDok =FV/00007/2025\r\n    Pozycja =1\r\n"
                                  "    ZapisRownolegly =33\r\n"));
        EXPECT_EQ(Value(sale, "Skrot"), "FVW");
        EXPECT_EQ(Value(sale, "Nazwa"), "Sprzedaż wyrobów - Kraj");
        EXPECT_EQ(writer.Collected().Documents.Ids(), std::vector<TId>{40});
        EXPECT_TRUE(writer.Collected().Stocks.IsEmpty());
    }
    {
        BlockExportWriter writer(setup);
        const QString own = writer.WriteStockDocuments({issue}, {}, {});
        EXPECT_EQ(Postings(own), QStringList({"WN 731 80.0000 0", "MA 330 80.0000 0"}));
        EXPECT_EQ(Value(own, "wartoscwz"), "-80.0000");
        EXPECT_EQ(Value(own, "przychod"), "");
        EXPECT_EQ(Value(own, "CzyPrzychod"), "0");
        EXPECT_EQ(Value(own, "opis"), "");
        EXPECT_EQ(Value(own, "waluta"), "");
        EXPECT_TRUE(own.contains("  FK nazwa =WZ/00040/MAG \r\n"));
        EXPECT_EQ(Lines(own).size(), 60 + 26);
        EXPECT_EQ(writer.Collected().Stocks.Ids(), std::vector<TId>{1});
    }
}

TEST(BlockExportDocuments, LinesOfWorkCentresAreNotPostedButTheDocumentIsExported)
{
    const BlockExportSetup setup = ExportSetup(SaleAndIssueSchemes());
    BlockExportWriter writer(setup);
    const QString receipts = writer.WriteStockDocuments(
        {Issue(1, TDocType::PZ, {{int(TIndexKind::Location), 10'000, "Regał"}, {int(TIndexKind::Operation), 5, ""}}),
         Issue(2, TDocType::RW, {{int(TIndexKind::Location), 10'000, "Regał"}})},
        {}, {});
    EXPECT_EQ(writer.Collected().Documents.Ids(), (std::vector<TId>{1, 2}));
    EXPECT_EQ(Value(receipts, "id"), "2");
    EXPECT_EQ(Postings(receipts), QStringList({"WN 500 1.0000 0", "MA 330 1.0000 0"}));
    EXPECT_EQ(Value(receipts, "rozchod"), "-1.0000");
    EXPECT_EQ(Value(receipts, "subtypi"), "76");
}

TEST(BlockExportDocuments, AReceiptNamesItsInvoiceAndACorrectionTheCorrectedDocument)
{
    const BlockExportSetup setup = ExportSetup(SaleAndIssueSchemes());
    ExportStockDocument receipt = Issue(3, TDocType::PZ, {{int(TIndexKind::Goods), 250'000, "Wkręty"}});
    receipt.PurchaseId = 9;
    receipt.PurchaseCode = "F/9/25";
    receipt.Corect = true;
    receipt.Number = 2;
    receipt.RefId = 1;
    receipt.RefNumber = 14;
    receipt.RefRegDate = ToDay(2025, 3, 1);
    BlockExportWriter writer(setup);
    const QString text = writer.WriteStockDocuments({receipt}, {}, {});
    EXPECT_TRUE(text.contains("  exp_fk =1\r\n  Dokument powiązany{\r\n    typ =202\r\n    kod =F/9/25\r\n"));
    EXPECT_EQ(Value(text, "przychod"), "-25.0000");
    EXPECT_EQ(Value(text, "CzyPrzychod"), "1");
    EXPECT_EQ(Value(text, "NazwaKor"), "PZ/00014/MAG");
    EXPECT_EQ(Value(text, "DataKor"), "2025-03-01");
    EXPECT_EQ(Value(text, "iddokkoryg"), "1");
    EXPECT_EQ(Value(text, "FK nazwa"), "KOR/00002/MAG PZ/00014/MAG");
    EXPECT_EQ(Lines(text).size(), 60 + 6 + 26);
}

TEST(BlockExportDocuments, SalesCodesRegistersAndCorrections)
{
    const BlockExportSetup setup = ExportSetup(SaleAndIssueSchemes());
    struct Case {
        TInvoiceType Type;
        QString Valut, Country;
        bool Correction;
        QString Code, Register;
    } cases[] = {
        {TInvoiceType::FE, "EUR", "DE", false, "WDT", "EXW"}, {TInvoiceType::FE, "EUR", "DE", true, "WDTK", "KOREX"},
        {TInvoiceType::FE, "USD", "", false, "EDT", "EXW"},   {TInvoiceType::FV, "EUR", "", false, "FVSW", "FVW"},
        {TInvoiceType::FV, "EUR", "", true, "FKSW", "KORFV"}, {TInvoiceType::FV, "", "", true, "FKS", "KORFV"},
    };
    for (const Case& c : cases) {
        ExportSaleInvoice invoice = Sale(5);
        invoice.Type = c.Type;
        invoice.ValutCode = c.Valut;
        invoice.CountryCode = c.Country;
        invoice.Rate = c.Valut.isEmpty() ? RateScale : 4'000'000;
        if (c.Correction) {
            invoice.CorectedId = 4;
            invoice.CorNumber = 3;
            invoice.CorRegDate = ToDay(2025, 2, 3);
        }
        BlockExportWriter writer(setup);
        const QString text = writer.WriteSaleInvoices({invoice});
        EXPECT_EQ(Value(text, "typ_dk"), c.Code) << c.Code;
        EXPECT_EQ(Value(text, "Skrot"), c.Register) << c.Code;
        EXPECT_EQ(Value(text, "walbrutto"), c.Valut.isEmpty() ? "110.7000" : "27.6750") << c.Code;
        EXPECT_EQ(Value(text, "NazwaKor"), c.Correction ? GetInvoiceSymbol(c.Type, false) + "/00003/2025" : "")
            << c.Code;
    }
}

TEST(BlockExportDocuments, ARetailSaleWithoutVatAndAnInvoiceWithoutPostings)
{
    AccountSchemeList schemes = SaleAndIssueSchemes();
    schemes.push_back(Scheme(TSchemeKind::RetailSale, TValueKind::Gross, GrossSchemeParam, 7, 0));
    const BlockExportSetup setup = ExportSetup(schemes);
    ExportSaleInvoice receipt = Sale(6);
    receipt.Type = TInvoiceType::PA;
    receipt.Lines[0].VatId = 3;
    receipt.PayDate = 0;
    BlockExportWriter writer(setup);
    const QString text = writer.WriteSaleInvoices({receipt, Sale(8)});
    EXPECT_EQ(Value(text, "paragon"), "1");
    EXPECT_EQ(Value(text, "Skrot"), "NPV");
    EXPECT_EQ(Value(text, "plattermin"), "2025-03-12");
    EXPECT_EQ(Value(text, "kod"), "PA/00007/2025");
    EXPECT_EQ(writer.Collected().SaleInvoices.Ids(), (std::vector<TId>{6, 8}));
    EXPECT_EQ(text.count("Dokument{"), 2) << "the domestic sale has schemes of its own";
    BlockExportWriter none(ExportSetup({}));
    EXPECT_EQ(none.WriteSaleInvoices({Sale(9)}), QString());
    EXPECT_EQ(none.Collected().SaleInvoices.Ids(), std::vector<TId>{9});
    EXPECT_TRUE(none.Collected().Contractors.IsEmpty());
}

TEST(BlockExportDocuments, ASaleLineNetsFromItsDiscountedPrice)
{
    struct Case {
        TQuantity Count;
        TMoney Price;
        TPercent Discount;
        TMoney Net;
    } cases[] = {
        {2'000, 500'000, 100, 900'000}, {1'000, 123'450, 0, 123'500},  {-1'000, 123'450, 0, -123'500},
        {3'333, 10'000, 0, 33'300},     {1'500, 99'990, 125, 131'300},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExportSaleLineNet({.Count = c.Count, .Price = c.Price, .Discount = c.Discount}), c.Net) << c.Price;
}

// By the kind of item: a semi-product is a product on an issue and a raw material on a receipt, a tool goods on an
// issue and a raw material on a receipt, and both services are services. A sale lists each line in the register of
// its kind's group, at home or abroad, and a work centre in none.
TEST(BlockExportDocuments, EachItemKindPostsInItsCategoryAndSellsInItsRegister)
{
    // The categories raw materials, goods, products and services debit 301, 202-K, 402 and 701.
    const TId debit[] = {1, 2, 3, 8};
    AccountSchemeList schemes;
    for (const TSchemeKind kind : {TSchemeKind::WZ, TSchemeKind::PZ})
        for (int category = 0; category < 4; ++category)
            schemes.push_back(Scheme(kind, TValueKind::Value, category, debit[category], WarehouseAccountSide));
    const BlockExportSetup setup = ExportSetup(schemes);
    const struct {
        TIndexKind Kind;
        QString OnIssue, OnReceipt;
    } stock[] = {
        {TIndexKind::SemiProduct, "402", "301"},
        {TIndexKind::Tool, "202-K", "301"},
        {TIndexKind::ExternalService, "701", "701"},
        {TIndexKind::OwnService, "701", "701"},
    };
    for (const auto& row : stock) {
        for (const TDocType type : {TDocType::WZ, TDocType::PZ}) {
            BlockExportWriter writer(setup);
            const QString text =
                writer.WriteStockDocuments({Issue(41, type, {{int(row.Kind), 10'000, "Część"}})}, {}, {});
            EXPECT_EQ(Postings(text),
                      QStringList({"WN " + (type == TDocType::WZ ? row.OnIssue : row.OnReceipt) + " 1.0000 0",
                                   "MA 330 1.0000 0"}))
                << int(row.Kind) << " " << DocInfoTable[type].Symbol;
        }
    }

    const BlockExportSetup sales = ExportSetup(SaleAndIssueSchemes());
    const struct {
        TInvoiceType Type;
        TIndexKind Kind;
        QString Code, Name;
    } registers[] = {
        {TInvoiceType::FV, TIndexKind::RawMaterial, "FVS", "Sprzedaż surowców - Kraj"},
        {TInvoiceType::FV, TIndexKind::OwnService, "FVU", "Sprzedaż usług - Kraj"},
        {TInvoiceType::FV, TIndexKind::ExternalService, "FVU", "Sprzedaż usług - Kraj"},
        {TInvoiceType::FE, TIndexKind::RawMaterial, "EXS", "Sprzedaż surowców - Eksport"},
        {TInvoiceType::FE, TIndexKind::Goods, "EXT", "Sprzedaż towarów - Eksport"},
        {TInvoiceType::FE, TIndexKind::Tool, "EXT", "Sprzedaż towarów - Eksport"},
        {TInvoiceType::FE, TIndexKind::ExternalService, "EXU", "Sprzedaż usług - Eksport"},
        {TInvoiceType::FE, TIndexKind::OwnService, "EXU", "Sprzedaż usług - Eksport"},
        {TInvoiceType::FV, TIndexKind::Operation, "", ""},
        {TInvoiceType::FE, TIndexKind::Location, "", ""},
    };
    for (const auto& row : registers) {
        ExportSaleInvoice invoice = Sale(5);
        invoice.Type = row.Type;
        invoice.Lines[0].WordType = int(row.Kind);
        BlockExportWriter writer(sales);
        const QString text = writer.WriteSaleInvoices({invoice});
        EXPECT_EQ(Value(text, "Skrot"), row.Code) << int(row.Kind) << " " << int(row.Type);
        EXPECT_EQ(Value(text, "Nazwa"), row.Name) << int(row.Kind) << " " << int(row.Type);
    }
}

// A line without a rate, or with one deleted since, is registered at the default rate, and that rate is the one whose
// block the file carries: a register line is never left at a rate that no block describes.
TEST(BlockExportDocuments, ALineWithoutItsRateIsRegisteredAtTheDefaultRateThatTheFileDescribes)
{
    ExportPurchaseInvoice purchase = SteelInvoice();
    purchase.Lines[0].VatId = 0;
    purchase.Lines[1].VatId = 99;
    const BlockExportSetup purchases = ExportSetup(PurchaseSchemes());
    BlockExportWriter buying(purchases);
    const QString bought = buying.WritePurchaseInvoices({purchase});
    EXPECT_EQ(bought.count("stawka =23.0\r\n"), 2) << bought.toStdString();
    EXPECT_EQ(buying.Collected().VatRates.Ids(), std::vector<TId>{1});

    ExportSaleInvoice sale = Sale(5);
    sale.Lines[0].VatId = 0;
    const BlockExportSetup sales = ExportSetup(SaleAndIssueSchemes());
    BlockExportWriter selling(sales);
    EXPECT_EQ(Value(selling.WriteSaleInvoices({sale}), "stawka"), "23.0");
    EXPECT_EQ(selling.Collected().VatRates.Ids(), std::vector<TId>{1});
}
