#include "analysis/production/product_source_report.h"

Rpt::Report ProductSourceReport(const QString& title, const std::vector<ProductEntry>& products)
{
    using namespace Rpt;
    Table table{CodeColumn("Indeks"), TextColumn("Nazwa"), ShortColumn("J.m."), QuantityColumn("Ilość")};
    for (const ProductEntry& product : products)
        table.Add({product.Item.Code, product.Item.Name, product.Item.UnitCode, product.Count});
    return TableReport(title, {}, std::move(table), {.SkipEmpty = true, .Continuation = "Kontynuacja ..."});
}
