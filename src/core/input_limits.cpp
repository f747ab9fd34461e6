#include "core/input_limits.h"

#include "core/numbers.h"

QString OutOfRangeText(const QString& caption, const QString& least, const QString& largest)
{
    return QString("%1 musi mieścić się między %2 a %3").arg(caption, least, largest);
}

namespace {

QString Shown(qint64 value, const InputLimit& limit)
{
    return limit.Grouped ? FormatFixed(value, limit.HeldDecimals, limit.ShownDecimals) : QString::number(value);
}

} // namespace

Result<> CheckLimit(qint64 value, const InputLimit& limit, const QString& caption)
{
    if (limit.Holds(value))
        return {};
    return Refuse(OutOfRangeText(caption, Shown(limit.Least, limit), Shown(limit.Largest, limit)));
}

Result<> FirstRefusal(std::initializer_list<Result<>> checks)
{
    for (const Result<>& check : checks)
        if (!check)
            return check;
    return {};
}
