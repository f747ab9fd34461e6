#include "analysis/charts/sell_view_queries.h"

#include "analysis/sales/sales_filter.h"
#include "core/sql/sql.h"

namespace {

// The sales filter of the request: a correction counts in the month that it was made, under the parties of either
// itself or its invoice, as in the other sales analyses.
SalesFilter FilterOf(const SellViewRequest& request)
{
    using enum TInvoiceType;
    return {.Domestic = request.Kinds.Has(FV),
            .Export = request.Kinds.Has(FE),
            .Internal = request.Kinds.Has(FW),
            .Receipts = request.Kinds.Has(PA),
            .From = request.From,
            .To = request.To,
            .ReceiverId = request.ReceiverId,
            .BuyerId = request.BuyerId,
            .EmployerId = request.EmployerId};
}

std::vector<MonthTotal> LoadMonths(const Sql& sum, std::vector<Sql> conditions)
{
    std::vector<MonthTotal> months;
    for (const auto& [year, month, value] :
         SelectAll<int, int, qint64>("select year('1899-12-30'+interval D.RegDate day) Y,"
                                     "month('1899-12-30'+interval D.RegDate day) M,%s from invoicecontent C"
                                     " join invoice D on D.Id=C.InvoiceId left join invoice I on I.Id=D.CorectedId"
                                     "%s group by Y,M order by Y,M",
                                     sum, Where(conditions)))
        months.push_back({year, month, value});
    return months;
}

} // namespace

std::vector<MonthTotal> LoadItemMonths(const SellViewRequest& request)
{
    if (request.ItemId == 0)
        return {};
    std::vector<Sql> conditions = SalesConditionList(FilterOf(request), false);
    conditions.push_back(Sql("C.VocabularyId=%d", request.ItemId));
    return LoadMonths(Sql("sum(C.Count)"), std::move(conditions));
}

std::vector<MonthTotal> LoadAgentMonths(const SellViewRequest& request)
{
    if ((request.ByBuyer ? request.BuyerId : request.ReceiverId) == 0)
        return {};
    // The line's net value in ten-thousandths, whose last two digits are always 0: divided by 10 it is exact.
    return LoadMonths(Sql("sum(10*floor(0.001*C.Count*floor(0.00001*(1000-C.Discount)*C.Price+0.5)+0.5))"),
                      SalesConditionList(FilterOf(request), false));
}
