#include "ui/lists/details_pane.h"

#include "core/sql/engine.h"
#include "ui/colors.h"
#include "ui/command.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/timer.h"

#include <QSplitter>

namespace {
constexpr int AfterMoveMs = 300;
constexpr int AfterLoadMs = 5;
} // namespace

DetailsPane::DetailsPane(ListViewBase& list, DetailSet details, std::function<RowDetails()> read)
    : m_list(list), m_details(std::move(details)), m_read(std::move(read)),
      m_caption(new TLabel("CDetail", {}, LabelStyle::Heading)),
      m_lines(new ListView<Line>("VDetails",
                                 {Col::Text({}, &Line::Name).Pixels(m_details.NameWidth),
                                  Col::Text({}, &Line::Text).Style({.Bold = true, .Color = HeadingColor})},
                                 {.Hint = &Line::Text, .SortColumn = Unsorted, .Sortable = false, .Header = false})),
      m_timer(new Timer(this, [this] { Refresh(); }))
{
    setObjectName("GDetail");
    if (m_details.Shown.empty()) {
        for (int detail = 0; detail < m_details.Names.size(); ++detail)
            m_details.Shown.push_back(detail);
    }

    QFont font = m_caption->font();
    SetCourierFont(font);
    m_caption->setFont(font);
    m_caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QPalette colors = m_lines->palette();
    colors.setColor(QPalette::Base, InfoBackground);
    m_lines->setPalette(colors);
    m_lines->setSelectionMode(QAbstractItemView::NoSelection);
    m_lines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lines->setFocusPolicy(Qt::ClickFocus);

    auto* label = new QLabel("Szczegół&y dla: >>>");
    label->setBuddy(m_lines);
    auto* setup = new Command(this, {.Name = "BtnDetail",
                                     .Caption = "&Ustawienie",
                                     .Icon = Icon::Settings,
                                     .Hint = "Konfiguracja wyświetlanych szczegółów",
                                     .Run = [this] { Choose(); }});
    m_head = Row{label, FormItem(m_caption).Grow(), setup}.Widget();
    FillWidget(this, Column{m_head, m_lines});
    m_lines->OnActivate += [setup] { setup->Execute(); };

    list.OnLoad += [this] { m_loaded = true; };
    list.OnFocus += [this] { m_timer->Start(std::exchange(m_loaded, false) ? AfterLoadMs : AfterMoveMs); };
    Display({});
}

FormItem DetailsPane::Below(const FormItem& above)
{
    const FormItem split = Split(Qt::Vertical, {above.Grow(), this});
    auto* splitter = static_cast<QSplitter*>(split.Widget());
    splitter->handle(1)->setToolTip("Regulacja wysokości okna szczegółów");
    connect(splitter, &QSplitter::splitterMoved, this,
            [this] { Resize((height() - HeightFor(0) + m_lines->RowHeight() / 2) / m_lines->RowHeight()); });
    return split;
}

void DetailsPane::SetValue(const QString& letters)
{
    LettersToDetails(m_details, letters);
    Display({});
    m_timer->Start(AfterLoadMs);
}

// The details only accompany the list: one that cannot be read leaves the pane empty, rather than asking the user at
// every row he moves to.
void DetailsPane::Refresh()
{
    RowDetails details;
    if (m_list.HasFocusedRow()) {
        try {
            details = m_read();
        } catch (const EQuery&) {
        }
    }
    Display(details);
}

void DetailsPane::Display(const RowDetails& details)
{
    m_caption->SetValue(details.Caption);
    std::vector<Line> lines;
    for (const int detail : m_details.Shown)
        lines.push_back({m_details.Names[detail], details.Values.value(detail)});
    m_lines->SetRows(std::move(lines));
    m_lines->FocusIndex(NoRow);
    setMaximumHeight(HeightFor(std::max(1, m_lines->Count())));
}

void DetailsPane::Choose()
{
    if (!ExecuteDetailSet(m_details))
        return;
    Refresh();
    Resize(m_lines->Count());
}

int DetailsPane::HeightFor(int rows) const
{
    const int gap = m_head->parentWidget()->layout()->spacing();
    return m_head->sizeHint().height() + gap + 2 * m_lines->frameWidth() + rows * m_lines->RowHeight();
}

void DetailsPane::Resize(int rows)
{
    if (auto* splitter = qobject_cast<QSplitter*>(parentWidget())) {
        const QList<int> sizes = splitter->sizes();
        splitter->setSizes({sizes[0] + sizes[1] - HeightFor(rows), HeightFor(rows)});
    }
}

QSize DetailsPane::sizeHint() const
{
    return {QWidget::sizeHint().width(), maximumHeight()};
}

QSize DetailsPane::minimumSizeHint() const
{
    return {QWidget::minimumSizeHint().width(), HeightFor(1)};
}
