#include "production/orders/order_print_queries.h"

#include "core/definitions/fixed_texts.h"
#include "core/sql/sql.h"
#include "data/dictionaries/contractors.h"
#include "data/orders/order_number.h"
#include "data/production/order_card.h"

#include <algorithm>

PrintedCommision GetPrintedCommision(TId id)
{
    const auto order = GetCommisionInfo(id);
    if (!order)
        throw Error(CommisionDeletedText);
    return {
        *order,
        SelectValue<QString>("select T.Name from commision M join commcode T on T.Id=M.CommCodeId where M.Id=%d", id),
        SelectValue<QString>("select PicNumber from vocabulary4 where Id=%d", order->Product.Id)};
}

CustomerReference GetCustomerReference(const CommisionInfo& order)
{
    const auto row = SelectOne<qint64, QString, CustomerReference>(
        "select R.Number,R.Code,R.AgentCode,G.Code,if(N.DoneDate>0,N.DoneDate,R.DoneDate) from reservationwait W "
        "join ordercard R on R.Id=W.OrderId join agent G on G.Id=R.AgentId "
        "left join orderrequest N on N.OrderId=R.Id and N.VocabularyId=%d "
        "where W.ExCommisionId=%d and W.ExOrderId=0 and W.ExStockId=0 and W.CommisionId=0 order by W.Id limit 1",
        order.Product.Id, order.Id);
    if (!row)
        return {};
    auto [number, code, reference] = *row;
    if (reference.OrderNumber.isEmpty())
        reference.OrderNumber = FormatOrderNumber(number, code);
    reference.CustomerCode = ShownAgentCode(reference.CustomerCode);
    return reference;
}

std::vector<LimitContentRow> LoadPrintedCardLines(TId commisionId)
{
    std::vector<LimitContentRow> lines;
    for (const CommisionRequestRow& row : LoadCommisionRequests(commisionId))
        lines.push_back(row.Content);
    std::ranges::stable_sort(lines, {}, [](const LimitContentRow& row) {
        return std::tuple(row.Line.ParentId, row.Line.Weight, row.Line.Ext);
    });
    return lines;
}
