#include "shell/main_window/speed_bar_customize.h"

#include "shell/main_window/speed_bar.h"
#include "ui/controls.h"
#include "ui/open_window.h"

#include <QListWidget>
#include <QMouseEvent>

namespace {

constexpr int RowHeight = SpeedButtonSize + 2;
constexpr int ListHeightAt96Dpi = 186;

// As many whole rows as the limit holds, and at least one.
int ListClientHeight(const QWidget& list)
{
    const int limit = ListHeightAt96Dpi * list.logicalDpiY() / 96;
    return std::max(1, limit / RowHeight) * RowHeight;
}

void SetClientHeight(QListWidget& list, int height)
{
    list.setFixedHeight(height + 2 * list.frameWidth());
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

class SpeedButtonList : public QListWidget {
public:
    explicit SpeedButtonList(SpeedBar& bar) : m_bar(bar)
    {
        setObjectName("ButtonsList");
        for (const QToolButton* button : bar.Buttons()) {
            auto* item = new QListWidgetItem(button->icon(), button->text(), this);
            item->setSizeHint({0, RowHeight});
            setIconSize(button->iconSize());
        }
        SetClientHeight(*this, ListClientHeight(*this));
    }

    QString HintAt(int row) const { return row < 0 ? QString() : m_bar.Buttons()[row]->toolTip(); }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        QListWidget::mousePressEvent(event);
        const int index = row(itemAt(event->pos()));
        if (event->button() != Qt::LeftButton || index < 0 || event->pos().x() > RowHeight)
            return;
        if (m_bar.HasOnShow(index))
            viewport()->setCursor(Qt::ForbiddenCursor);
        else
            m_bar.BeginDrag(index, event->globalPosition().toPoint());
    }

    void mouseMoveEvent(QMouseEvent* event) override { m_bar.ContinueDrag(event->globalPosition().toPoint()); }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        viewport()->unsetCursor();
        m_bar.EndDrag(event->globalPosition().toPoint());
        QListWidget::mouseReleaseEvent(event);
    }

private:
    SpeedBar& m_bar;
};

class TASpeedBarCustomize : public Window {
public:
    explicit TASpeedBarCustomize(SpeedBar& bar) : Window("TASpeedBarCustomize", "Dostosowanie ...", {474, 504})
    {
        auto* sections = new QListWidget;
        sections->setObjectName("SectionList");
        sections->addItem("Główne");
        sections->item(0)->setSizeHint({0, sections->fontMetrics().height() + 2});
        sections->setCurrentRow(0);
        auto* buttons = new SpeedButtonList(bar);
        SetClientHeight(*sections, ListClientHeight(*buttons));
        // The chosen button's hint is the window's, shown wherever the pointer rests.
        QObject::connect(buttons, &QListWidget::currentRowChanged, this,
                         [this, buttons](int row) { setToolTip(buttons->HintAt(row)); });
        buttons->setCurrentRow(0);
        Command* close = AddCommand(
            {.Name = "CloseBtn", .Caption = "Ok", .Key = Qt::Key_Return, .Icon = Icon::Accept, .Run = [this] {
                 accept();
             }});
        SetLayout(Column{
            Row{Captioned("Sekcje", sections).Name("GSections").Width(16),
                Captioned("Polecenia", buttons).Name("GButtons")},
            Stretch{},
            Buttons{Stretch{}, close},
        });
        bar.SetCustomizing(true);
        OnClose += [&bar] { bar.SetCustomizing(false); };
    }
};

} // namespace

void CustomizeSpeedBar(SpeedBar& bar)
{
    // As the strip's own window it stays in front of it while buttons are dragged there.
    if (Window* window = ShowSingle<TASpeedBarCustomize>(bar); window && !window->parentWidget()) {
        window->setParent(bar.window(), Qt::Dialog);
        ShowForm(window);
    }
}
