#include "analysis/quality/operation_figures.h"

#include "core/numbers.h"

#include <algorithm>
#include <limits>
#include <map>

namespace {

constexpr qint64 Thousand = 1'000;
constexpr qint64 SecondsPerHour = 3'600;
constexpr Wide RatioScale = 1'000'000'000;

// The employee's share of the planned line's norm in shift work, as a fraction; the whole norm elsewhere, and where
// the planned line holds no quantity to divide by.
struct Share {
    qint64 Part = 1;
    qint64 Whole = 1;
};

Share ShareOf(const ExecutedOperation& operation)
{
    if (!operation.OwnTime || !operation.ShiftWork || operation.PlannedCount == 0)
        return {};
    return {operation.ShiftCount, operation.PlannedCount};
}

TSeconds RealTime(const ExecutedOperation& operation)
{
    return operation.OwnTime && operation.ShiftWork ? operation.EmployerTime : operation.Time;
}

} // namespace

OperationTimes TimesOf(const ExecutedOperation& operation)
{
    const Share share = ShareOf(operation);
    const Wide divisor = Wide(Thousand) * share.Whole;
    // The defective part is scaled as the norm is, so that it never exceeds it.
    return {.Norm = RoundDiv(Wide(operation.UnitTime) * operation.Executed * share.Part, divisor),
            .Defect = RoundDiv(Wide(operation.UnitTime) * operation.Defective * share.Part, divisor),
            .Real = RealTime(operation)};
}

TQuantity ReasonCount(const ExecutedOperation& operation)
{
    return operation.OwnTime && operation.ShiftWork ? operation.ShiftCount : operation.Executed;
}

TQuantity ProductPieces(const ExecutedOperation& operation, TQuantity count)
{
    if (operation.OprDenominator == 0)
        return count;
    return RoundDiv(Wide(operation.OprNominator) * count, operation.OprDenominator);
}

TMoney ExtraOperationCost(const ExecutedOperation& operation)
{
    if (operation.Timed())
        return RoundDiv(Wide(RealTime(operation)) * operation.WorkPrice, SecondsPerHour);
    return RoundDiv(Wide(operation.Price) * ReasonCount(operation), Thousand);
}

TMoney DefectCost(const ExecutedOperation& operation)
{
    const TQuantity count = ReasonCount(operation);
    if (operation.Timed() && count != 0)
        return RoundDiv(Wide(RealTime(operation)) * operation.WorkPrice * operation.Defective,
                        Wide(count) * SecondsPerHour);
    return RoundDiv(Wide(operation.Price) * operation.Defective, Thousand);
}

std::optional<TSeconds> DefectDuration(const ExecutedOperation& operation)
{
    const TQuantity count = ReasonCount(operation);
    if (count == 0)
        return std::nullopt;
    return RoundDiv(Wide(RealTime(operation)) * operation.Defective, count);
}

std::optional<TPercent> Ratio(qint64 part, qint64 whole)
{
    if (whole <= 0)
        return std::nullopt;
    return RoundDiv(Wide(HundredPercent) * part, whole);
}

qint64 RatioKey(qint64 part, qint64 whole)
{
    constexpr qint64 none = std::numeric_limits<qint64>::min();
    if (whole <= 0)
        return none;
    const Wide key = Wide(part) * RatioScale / whole;
    return qint64(std::clamp<Wide>(key, none + 1, std::numeric_limits<qint64>::max()));
}

QString RatioText(qint64 part, qint64 whole, const QString& none)
{
    const std::optional<TPercent> ratio = Ratio(part, whole);
    return ratio ? FormatDecimal1(*ratio) : none;
}

std::vector<ResourcePerformance> SumPerResource(const std::vector<ExecutedOperation>& operations, bool byMachines)
{
    std::map<TId, ResourcePerformance> resources;
    for (const ExecutedOperation& operation : operations) {
        const TId id = byMachines ? operation.EngineId : operation.EmployerId;
        if (id == 0)
            continue;
        ResourcePerformance& resource = resources[id];
        if (resource.Id == 0)
            resource = {.Id = id, .Name = byMachines ? operation.EngineName : operation.EmployerName};
        const OperationTimes times = TimesOf(operation);
        resource.Times.Norm += times.Norm;
        resource.Times.Defect += times.Defect;
        resource.Times.Real += times.Real;
    }
    std::vector<ResourcePerformance> rows;
    rows.reserve(resources.size());
    for (auto& [id, resource] : resources)
        rows.push_back(std::move(resource));
    return rows;
}
