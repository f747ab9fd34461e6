#include "finance/sources/source_list.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "core/session.h"
#include "data/finance/payment_sources.h"
#include "finance/sources/source_editor.h"
#include "ui/lists/list_window.h"

namespace {

bool MayChange(TId id)
{
    return TACheckRights::CheckObject(TRight::SettlementsRegistration, id, TAreaKind::PaymentSource);
}

QString KindName(const PaymentCodeRow& row)
{
    return row.Kind == TPaymentSourceKind::CashBox ? "Kasa" : row.Kind == TPaymentSourceKind::Bank ? "Bank" : "Inne";
}

QString OpeningBalanceHint(const PaymentCodeRow& row)
{
    if (row.Date == 0)
        return {};
    return row.Code + "\nBO: " + FormatDecimal2(row.Value) + " z dnia " + FormatDate(row.Date);
}

class TAPaymentCodes : public ListWindow<PaymentCodeRow> {
public:
    static constexpr TRights RequiredRights = TRight::SettlementsRegistration;

    TAPaymentCodes()
        : ListWindow({
              .Name = "TAPaymentCodes",
              .Caption = "Symbole kas / banków (źródło) ...",
              .Columns = {Col::Code("Symbol", &PaymentCodeRow::Code), Col::Text("Opis", &PaymentCodeRow::Info),
                          Col::Text("Rodzaj", &KindName).Tight()},
              .List = {.Hint = &OpeningBalanceHint},
              .Load = [] { return LoadPaymentCodeList(CurrentUserId); },
              .Actions = {.Edit = [](TId id) { return MayChange(id) ? EditPaymentCode(id) : std::nullopt; },
                          .Add = [] { return EditPaymentCode(0); },
                          .Delete = [](TId id) { return MayChange(id) ? DeletePaymentCode(id) : Refuse({}); },
                          .AddCaption = "Dodaj"},
          })
    {
    }
};

} // namespace

void ShowPaymentCodes()
{
    ShowSingle<TAPaymentCodes>();
}

std::optional<TId> PickPaymentSource(TId current, bool cashBoxesOnly)
{
    return PickedId(PickFrom<TAPaymentCodes, PaymentCodeRow>(current, [cashBoxesOnly](const PaymentCodeRow& row) {
        return row.Allowed && (!cashBoxesOnly || row.Kind == TPaymentSourceKind::CashBox);
    }));
}
