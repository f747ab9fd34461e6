#include "ui/containers.h"

#include "ui/children.h"
#include "ui/colors.h"

#include <QLabel>
#include <QSplitter>
#include <QTabWidget>

#include <algorithm>

namespace {

constexpr int CaptionGap = 2;

void CollectTabStops(QWidget* widget, std::vector<QWidget*>& stops);

void CollectTabStops(QLayout* layout, std::vector<QWidget*>& stops)
{
    for (int i = 0; i < layout->count(); ++i) {
        if (QWidget* widget = layout->itemAt(i)->widget())
            CollectTabStops(widget, stops);
        else if (QLayout* inner = layout->itemAt(i)->layout())
            CollectTabStops(inner, stops);
    }
}

void CollectTabStops(QWidget* widget, std::vector<QWidget*>& stops)
{
    if (auto* pages = qobject_cast<QTabWidget*>(widget)) {
        stops.push_back(pages->tabBar());
        for (int i = 0; i < pages->count(); ++i)
            CollectTabStops(pages->widget(i), stops);
    } else if (auto* splitter = qobject_cast<QSplitter*>(widget)) {
        for (int i = 0; i < splitter->count(); ++i)
            CollectTabStops(splitter->widget(i), stops);
    } else if (widget->focusPolicy() & Qt::TabFocus) {
        stops.push_back(widget);
    } else if (widget->layout()) {
        CollectTabStops(widget->layout(), stops);
    }
}

std::vector<QWidget*> TabStops(QWidget* root)
{
    std::vector<QWidget*> stops;
    CollectTabStops(root, stops);
    return stops;
}

} // namespace

TLayout::TLayout(Qt::Orientation orientation)
    : m_box(new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this))
{
    m_box->setContentsMargins({});
    m_box->setSpacing(FormSpacing);
    m_box->setAlignment(orientation == Qt::Horizontal ? Qt::AlignTop | Qt::AlignLeft : Qt::AlignTop);
}

TGroupCaption::TGroupCaption(const QString& caption, QWidget* content, Qt::Alignment alignment) : m_label(new QLabel)
{
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins({});
    box->setSpacing(CaptionGap);
    box->setAlignment(Qt::AlignTop);
    box->addWidget(m_label);
    box->addWidget(content);

    QWidget* stop = FirstTabStop(content);
    m_label->setBuddy(stop ? stop : content);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(alignment | Qt::AlignBottom);
    m_label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    SetCaption(caption);
    AddRule(this, [this] { ShowValidity(); });
}

QString TGroupCaption::Caption() const
{
    return m_label->text();
}

void TGroupCaption::SetCaption(const QString& caption)
{
    m_label->setText(caption);
}

bool TGroupCaption::IsValid() const
{
    return (!m_isValid || m_isValid()) &&
           std::ranges::all_of(m_contentValid, [](const Predicate& valid) { return valid(); });
}

void TGroupCaption::SetValidWhen(Predicate condition)
{
    m_isValid = std::move(condition);
    ScheduleRules();
}

void TGroupCaption::ValidOnlyWhile(Predicate condition)
{
    m_contentValid.push_back(std::move(condition));
    ScheduleRules();
}

void TGroupCaption::SetWarnWhen(Predicate condition, const QColor& color)
{
    m_warns = std::move(condition);
    m_warnColor = color;
    ScheduleRules();
}

void TGroupCaption::ShowValidity()
{
    if (!m_isValid && m_contentValid.empty() && !m_warns)
        return;
    const bool warns = IsValid() && m_warns && m_warns();
    SetTextColor(m_label, warns && m_warnColor.isValid() ? m_warnColor : warns || !IsValid() ? ErrorColor : QColor());
}

TGroupLayout::TGroupLayout(const QString& caption, QWidget* content) : QGroupBox(caption)
{
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(FormSpacing, FormSpacing, FormSpacing, FormSpacing);
    box->setAlignment(Qt::AlignTop);
    box->addWidget(content);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

bool AllCaptionsValid(const QWidget* root)
{
    return std::ranges::all_of(ChildrenOfType<TGroupCaption>(root), &TGroupCaption::IsValid);
}

QWidget* FirstTabStop(QWidget* root)
{
    for (QWidget* stop : TabStops(root)) {
        if (stop->isEnabled() && (stop == root || stop->isVisibleTo(root)) && !qobject_cast<QTabBar*>(stop))
            return stop;
    }
    return nullptr;
}

void ArrangeTabOrder(QWidget* root)
{
    const auto stops = TabStops(root);
    for (size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}
