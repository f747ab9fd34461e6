#include "ui/layout.h"

#include "ui/command.h"
#include "ui/controls.h"

#include <QGridLayout>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>

#include <algorithm>

namespace {

constexpr int PageMargin = 8;
constexpr int ControlFrame = 14;
constexpr int EditPadding = 10;

// A bar drawn as a thin line across the window: a grip of dots in its middle would seem to belong to whatever stands
// centred above it, such as a button.
class SplitterHandle : public QSplitterHandle {
public:
    using QSplitterHandle::QSplitterHandle;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QColor color = palette().color(QPalette::Midlight);
        if (orientation() == Qt::Vertical)
            painter.fillRect(0, height() / 2, width(), 1, color);
        else
            painter.fillRect(width() / 2, 0, 1, height(), color);
    }
};

class PaneSplitter : public QSplitter {
public:
    using QSplitter::QSplitter;

protected:
    QSplitterHandle* createHandle() override { return new SplitterHandle(orientation(), this); }
};

int WidthOfCharacters(const QWidget* widget, int characters)
{
    return widget->fontMetrics().horizontalAdvance(u'0') * characters + ControlFrame;
}

int HeightOfLines(const QWidget* widget, int lines)
{
    return widget->fontMetrics().lineSpacing() * lines + ControlFrame;
}

// Sizes are given for the control, not for the caption around it.
QWidget* SizedPart(QWidget* widget)
{
    return dynamic_cast<TGroupCaption*>(widget) ? widget->layout()->itemAt(1)->widget() : widget;
}

void SetPolicy(QWidget* widget, Qt::Orientation direction, QSizePolicy::Policy policy)
{
    QSizePolicy both = widget->sizePolicy();
    direction == Qt::Horizontal ? both.setHorizontalPolicy(policy) : both.setVerticalPolicy(policy);
    widget->setSizePolicy(both);
}

TGroupCaption* CaptionOf(const FormItem& item)
{
    auto* caption = dynamic_cast<TGroupCaption*>(item.Widget());
    if (!caption)
        throw std::logic_error("Only a captioned item can show validity");
    return caption;
}

bool GrowsDownwards(const QWidget* widget)
{
    const Qt::Orientations inner = widget->layout() ? widget->layout()->expandingDirections() : Qt::Orientations();
    return (widget->sizePolicy().expandingDirections() | inner) & Qt::Vertical;
}

bool IsBareControl(const QWidget* widget)
{
    const bool isContainer = dynamic_cast<const TGroupCaption*>(widget) || dynamic_cast<const TLayout*>(widget) ||
                             dynamic_cast<const TGroupLayout*>(widget);
    return !isContainer && !GrowsDownwards(widget);
}

std::vector<QWidget*> WidgetsOf(const FormItems& items)
{
    std::vector<QWidget*> widgets;
    for (const FormItem& item : items) {
        if (QWidget* widget = item.Widget())
            widgets.push_back(widget);
    }
    return widgets;
}

// A bare control lines up with the edits of its captioned neighbours, or with the top of a list.
void AlignAcross(QLayout* layout, const std::vector<QWidget*>& line)
{
    const auto isCaptioned = [](const QWidget* widget) { return dynamic_cast<const TGroupCaption*>(widget); };
    const bool besideList = std::ranges::any_of(line, GrowsDownwards);
    if (!besideList && std::ranges::none_of(line, isCaptioned))
        return;
    for (QWidget* widget : line) {
        if (!IsBareControl(widget))
            continue;
        layout->setAlignment(widget, besideList ? Qt::AlignTop : Qt::AlignBottom);
        if (qobject_cast<QLabel*>(widget))
            widget->setMinimumHeight(std::max(widget->minimumHeight(), widget->fontMetrics().height() + EditPadding));
    }
}

// A text with an "&" key focuses the control that follows it.
void LinkLabels(const std::vector<QWidget*>& line)
{
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        auto* label = qobject_cast<QLabel*>(line[i]);
        if (!label || !label->objectName().isEmpty() || !label->text().contains(u'&'))
            continue;
        QWidget* stop = FirstTabStop(line[i + 1]);
        label->setBuddy(stop ? stop : line[i + 1]);
    }
}

} // namespace

struct FormBuilder {
    static QWidget* Stack(Qt::Orientation orientation, const FormItems& items)
    {
        auto* stack = new TLayout(orientation);
        for (const FormItem& item : items) {
            if (item.m_isStretch)
                stack->Box()->addStretch(item.m_share);
            else if (QWidget* widget = item.Widget())
                stack->Box()->addWidget(widget, item.m_share);
        }
        LinkLabels(WidgetsOf(items));
        if (orientation == Qt::Horizontal)
            AlignAcross(stack->Box(), WidgetsOf(items));
        return stack;
    }

    static QWidget* Table(const std::vector<FormItems>& rows)
    {
        auto* table = new TLayout(Qt::Horizontal);
        auto* grid = new QGridLayout;
        table->Box()->addLayout(grid);
        grid->setSpacing(FormSpacing);
        for (int row = 0; row < std::ssize(rows); ++row) {
            int column = 0;
            for (const FormItem& item : rows[row]) {
                if (QWidget* widget = item.Widget())
                    grid->addWidget(widget, row, column, 1, item.m_span);
                if (item.m_share > 0)
                    grid->setColumnStretch(column, item.m_share);
                column += item.m_span;
            }
            LinkLabels(WidgetsOf(rows[row]));
            AlignAcross(grid, WidgetsOf(rows[row]));
        }
        return table;
    }

    static QWidget* ButtonRow(FormItems items)
    {
        for (FormItem& item : items) {
            if (item.m_command)
                item = item.m_command->ButtonWithKey();
        }
        return Stack(Qt::Horizontal, items);
    }

