#include "analysis/orders/customer_order_columns.h"

ColumnsOf<CustomerOrderRow> CustomerOrderColumns(bool withInfo)
{
    ColumnsOf<CustomerOrderRow> columns{
        Col::Code("Zamówienie", &CustomerOrderRow::NumberText),
        Col::Code("Odbiorca", &CustomerOrderRow::ReceiverCode),
        Col::Text("Symbol obcy", &CustomerOrderRow::ForeignSymbol),
        Col::Date("Data Otw.", &CustomerOrderRow::RegDate),
        Col::Date("Termin", &CustomerOrderRow::DoneDate),
    };
    if (withInfo)
        columns.push_back(Col::Text("Uwagi", &CustomerOrderRow::Info));
    return columns;
}

ListOptions<CustomerOrderRow> CustomerOrderOptions()
{
    return {.Hint = [](const CustomerOrderRow& row) {
        return row.Info.isEmpty() ? QString() : row.NumberText() + "\n" + row.Info;
    }};
}
