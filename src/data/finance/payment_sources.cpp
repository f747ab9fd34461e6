#include "data/finance/payment_sources.h"

#include "core/dates.h"
#include "core/input_limits.h"
#include "data/admin/state.h"
#include "data/admin/users.h"
#include "data/dictionaries/dictionary.h"
#include "data/finance/payments.h"

namespace {

const Dictionary<PaymentCode> PaymentCodes(
    {
        .Table = "paymentcode",
        .CodeTaken = "Takie kod już istnieje",
        .Gone = "Kod został skasowany",
        .InUse = "Ten kod jest użyty",
        .UsedBy = {{"payment", "CodeId"}},
        .Owned = {{"userarea", "AreaId", Sql("Kind=%d", TAreaKind::PaymentSource)}},
    },
    {
        {"Code", &PaymentCode::Code, ColumnRole::Key},
        {"Info", &PaymentCode::Info},
        {"Value", &PaymentCode::Value},
        {"Date", &PaymentCode::Date},
        {"CashBox", &PaymentCode::Kind, ColumnRole::Fixed},
        {"ValutId", &PaymentCode::ValutId},
    });

// What the source's editor lets through: its opening balance, and the day it holds from, if any.
Result<> CheckOpening(const PaymentCode& source)
{
    return FirstRefusal(
        {CheckLimit(source.Value, InputLimits::OpeningBalance, "BO"), CheckRecordDayOrNone(source.Date, "Z dnia")});
}

} // namespace

Result<TId> InsertPaymentCode(const PaymentCode& source, const PaymentCodeNumbers& numbers, TId creatorId)
{
    if (const Result<> checked = CheckOpening(source); !checked)
        return Refuse(checked.error());
    return LockedWrite("paymentcode write, userarea write, state write", [&]() -> Result<TId> {
        const TId id = OrThrow(PaymentCodes.Insert(source));
        InsertUserAreaRow(creatorId, id, TAreaKind::PaymentSource);
        SetStateValue({StateGroups::CashInNumbers, id}, numbers.CashIn);
        SetStateValue({StateGroups::CashOutNumbers, id}, numbers.CashOut);
        SetStateValue({StateGroups::CashReportNumbers, id}, numbers.CashReport);
        return id;
    });
}

Result<> UpdatePaymentCode(const PaymentCode& source)
{
    if (const Result<> checked = CheckOpening(source); !checked)
        return checked;
    return PaymentCodes.Update(source);
}

Result<> DeletePaymentCode(TId id)
{
    return PaymentCodes.Delete(id);
}

std::optional<PaymentCode> GetPaymentCodeRecord(TId id)
{
    return PaymentCodes.Get(id);
}

PaymentCodeNumbers GetPaymentCodeNumbers(TId id)
{
    const auto next = [id](int group) { return GetStateValue({group, id}).value_or(1); };
    return {next(StateGroups::CashInNumbers), next(StateGroups::CashOutNumbers), next(StateGroups::CashReportNumbers)};
}

TId GetPaymentCodeValut(TId id)
{
    return SelectValue("select ValutId from paymentcode where Id=%d", id);
}

TMoney GetPaymentCodeBalance(TId id, TDay date)
{
    const auto source = GetPaymentCodeRecord(id);
    if (!source)
        return 0;
    const auto turnovers =
        SelectAll<TMoney>("select sum(if(Kind=%d,-Value,Value)) from payment"
                          " where CodeId=%d and SrcDate>=%d and SrcDate<%d group by ValutId",
                          TPaymentKind::CashOut, id, std::min(date, source->Date), std::max(date, source->Date));
    if (turnovers.size() > 1)
        return 0;
    const TMoney turnover = turnovers.empty() ? 0 : turnovers.front();
    return source->Value + (date > source->Date ? turnover : -turnover);
}

std::vector<PaymentCodeRow> LoadPaymentCodeList(TId userId)
{
    return SelectAll<PaymentCodeRow>("select Id,Code,Info,Value,Date,CashBox,%s from paymentcode order by Id",
                                     GrantedTo(userId, TAreaKind::PaymentSource));
}

LookupList LoadPaymentCodeLookup(TId userId)
{
    return PaymentCodes.Lookup(GrantedTo(userId, TAreaKind::PaymentSource), "Info");
}

LookupList LoadCashBoxLookup(TId userId)
{
    return PaymentCodes.Lookup(
        Sql("CashBox=%d and %s", TPaymentSourceKind::CashBox, GrantedTo(userId, TAreaKind::PaymentSource)), "Info");
}
