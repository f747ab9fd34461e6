#include "masterdata/items/catalogue_printout.h"

#include "masterdata/items/catalogue_queries.h"
#include "report/print_composite.h"

using namespace Rpt;

void PrintIndexes()
{
    Table table{CodeColumn("Indeks / Grupa"), TextColumn("Nazwa"), ShortColumn("J.m.")};
    const auto group = [&table](int level, const QString& code, const QString& name) {
        table.Group({.Level = level, .Key = code, .Header = {Text(code).Mono().Bold(), Text(name).Serif().Italic()}});
    };
    for (const CatalogueLine& line : LoadCatalogueLines()) {
        const ItemCode& code = line.Code;
        table.Group({.Key = int(line.Kind), .Header = {Text(DefIndexTable[line.Kind].Name).Bold().Italic()}});
        group(1, code.A, line.NameA);
        group(2, code.A + '-' + code.B, line.NameB);
        group(3, code.A + '-' + code.B + '-' + code.C, line.NameC);
        table.Add({code.Text().trimmed(), Text(line.Name).Serif(), line.UnitCode});
    }
    Preview(TableReport("Lista zdefiniowanych indeksów", {}, std::move(table)));
}