    static QWidget* Splitter(Qt::Orientation orientation, const FormItems& panes)
    {
        auto* splitter = new PaneSplitter(orientation);
        splitter->setChildrenCollapsible(false);
        splitter->setHandleWidth(FormSpacing);
        splitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        for (const FormItem& pane : panes) {
            if (!pane.Widget())
                continue;
            splitter->addWidget(pane.Widget());
            splitter->setStretchFactor(splitter->count() - 1, pane.m_share);
        }
        return splitter;
    }
};

FormItem::FormItem(QWidget* widget) : m_widget(widget) {}

FormItem::FormItem(Command* command) : m_command(command) {}

FormItem::FormItem(const char* text) : FormItem(QString(text)) {}

FormItem::FormItem(const QString& text) : m_widget(new TLabel({}, text)) {}

QWidget* FormItem::Widget() const
{
    return m_command ? m_command->Button() : m_widget;
}

FormItem FormItem::Name(const QString& name) const
{
    Widget()->setObjectName(name);
    return *this;
}

FormItem FormItem::Hint(const QString& hint) const
{
    SetHint(Widget(), hint);
    return *this;
}

FormItem FormItem::Width(int characters) const
{
    QWidget* control = SizedPart(Widget());
    if (control == Widget()) {
        control->setFixedWidth(WidthOfCharacters(control, characters));
    } else {
        MinWidth(characters);
        SetPolicy(control, Qt::Horizontal, QSizePolicy::Ignored);
    }
    SetPolicy(Widget(), Qt::Horizontal, QSizePolicy::Fixed);
    return *this;
}

FormItem FormItem::MinWidth(int characters) const
{
    QWidget* control = SizedPart(Widget());
    control->setMinimumWidth(WidthOfCharacters(control, characters));
    return *this;
}

FormItem FormItem::Lines(int lines) const
{
    QWidget* control = SizedPart(Widget());
    control->setFixedHeight(HeightOfLines(control, lines));
    SetPolicy(control, Qt::Vertical, QSizePolicy::Fixed);
    return *this;
}

FormItem FormItem::MinLines(int lines) const
{
    QWidget* control = SizedPart(Widget());
    control->setMinimumHeight(HeightOfLines(control, lines));
    return *this;
}

FormItem FormItem::Grow(int share) const
{
    FormItem item = *this;
    item.m_share = share;
    return item;
}

FormItem FormItem::Span(int columns) const
{
    FormItem item = *this;
    item.m_span = columns;
    return item;
}

FormItem FormItem::Enabled(Predicate condition) const
{
    EnableWhen(Widget(), std::move(condition));
    return *this;
}

FormItem FormItem::Visible(Predicate condition) const
{
    ShowWhen(Widget(), std::move(condition));
    return *this;
}

FormItem FormItem::Valid(Predicate condition) const
{
    CaptionOf(*this)->SetValidWhen(std::move(condition));
    return *this;
}

FormItem FormItem::Warn(Predicate condition, const QColor& color) const
{
    CaptionOf(*this)->SetWarnWhen(std::move(condition), color);
    return *this;
}

Stretch::Stretch()
{
    m_isStretch = true;
    m_share = 1;
}

Row::Row(std::initializer_list<FormItem> items) : Row(FormItems(items)) {}

Row::Row(const FormItems& items) : FormItem(FormBuilder::Stack(Qt::Horizontal, items)) {}

Column::Column(std::initializer_list<FormItem> items) : Column(FormItems(items)) {}

Column::Column(const FormItems& items) : FormItem(FormBuilder::Stack(Qt::Vertical, items)) {}

Grid::Grid(std::initializer_list<FormItems> rows) : Grid(std::vector<FormItems>(rows)) {}

Grid::Grid(const std::vector<FormItems>& rows) : FormItem(FormBuilder::Table(rows)) {}

Buttons::Buttons(std::initializer_list<FormItem> items) : Buttons(FormItems(items)) {}

Buttons::Buttons(const FormItems& items) : FormItem(FormBuilder::ButtonRow(items)) {}

FormItem Captioned(const QString& caption, const FormItem& content)
{
    auto* group = new TGroupCaption(caption, content.Widget());
    if (const QString name = content.Widget()->objectName(); name.startsWith(u'E') || name.startsWith(u'V'))
        group->setObjectName("G" + name.mid(1));
    return group;
}

FormItem Framed(const QString& caption, const FormItem& content)
{
    return new TGroupLayout(caption, content.Widget());
}

FormItem Split(Qt::Orientation orientation, const FormItems& panes)
{
    return FormBuilder::Splitter(orientation, panes);
}

FormItem Tabs(const std::vector<Tab>& tabs)
{
    return Tabs(new TPageControl("Pages"), tabs);
}

FormItem Tabs(TPageControl* pages, const std::vector<Tab>& tabs)
{
    for (const Tab& tab : tabs) {
        auto* page = new QWidget;
        FillWidget(page, tab.Content, PageMargin);
        const int index = pages->addTab(page, tab.Caption);
        if (!tab.Visible)
            continue;
        AddRule(pages, [pages, index, isVisible = tab.Visible] {
            if (const bool visible = isVisible(); visible != pages->isTabVisible(index)) {
                if (!visible && pages->Value() == index)
                    pages->SetValue(0);
                pages->setTabVisible(index, visible);
            }
        });
    }
    return pages;
}

void FillWidget(QWidget* widget, const FormItem& content, int margin)
{
    auto* box = new QVBoxLayout(widget);
    box->setContentsMargins(margin, margin, margin, margin);
    box->addWidget(content.Widget());
}
