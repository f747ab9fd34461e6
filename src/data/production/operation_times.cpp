#include "data/production/operation_times.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "core/sql/locked_write.h"
#include "core/sql/sql.h"
#include "data/admin/firm_settings.h"

#include <array>

TSeconds GetShiftStart(int shift)
{
    constexpr TSeconds FirstStart = 6 * 3600;
    constexpr TSeconds Length = 8 * 3600;
    constexpr std::array Keys{TStaticKey::FirstShiftStart, TStaticKey::SecondShiftStart, TStaticKey::ThirdShiftStart};

    const QString stored = shift >= 1 && shift <= std::ssize(Keys) ? GetStaticValue(Keys[shift - 1]) : QString();
    return stored.isEmpty() ? FirstStart + (shift - 1) * Length : TextToInt64(stored);
}

TSeconds FindEmployerOperationEnd(const OperationEndQuery& query)
{
    // Work registered without a production order has no document, and carries its negated date as RequestId.
    const auto end =
        SelectOne<TSeconds>("select P.TimeStart+P.Time from operationout P left join flow F on F.Id=P.FlowId "
                            "left join document Q on Q.Id=F.DocumentId where P.EmployerId=%d and P.Shift=%d "
                            "and (Q.DocDate=%d or (P.CommisionId=0 and P.RequestId=%d)) and %s limit 1",
                            query.EmployerId, query.Shift, query.Date, -query.Date,
                            query.Latest ? Sql("P.TimeStart<%d order by 1 desc", query.Time)
                                         : Sql("P.TimeStart>%d order by 1", query.Time));
    return end && *end >= 0 ? *end : GetShiftStart(query.Shift);
}

Result<> StampOperationDefaultTime(TId flowId)
{
    return LockedWrite("operationflow write", [&]() -> Result<> {
        Execute("update operationflow set DefaultTime=%d where DefaultTime=0 and FlowId=%d", TimeOfDay(), flowId);
        return {};
    });
}
