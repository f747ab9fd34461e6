#include "analysis/frame/analysis_filters.h"

#include "core/dates.h"
#include "data/dictionaries/currencies.h"
#include "masterdata/partners/contractor_list.h"
#include "ui/layout.h"

QString PeriodText(TDay from, TDay to)
{
    if (from == 0 && to == 0)
        return "cały";
    QString text;
    if (from != 0)
        text = "od " + FormatDate(from) + " ";
    if (to != 0)
        text += "do " + FormatDate(to);
    return text;
}

bool IsPeriodWarned(TDay from, TDay to, PeriodWarning warning)
{
    if (warning == PeriodWarning::Never || from == 0 || to == 0)
        return false;
    return warning == PeriodWarning::Earlier ? to < from : to <= from;
}

QString PartyText(const QString& code, const QString& name)
{
    return code.isEmpty() ? QString("wszyscy") : code + " (" + name + ")";
}

PeriodFilter::PeriodFilter(TDay from, TDay to, const PeriodCaptions& captions)
    : EFrDate(new DateEdit("EFrDate", {.Value = from})), EToDate(new DateEdit("EToDate", {.Value = to}))
{
    FillWidget(this, Row{Captioned(captions.From, EFrDate),
                         Captioned(captions.To, EToDate).Warn([this, warning = captions.Warning] {
                             return IsPeriodWarned(From(), To(), warning);
                         })});
    EFrDate->OnChange += [this] { OnChange(); };
    EToDate->OnChange += [this] { OnChange(); };
}

void LockFilter(TAutoAdjust* edit, TId id)
{
    edit->SetValue(id);
    edit->SetReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
}

LookupOptions ModeAgentLookup(std::function<bool()> suppliers, std::optional<AgentRole> pickerStartsOn)
{
    const LookupOptions ofSuppliers =
        AgentLookup({.Role = AgentRole::Supplier, .ActiveOnly = false, .PickerStartsOn = pickerStartsOn});
    const LookupOptions ofReceivers =
        AgentLookup({.Role = AgentRole::Receiver, .ActiveOnly = false, .PickerStartsOn = pickerStartsOn});
    LookupOptions options = ofSuppliers;
    options.Load = [=] { return (suppliers() ? ofSuppliers : ofReceivers).Load(); };
    options.Pick = [=](TId id) { return (suppliers() ? ofSuppliers : ofReceivers).Pick(id); };
    return options;
}

QLabel* BaseCurrencyLabel()
{
    const CodeName base = GetBaseValutCodeName().value_or(CodeName{});
    auto* label = new QLabel(base.Code);
    label->setObjectName("CUnit");
    label->setToolTip(base.Name);
    label->setStyleSheet("color: navy; font-weight: bold;");
    return label;
}
