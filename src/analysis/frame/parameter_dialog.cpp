#include "analysis/frame/parameter_dialog.h"

#include "analysis/frame/analysis_filters.h"
#include "masterdata/dictionaries/warehouse_list.h"
#include "ui/command.h"
#include "ui/containers.h"
#include "ui/layout.h"

namespace {

const QString StoredStockKey = "StcId";

} // namespace

ParameterDialog::ParameterDialog(ParameterDialogShape shape)
    : Window(shape.Name, shape.Caption, shape.MinimumSize),
      EStock(new TAutoAdjust("EStock", StockLookup(shape.StockTypes))),
      BtnPrint(AddCommand({.Name = "BtnPrint",
                           .Caption = "Wykonaj",
                           .Key = Qt::Key_F9,
                           .Icon = Icon::Print,
                           .Hint = shape.RunHint,
                           .Enabled =
                               [this, can = shape.CanRun, needsStock = shape.NeedsStock] {
                                   return (!needsStock || StockId() > 0) && AllCaptionsValid(this) && DatesAreWhole() &&
                                          (!can || can());
                               },
                           .Run = shape.Run})),
      m_fixed(shape.Fixed)
{
    SetKeyCaptionColor(AnalysisKeyColor);
    if (shape.RunOnEnter)
        AddCommand({.Name = "MnuEnter", .Key = Qt::Key_Return, .Run = [this] { BtnPrint->Execute(); }});
    TId stockId = shape.StockId;
    if (shape.StoresStock) {
        if (stockId <= 0) {
            bool isNumber = false;
            const TId stored = Stored().Value(StoredStockKey).toString().toLongLong(&isNumber);
            if (isNumber)
                stockId = stored;
        }
        OnClose += [this] { Stored().Set(StoredStockKey, QString::number(StockId())); };
    }
    if (stockId > 0)
        EStock->SelectById(stockId, true);
}

FormItem ParameterDialog::StockItem()
{
    return Captioned("&Magazyn", EStock).Warn([this] { return StockId() <= 0; }).Width(24);
}

void ParameterDialog::SetForm(const FormItem& parameters, const FormItems& otherButtons)
{
    FormItems buttons = otherButtons;
    buttons.push_back(Stretch{});
    buttons.push_back(BtnPrint);
    SetLayout(Column{parameters, Buttons(buttons)});
    if (m_fixed)
        layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QString StockText(TId stockId)
{
    const std::optional<Stock> stock = GetStock(stockId);
    return stock ? stock->Code + " (" + stock->Name + ")" : QString();
}
