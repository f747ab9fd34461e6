#include "core/code_page.h"
#include "core/dates.h"
#include "data/exports/golden_file.h"
#include "data/exports/sectioned_export.h"

#include <gtest/gtest.h>

namespace {

TDay March(int day)
{
    return ToDay(2025, 3, day);
}

const SectionedContractor Carpenter{.Id = 7,
                                    .Code = "STOLAR",
                                    .Name = "Zakład \"Dąb\"",
                                    .Adress = "90-001\rŁódź\rul. Leśna 1\rlok. 2",
                                    .Nip = "111-222-33-44"};
const SectionedContractor Berlin{.Id = 8,
                                 .Code = "BERLIN",
                                 .Name = "Müller & Søn Möbelhandel und Innenausstattung GmbH",
                                 .Adress = "10115\r\nBerlin\r\nStraße 1",
                                 .Nip = "DE123",
                                 .Foreign = true};
const SectionedContractor Retail{.Id = 9, .Code = QChar(1) + QString("JAN"), .Name = "Jan Nowak"};

constexpr int Products = 2;
constexpr int Goods = 3;

// Five invoices of March: a sale at two rates with a line whose rate is gone, an export in euro to a buyer abroad,
// a correction, a prepayment and the final invoice that settles it.
SectionedExport March2025()
{
    using enum TInvoiceType;
    SectionedExport data{
        .Firm = {.HeaderName = "Meble Kowalski Sp. z o.o.",
                 .SellerName = "Meble Kowalski",
                 .CityLine = "90-950, Łódź",
                 .Street = "ul. Główna 5 %1",
                 .Nip = "725-000-00-00",
                 .IssuePlace = "Łódź"},
        .BaseCurrency = "PLN",
        .From = March(1),
        .To = March(31),
        .Today = March(10),
        .User = "  Ewa ",
        .Rates = {{1, "23%", 230}, {2, "8%", 80}, {3, "zw", 0}},
    };
    data.Invoices = {
        {.Id = 1,
         .Type = FV,
         .Number = 12,
         .RegDate = March(3),
         .DocDate = March(2),
         .PayDate = March(17),
         .Contractor = Carpenter,
         .Lines = {{.VatId = 1, .Count = 2000, .Price = 123456, .Discount = 100, .WordType = Products},
                   {.VatId = 2, .Count = 1500, .Price = 100000, .WordType = Goods},
                   {.VatId = 99, .Count = 1000, .Price = 50000, .WordType = Goods}}},
        {.Id = 2,
         .Type = FE,
         .Number = 3,
         .Code = "EX",
         .RegDate = March(5),
         .DocDate = March(5),
         .Currency = "EUR",
         .Rate = 4253700,
         .Contractor = Berlin,
         .Lines = {{.VatId = 3, .Count = 1000, .Price = 1000000, .WordType = Goods}}},
        {.Id = 3,
         .Type = FV,
         .IsCorrection = true,
         .Number = 1,
         .RegDate = March(20),
         .DocDate = March(20),
         .CorrectedType = FV,
         .CorrectedNumber = 12,
         .CorrectedRegDate = March(3),
         .Contractor = Carpenter,
         .Lines = {{.VatId = 1, .Count = -1000, .Price = 123456, .Discount = 100, .WordType = Products}}},
        {.Id = 4,
         .Type = FZ,
         .Number = 2,
         .RegDate = March(15),
         .DocDate = March(15),
         .PayDate = March(15),
         .Contractor = Retail,
         .Lines = {{.VatId = 1, .Count = 1000, .Price = 400000}}},
        {.Id = 5,
         .Type = FV,
         .Number = 13,
         .Code = "ABC",
         .RegDate = March(25),
         .DocDate = March(25),
         .PayDate = ToDay(2025, 4, 8),
         .Contractor = Retail,
         .Lines = {{.VatId = 1, .Count = 1000, .Price = 1000000, .WordType = Goods}},
         .Settled = {{.VatId = 1, .Count = 1000, .Price = 400000}}},
    };
    return data;
}

} // namespace

