#include "data/orders/order_line_rules.h"

#include "core/dates.h"
#include "core/input_limits.h"
#include "core/numbers.h"

#include <algorithm>

TQuantity LineNeed(TQuantity count, TQuantity done)
{
    return std::max<TQuantity>(0, count - done);
}

ReservationCut CutReservations(const std::vector<ReservationShare>& byPriority, TQuantity need)
{
    ReservationCut cut;
    TQuantity kept = 0;
    bool cutting = false;
    for (const ReservationShare& share : byPriority) {
        if (cutting) {
            cut.Deleted.push_back(share.Id);
        } else if (kept + share.Count <= need) {
            kept += share.Count;
        } else {
            cutting = true;
            if (kept < need)
                cut.Reduced = ReservationShare{share.Id, need - kept};
            else
                cut.Deleted.push_back(share.Id);
        }
    }
    return cut;
}

TPercent OpeningDiscount(std::optional<TPercent> stored, TPercent general)
{
    return stored.value_or(general);
}

std::optional<PriceProposal> ProposeLinePrice(std::optional<TMoney> contract, int level, const CataloguePrices& prices,
                                              bool levelInForeignCurrency)
{
    if (contract)
        return PriceProposal{*contract, true};
    if (level < 0 || level >= PriceLevels)
        return std::nullopt;
    return PriceProposal{prices[static_cast<size_t>(level)], levelInForeignCurrency};
}

TMoney ShownLinePrice(TMoney stored, bool storedInCustomerCurrency, bool showInCustomerCurrency, TRate rate)
{
    if (storedInCustomerCurrency == showInCustomerCurrency || rate <= 0)
        return stored;
    return showInCustomerCurrency ? MulDiv(stored, RateScale, rate) : MulDiv(stored, rate, RateScale);
}

Result<> CheckOrderLineInput(TQuantity count, TMoney price, TPercent discount, TDay doneDate)
{
    return FirstRefusal(
        {CheckLimit(count, InputLimits::OrderedCount, "Ilość"), CheckLimit(price, InputLimits::OrderPrice, "Cena"),
         CheckLimit(discount, InputLimits::Discount, "Rabat"), CheckRecordDayOrNone(doneDate, "Termin realizacji")});
}
