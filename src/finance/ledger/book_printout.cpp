#include "finance/ledger/book_printout.h"

#include "core/definitions/names.h"
#include "data/admin/firm_settings.h"
#include "report/print_composite.h"
#include "ui/lists/cell_delegate.h"

using namespace Rpt;

namespace {

const QStringList SumLabels{"Suma strony", "Przeniesienie z poprzedniej strony", "Razem od początku miesiąca",
                            "Razem od początku roku"};

std::array<const BookAmounts*, 4> SumsOf(const BookSheet& sheet)
{
    return {&sheet.Page, &sheet.Carried, &sheet.Month, &sheet.Year};
}

Report Page(const QString& title, int page, Block heading, Table table)
{
    Report report(title, {.Landscape = true, .FirstPage = page, .PageLabel = {}, .More = false});
    report.Add(Beside{heading, Text("Strona " + QString::number(page)).Bold().Right().Width(30)});
    report.Add(std::move(table));
    return report;
}

Report LeftPage(const QString& title, const BookSheet& sheet, const std::vector<BookRow>& rows, BookMonth month,
                TBookNumbering numbering)
{
    Table table{ShortColumn("Lp.\n1"),
                DateColumn("Data zdarz. gosp.\n2"),
                CodeColumn("Nr dowodu księgowego\n3"),
                TextColumn("Imię i nazwisko (firma)\n4").Under("Kontrahent"),
                TextColumn("Adres\n5").Under("Kontrahent"),
                TextColumn("Opis zdarzenia gospodarczego\n6"),
                MoneyColumn("Wartość sprzedanych towarów i usług\n7").Under("Przychód").BlankZero(),
                MoneyColumn("Pozostale przychody\n8").Under("Przychód").BlankZero()};
    table.Points = 7.5;
    for (int index = sheet.First; index < sheet.First + sheet.Count; ++index) {
        const BookRow& row = rows[index];
        table.Add({BookOrdinalText(numbering, row.Position, row.Ordinal, month.Month), row.DocDate, row.Code,
                   row.AgentName, OnOneLine(row.AgentAdress), row.EventInfo, row.Amounts.P7, row.Amounts.P8});
    }
    for (int line = 0; const BookAmounts* sums : SumsOf(sheet)) {
        table.AddSummary({Text(SumLabels[line]).Right().Span(6), sums->P7, sums->P8}, {.Bold = line == 0});
        ++line;
    }
    const Block heading = Stack{Text(title).Bold().Size(11), Text("NIP: " + GetIdentityInfo()).Bold()};
    return Page(title, 2 * sheet.Number - 1, heading, std::move(table));
}

Report RightPage(const QString& title, const BookSheet& sheet, const std::vector<BookRow>& rows)
{
    Table table{MoneyColumn("Razem przychód  (7+8)\n9").BlankZero(),
                MoneyColumn("Zakup towarów handlowych i materiałów wg cen zakupu\n10").BlankZero(),
                MoneyColumn("Koszty uboczne zakupu\n11").BlankZero(),
                MoneyColumn("Wynagrodzenia w gotówce i w naturze\n12").Under("Wydatki (koszty)").BlankZero(),
                MoneyColumn("Pozostałe wydatki\n13").Under("Wydatki (koszty)").BlankZero(),
                MoneyColumn("Razem wydatki (12+13)\n14").BlankZero(),
                MoneyColumn("Inne wydatki\n15").BlankZero(),
                TextColumn("Uwagi\n16")};
    table.Points = 7.5;
    const auto cells = [](const BookAmounts& a) -> Blocks {
        return {a.P9(), a.P10, a.P11, a.P12, a.P13, a.P14(), a.P15};
    };
    for (int index = sheet.First; index < sheet.First + sheet.Count; ++index) {
        Blocks line = cells(rows[index].Amounts);
        line.push_back(rows[index].Info);
        table.Add(line);
    }
    for (int line = 0; const BookAmounts* sums : SumsOf(sheet)) {
        Blocks summary = cells(*sums);
        summary.push_back(Text(SumLabels[line]));
        table.AddSummary(summary, {.Bold = line == 0});
        ++line;
    }
    // The facing page names only its number: the title stands on the left one.
    return Page(title, 2 * sheet.Number, Text({}), std::move(table));
}

} // namespace

void PrintBookMonth(const BookMonthList& list, BookMonth month, TBookNumbering numbering)
{
    const QString title =
        "Podatkowa Księga Przychodów i Rozchodów - " + MonthNames[month.Month - 1] + " " + QString::number(month.Year);
    std::vector<BookAmounts> amounts;
    for (const BookRow& row : list.Rows)
        amounts.push_back(row.Amounts);
    TAPrintComposite composite;
    for (const BookSheet& sheet : BookSheets(amounts, list.FirstSheet, list.Carried)) {
        composite.AddReport(LeftPage(title, sheet, list.Rows, month, numbering));
        composite.AddReport(RightPage(title, sheet, list.Rows));
    }
    composite.Preview();
}
