#include "finance/sources/source_editor.h"

#include "core/session.h"
#include "data/finance/payment_sources.h"
#include "masterdata/dictionaries/currency_list.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"
#include "ui/record_editor.h"

namespace {

constexpr TMoney MaxOpeningBalance = 999'999'999'9900;
constexpr qint64 MaxNextNumber = 99'999;
// The choice lists the kinds from the last to the first.
constexpr int LastKind = int(TPaymentSourceKind::Bank);

TIntegerEdit* NewNumberEdit(const QString& name, const QString& hint)
{
    return new TIntegerEdit(name, {.Min = 1, .Max = MaxNextNumber, .Hint = hint});
}

class TAPaymentCodeEdit : public RecordEditor<PaymentCode> {
public:
    explicit TAPaymentCodeEdit(TId id)
        : RecordEditor(
              "TAPaymentCodeEdit", " Edycja symbolu ...", {},
              GetPaymentCodeRecord(id).value_or(PaymentCode{.Id = id, .ValutId = GetBaseValutId()}),
              {[this](const PaymentCode& source) { return InsertPaymentCode(source, m_numbers, CurrentUserId); },
               UpdatePaymentCode}),
          m_numbers(GetPaymentCodeNumbers(id))
    {
        SetHeading(&PaymentCode::Code);
        SetForm(Column{
            Row{Captioned("&Symbol", Bind(ECode, Record.Code)).Valid([this] { return !Record.Code.isEmpty(); }),
                Captioned("R&odzaj", Watch(EKind))},
            Captioned("&Opis", Bind(EInfo, Record.Info)),
            Row{Captioned("&BO", Bind(EValue, Record.Value)), Captioned("&Z dnia", Bind(EDate, Record.Date)),
                Captioned("Wa&luta", Bind(EValut, Record.ValutId)).Valid([this] {
                    return Record.ValutId != 0 || Record.Kind == TPaymentSourceKind::Bank;
                })},
            Framed("Kolejne numery",
                   Row{Captioned("K&P", Bind(EKP, m_numbers.CashIn)), Captioned("K&W", Bind(EKW, m_numbers.CashOut)),
                       Captioned("&RK", Bind(EKR, m_numbers.CashReport)), Stretch{}})
                .Visible([this] { return Record.Kind == TPaymentSourceKind::CashBox; }),
        });
        EKind->SetValue(LastKind - int(Record.Kind));
        EKind->OnChange += [this] { Record.Kind = static_cast<TPaymentSourceKind>(LastKind - EKind->Value()); };
        if (!IsNew())
            LockFixedFields();
    }

private:
    void LockFixedFields()
    {
        ECode->SetReadOnly(true);
        EKind->setEnabled(false);
        EValut->SetReadOnly(Record.Kind != TPaymentSourceKind::Other);
        for (TIntegerEdit* number : {EKP, EKW, EKR})
            number->SetReadOnly(true);
        FocusControl(EValue);
    }

    PaymentCodeNumbers m_numbers;
    TextEdit* ECode = new TextEdit("ECode", {.MaxLength = 8, .Case = LetterCase::Upper, .Hint = "Symbol żródła"});
    TComboBox* EKind = new TComboBox("EKind", {"Bank", "Kasa", "Inny"});
    TextEdit* EInfo = new TextEdit("EInfo", {.MaxLength = 32, .Hint = "Opis żródła"});
    MoneyEdit* EValue = new MoneyEdit("EValue", {.Max = MaxOpeningBalance});
    DateEdit* EDate = new DateEdit("EDate");
    TAutoAdjust* EValut = new TAutoAdjust("EValut", ValutLookup());
    TIntegerEdit* EKP = NewNumberEdit("EKP", "Kasa Przyjmie");
    TIntegerEdit* EKW = NewNumberEdit("EKW", "Kasa Wyda");
    TIntegerEdit* EKR = NewNumberEdit("EKR", "Raport Kasowy");
};

} // namespace

std::optional<TId> EditPaymentCode(TId id)
{
    return RunEditor<TAPaymentCodeEdit>(id);
}
