#include "sales/frames/total_edit.h"

#include "core/numbers.h"

namespace {

QString CaptionNameOf(const QWidget& edit)
{
    return 'G' + edit.objectName().mid(1);
}

// What a click on a switching caption does, kept with the caption.
class CaptionSwitch : public QObject {
public:
    static constexpr const char* Name = "CaptionSwitch";

    CaptionSwitch(QObject* caption, std::function<void()> run) : QObject(caption), Run(std::move(run))
    {
        setObjectName(Name);
    }

    const std::function<void()> Run;
};

} // namespace

FormItem SwitchingCaption(const QString& first, const QString& second, const FormItem& content,
                          std::function<void(bool second)> onSwitch)
{
    const FormItem item = Captioned(first, content);
    auto* caption = static_cast<TGroupCaption*>(item.Widget());
    QLabel* label = caption->Label();
    QFont font = label->font();
    font.setItalic(true);
    label->setFont(font);
    label->setCursor(Qt::PointingHandCursor);
    // The switch lives with the caption, so that a window can work it as a click does.
    auto* toggle = new CaptionSwitch(caption, [=, showsSecond = false]() mutable {
        showsSecond = !showsSecond;
        caption->SetCaption(showsSecond ? second : first);
        onSwitch(showsSecond);
        ScheduleRules();
    });
    WatchClicks(label, [toggle] { toggle->Run(); });
    return item;
}

void SwitchCaption(QWidget& caption)
{
    if (QObject* toggle = caption.findChild<QObject*>(CaptionSwitch::Name, Qt::FindDirectChildrenOnly))
        static_cast<CaptionSwitch*>(toggle)->Run();
}

AmountEdit::AmountEdit(const QString& name) : MoneyEdit(name, {.Signed = true, .Info = true}) {}

FormItem AmountEdit::Field(const QString& caption, const InvoiceValut& valut)
{
    return Captioned(caption, WithUnit(valut)).Name(CaptionNameOf(*this));
}

FormItem AmountEdit::WithUnit(const InvoiceValut& valut)
{
    return Row{this, FormItem(new TLabel(objectName().replace("ESum", "CUnit"), valut.Code)).Hint(valut.Name)};
}

FormItem TotalEdit::SwitchingField(const InvoiceValut& valut)
{
    const auto show = [this](bool net) {
        m_showsNet = net;
        ShowChosen();
    };
    return SwitchingCaption("Razem brutto", "Razem netto", WithUnit(valut), show)
        .Name(CaptionNameOf(*this))
        .Hint("Przełącznik brutto/netto");
}

void TotalEdit::ShowTotals(const LineAmounts& totals, const LineAmounts& inCurrency, const QString& valutCode)
{
    m_totals = totals;
    m_inCurrency = inCurrency;
    m_valutCode = valutCode;
    ShowChosen();
}

void TotalEdit::ShowChosen()
{
    const auto chosen = m_showsNet ? &LineAmounts::Net : &LineAmounts::Gross;
    SetValue(m_totals.*chosen);
    QString hint = "VAT: " + FormatDecimal2(m_totals.Gross - m_totals.Net);
    if (!m_valutCode.isEmpty())
        hint += '\r' + m_valutCode + ": " + FormatDecimal2(m_inCurrency.*chosen);
    SetHint(hint);
}
