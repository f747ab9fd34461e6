#include "masterdata/stock/portion_columns.h"

ColumnsOf<TDetailContentItem> PortionColumns(ColumnsOf<TDetailContentItem> before,
                                             const ColumnsOf<TDetailContentItem>& after)
{
    ColumnsOf<TDetailContentItem> columns = std::move(before);
    columns.push_back(Col::Code("Partia", &TDetailContentItem::PartName));
    columns.push_back(Col::Code("Seria", &TDetailContentItem::SerialNumber));
    columns.push_back(Col::Date("Data przyd.", &TDetailContentItem::UseTerm));
    columns.push_back(Col::Code("Dokument", &TDetailContentItem::DocumentText));
    columns.push_back(Col::Text("Źródło", &TDetailContentItem::SourceText));
    columns.push_back(Col::Code("Lokalizacja", &TDetailContentItem::LocationText));
    columns.insert(columns.end(), after.begin(), after.end());
    return columns;
}
