#include "ui/starting_number_dialog.h"

#include "core/definitions/invoice_kind_texts.h"
#include "data/admin/number_series.h"
#include "ui/controls.h"
#include "ui/edits/number_edit.h"
#include "ui/message_dialog.h"
#include "ui/window.h"

namespace {

constexpr qint64 HighestStartingNumber = 9999;
constexpr qint64 InvoiceKindMask = 7;

QString KindText(StateKey series)
{
    if (series.Id != StateGroups::DocumentNumbers) {
        const auto type = static_cast<TInvoiceType>(series.Sub & InvoiceKindMask);
        const TInvoiceInfo kind = GetInvoiceKindTexts(type, series.Id == StateGroups::CorrectionNumbers);
        return kind.Symbol + '\n' + kind.Name;
    }
    const auto type = static_cast<TDocType>(series.Sub);
    if (type == CorrectionDocType)
        return "KOR\nKorekta dokumentu";
    return DocInfoTable[type].Symbol + '\n' + DocInfoTable[type].Name;
}

class TAChangeDocNumber : public Window {
public:
    explicit TAChangeDocNumber(const QString& info)
        : Window("TAChangeDocNumber", " Startowy numer dokumentu ...", {320, 0})
    {
        SetLayout(Column{
            new TLabel("LInfo", info, LabelStyle::Notice),
            Row{Stretch{}, "&Numer pierwszego dokumentu", ENumber, Stretch{}},
            Buttons{Stretch{}, AddAcceptCommand([this] { return ENumber->TextMatchesValue(); }, "Ustaw"),
                    AddCancelCommand(), Stretch{}},
        });
    }

    TFixedIntegerEdit* ENumber = new TFixedIntegerEdit("ENumber", {.Value = 1, .Min = 1, .Max = HighestStartingNumber});
};

} // namespace

bool ExecuteChangeDocNumber(StateKey series, const QString& symbol)
{
    if (!CanSetStartingNumber(series))
        return true;
    TAChangeDocNumber dialog(symbol.isEmpty() ? KindText(series) : KindText(series) + "\nz symbolem " + symbol);
    return dialog.ShowModal() && CheckResult(SetStartingNumber(series, dialog.ENumber->Value()));
}
