#include "sales/frames/advances_edit.h"

#include "sales/editors/attach_dialog.h"
#include "ui/colors.h"
#include "ui/rules.h"

#include <algorithm>

namespace {

QString JoinedNumbers(const Advances& advances, const QString& separator)
{
    QStringList numbers;
    for (const Advance& advance : advances)
        numbers << advance.Number;
    return numbers.join(separator);
}

QString UnsettledWarning(const Advances& open)
{
    QStringList kinds;
    if (const auto prepaid = std::ranges::count(open, TInvoiceType::FZ, &Advance::Type))
        kinds << QString("zaliczkwe (%1)").arg(prepaid);
    if (const auto proForma = std::ranges::count(open, TInvoiceType::FP, &Advance::Type))
        kinds << QString("pro forma (%1)").arg(proForma);
    return kinds.isEmpty() ? QString() : "Nierozliczone faktury " + kinds.join(" oraz ");
}

} // namespace

AdvancesEdit::AdvancesEdit(const AdvancesOptions& options)
    : TextEdit("EPrevInvoice", {.ReadOnly = true, .Button = {[this] { Attach(); }, Icon::Attachment}}),
      m_options(options)
{
    setFocusPolicy(Qt::StrongFocus);
    EnableWhen(Button(), [this] { return m_invoiceId ? m_options.BrowsesSettled : m_agentId != 0; });
}

void AdvancesEdit::Offer(TId agentId, const QString& valutCode)
{
    m_agentId = agentId;
    m_valutCode = valutCode;
    m_attached.clear();
    Advances open = agentId ? LoadAttachableInvoices(agentId, valutCode) : Advances();
    if (!m_options.WarnsOfPrepaid)
        std::erase_if(open, [](const Advance& advance) { return advance.Type == TInvoiceType::FZ; });
    ShowState(UnsettledWarning(open), open, true);
}

void AdvancesEdit::ShowSettledBy(TId invoiceId)
{
    m_invoiceId = invoiceId;
    ShowAttached(LoadAttachedInvoices(invoiceId));
}

TDatabaseIdArray AdvancesEdit::Ids() const
{
    TDatabaseIdArray ids;
    for (const Advance& advance : m_attached)
        ids.push_back(advance.Id);
    return ids;
}

void AdvancesEdit::Attach()
{
    const auto chosen = ExecuteInvoiceAttach({.AgentId = m_agentId,
                                              .InvoiceId = m_invoiceId,
                                              .AttachedIds = Ids(),
                                              .ValutCode = m_valutCode,
                                              .AllKinds = m_options.TakesPrepaid});
    if (chosen)
        ShowAttached(LoadAdvances(*chosen));
}

void AdvancesEdit::ShowAttached(Advances attached)
{
    m_attached = std::move(attached);
    ShowState(JoinedNumbers(m_attached, ", "), m_attached, false);
}

void AdvancesEdit::ShowState(const QString& text, const Advances& named, bool isWarning)
{
    QFont style = font();
    style.setItalic(isWarning);
    setFont(style);
    SetTextColor(this, isWarning ? m_options.WarningColor : QColor());
    SetHint(JoinedNumbers(named, "\r"));
    SetValue(text);
}