// The figures of the file are worked out by hand: 12,3456 less 10 % is 11,11 a piece, two make 22,22 with 5,11 VAT;
// 100 at 4,2537 is 23,51; the correction of one piece is -11,11 with -2,56 VAT (255,53 hundredths, away from zero);
// the final invoice of 100,00 less the prepaid 40,00 leaves 60,00 and 13,80 VAT.
TEST(SectionedExport, WritesTheFileAsItsReaderExpects)
{
    EXPECT_TRUE(MatchesGolden(WriteSectionedExport(March2025()), "sectioned_export.txt"));
}

TEST(SectionedExport, SaysWhatEachInvoiceCameTo)
{
    const std::vector<SectionedTotals> totals = SectionedTotalsOf(March2025());
    ASSERT_EQ(totals.size(), 5u);
    const struct {
        const char* Number;
        const char* Contractor;
        const char* Kind;
        int Records;
        TMoney Net, Vat, Gross;
        const char* Currency;
    } expected[] = {
        {"FV/00012/2025", "STOLAR", "sprzedaż Towary", 2, 372200, 63100, 435300, "PLN"},
        {"FE/00003/EX/2025", "BERLIN", "sprzedaż Towary", 1, 235100, 0, 235100, "EUR"},
        {"KOR FVK/00001/2025", "STOLAR", "korekta faktury", 1, -111100, -25600, -136700, "PLN"},
        {"FZ/00002/2025", "~JAN", "zaliczka", 1, 400000, 92000, 492000, "PLN"},
        {"FV/00013/ABC/2025", "~JAN", "faktura końcowa", 1, 600000, 138000, 738000, "PLN"},
    };
    for (std::size_t at = 0; at < totals.size(); ++at) {
        SCOPED_TRACE(expected[at].Number);
        EXPECT_EQ(totals[at].NumberText, expected[at].Number);
        EXPECT_EQ(totals[at].ContractorCode, expected[at].Contractor);
        EXPECT_EQ(totals[at].KindText, expected[at].Kind);
        EXPECT_EQ(totals[at].Records, expected[at].Records);
        EXPECT_EQ(totals[at].Net, expected[at].Net);
        EXPECT_EQ(totals[at].Vat, expected[at].Vat);
        EXPECT_EQ(totals[at].Gross, expected[at].Gross);
        EXPECT_EQ(totals[at].Currency, expected[at].Currency);
    }
}

// A value cannot break its record: a line break becomes a blank and a quotation mark an apostrophe.
TEST(SectionedExport, KeepsEveryRecordOnItsLineWhateverTheValues)
{
    SectionedExport data = March2025();
    data.Invoices.resize(1);
    data.Invoices[0].Contractor.Name = "A\r\n\"B\"\nC";
    data.Invoices[0].Contractor.Nip = "1\r\n[NAGLOWEK]";
    const QList<QByteArray> lines = WriteSectionedExport(data).split('\n');
    EXPECT_EQ(lines.count("[NAGLOWEK]\r"), 4);
    for (const QByteArray& line : lines) {
        if (line.startsWith("\"FS\"")) {
            EXPECT_TRUE(line.contains(",\"A 'B' C\",\"A 'B' C\",")) << line.toStdString();
        }
    }
}

// A domestic address is split into its three fields; the invoice header of a contractor from abroad is free text in
// its country's order, so it goes whole into the street and leaves the post code and the city empty.
TEST(SectionedExport, PutsEachAddressIntoTheFieldsThatHoldIt)
{
    const struct {
        SectionedContractor Contractor;
        const char* Fields;
    } cases[] = {
        {Carpenter, R"("Zakład 'Dąb'","Łódź","90-001","ul. Leśna 1 lok. 2","111-222-33-44")"},
        {{.Id = 10,
          .Code = "HOLZHAUS",
          .Name = "Holzhaus Brandt GmbH",
          .Adress = "Invalidenstraße 44\r10115 Berlin\r\n\rNiemcy ",
          .Nip = "DE123456789",
          .Domestic = false},
         R"("Holzhaus Brandt GmbH","","","Invalidenstraße 44, 10115 Berlin, Niemcy","DE123456789")"},
    };
    for (const auto& [contractor, fields] : cases) {
        SCOPED_TRACE(contractor.Code.toStdString());
        SectionedExport data = March2025();
        data.Invoices.resize(1);
        data.Invoices[0].Contractor = contractor;
        const QString text = FromCp1250(WriteSectionedExport(data));
        EXPECT_TRUE(text.contains(fields)) << text.toStdString();
    }
}
