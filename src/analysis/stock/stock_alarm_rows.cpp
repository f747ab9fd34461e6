#include "analysis/stock/stock_alarm_rows.h"

#include "core/numbers.h"

namespace {

AlarmGap GapOf(TQuantity count, TMoney price)
{
    return {.Count = count, .Value = MulDiv(count, price, QuantityScale)};
}

} // namespace

AlarmRow StockAlarmRow(const AlarmLevels& levels, TAlarmPercent percent)
{
    const TQuantity min = levels.MinState * QuantityScale;
    const TQuantity max = levels.MaxState * QuantityScale;
    const TQuantity raisedMin = RoundDiv(Wide(min) * (percent + 100), 100);
    const TQuantity state = levels.State;
    AlarmRow row;
    if (min > 0)
        row.Min = min;
    if (max > 0)
        row.Max = max;
    if (min > 0 && state < min)
        row.ToMin = GapOf(min - state, levels.Price);
    if (min > 0 && state < raisedMin && percent > 0)
        row.ToRaisedMin = GapOf(raisedMin - state, levels.Price);
    const bool maximumReport = percent < 0;
    if (max > 0 && !(maximumReport && state <= max))
        row.ToMax = GapOf(maximumReport ? state - max : max - state, levels.Price);
    return row;
}
