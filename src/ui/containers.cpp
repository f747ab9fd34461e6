#include "ui/containers.h"

#include "ui/children.h"
#include "ui/colors.h"

#include <QLabel>
#include <QPainter>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>

#include <algorithm>

namespace {

constexpr int CaptionGap = 2;
// The caption's text stands this far in from the rule's end, with a pixel of room on either side of it.
constexpr int CaptionIndent = 5;
constexpr int CaptionRoom = 2;

// A caption over an etched rule: a shadow line over a light one across the whole width, ending in short strokes
// down at both sides, interrupted by the text.
class CaptionLabel : public QLabel {
public:
    QSize sizeHint() const override { return Widened(QLabel::sizeHint()); }
    QSize minimumSizeHint() const override { return Widened(QLabel::minimumSizeHint()); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int h = fontMetrics().height();
        const int top = (h - 1) / 2;
        const QRect rule(0, top, width(), h + 3 - top);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(rule.translated(1, 1).adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rule.adjusted(0, 0, -1, -1));
        const QColor ground = palette().color(QPalette::Window);
        painter.fillRect(0, h + 1, width(), 2, ground);
        if (text().isEmpty())
            return;

        const int textWidth =
            std::min(fontMetrics().horizontalAdvance(ShownText()) + CaptionRoom, width() - 2 * CaptionIndent);
        const Qt::Alignment alignment = this->alignment() & Qt::AlignHorizontal_Mask;
        const int left = alignment & Qt::AlignRight     ? width() - textWidth - CaptionIndent
                         : alignment & Qt::AlignHCenter ? (width() - textWidth) / 2
                                                        : CaptionIndent;
        const QRect box(left, 0, textWidth, h);
        painter.fillRect(box, ground);
        painter.setClipRect(box);
        style()->drawItemText(&painter, box, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, palette(),
                              isEnabled(), text(), foregroundRole());
    }

private:
    // A lone "&" marks the key and is not shown; "&&" shows one.
    QString ShownText() const
    {
        const QChar pair(0xE000);
        return QString(text()).replace("&&", pair).remove('&').replace(pair, '&');
    }

    // Wide enough for the text between the rule's ends, which may make it wider than the text alone.
    QSize Widened(QSize size) const
    {
        if (text().isEmpty())
            return size;
        const int needed = fontMetrics().horizontalAdvance(ShownText()) + CaptionRoom + 2 * CaptionIndent;
        return {std::max(size.width(), needed), size.height()};
    }
};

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

TGroupCaption::TGroupCaption(const QString& caption, QWidget* content, Qt::Alignment alignment)
    : m_label(new CaptionLabel)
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
