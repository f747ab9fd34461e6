// An analysis of orders that the user ticks in a list above, with the lines of the ticked orders in the list below.
// Two delayed reloads drive it: a change of an order filter reloads the orders, and every order reload, tick or line
// filter reloads the lines a moment later. Until its reload has run, each list's caption is bright red and nothing
// can be exported or printed. The bar between the lists snaps to whole order rows. The lines are the frame's list
// (`VList`, with its sums and commands); the orders are `VOrder`, whose ticks are kept by id over every reload.
#pragma once

#include "core/sql/one_moment.h"

#include "analysis/frame/analysis_window.h"
#include "ui/controls.h"

#include <QSplitter>

// The height of a pane that shows a list of `rowCount` rows: the dragged size rounded to whole rows, a growing one up
// to the next row. None when that would show no row, or more rows than there are.
std::optional<int> SnapPaneToRows(int size, int previous, int rowHeight, int overhead, int rowCount);
// Keeps the first pane of the splitter, which holds the list, at whole rows of it.
void SnapSplitterToRows(QSplitter* splitter, ListViewBase* list);

enum class OrderTickCommands {
    TickAll,     // "Zaznacz wszystko", which also reloads the orders at once
    TickOrClear, // "Zazna&cz" and "Odz&nacz"
    Toggle,      // one button, "Zaznacz wszystko" and "Odznacz wszystko" by turns
    None,        // the window places commands of its own
};

template <class Order>
struct TickedOrders {
    QString Caption = "Z&amówienia";
    ColumnsOf<Order> Columns;
    ListOptions<Order> List = {};
    std::function<std::vector<Order>()> Load;
    // The orders listed first start ticked.
    bool TickedAtFirst = false;
    OrderTickCommands Commands = OrderTickCommands::TickAll;
    // The commands are left to the window, as `TickButtons`, to stand among its filters rather than under the orders.
    bool CommandsAmongFilters = false;
    int LinesDelayMs = 1000;
    // A tick or a change of a lines' filter leaves "Eksportuj" and "Drukuj" as they are while the lines' reload
    // waits; a change of an orders' filter still disables them until the lines are loaded.
    bool LinesReloadKeepsCommands = false;
    // The lines' loader tells through FoundLines what it found before it left some out, and a load that found any
    // may be exported and printed even when none is listed.
    bool FoundLinesCount = false;
};

template <class Order, class Line>
class TickedOrdersWindow : public AnalysisWindow<Line> {
    using Base = AnalysisWindow<Line>;

public:
    static constexpr int OrdersDelayMs = 1000;

protected:
    // The lines' `Load` of the shape is replaced: `loadLines` is given the ticked orders, and is not asked without any.
    TickedOrdersWindow(TickedOrders<Order> orders, AnalysisShape<Line> lines,
                       std::function<std::vector<Line>(const TDatabaseIdArray& orderIds)> loadLines)
        : Base(WithOrders(std::move(lines), loadLines, orders.FoundLinesCount)),
          VOrder(new ListView<Order>("VOrder", orders.Columns, OrderOptions(orders.List))),
          m_loadOrders(std::move(orders.Load)), m_tickedAtFirst(orders.TickedAtFirst),
          m_linesDelay(orders.LinesDelayMs), m_linesKeepCommands(orders.LinesReloadKeepsCommands),
          m_orderReload(Base::AddReloadTimer([this] { LoadOrders(); }))
    {
        Base::Remember(VOrder);
        VOrder->ExportEveryColumn();
        VOrder->OnTick += [this](int) { ArmLinesReload(); };
        Base::VList->OnLoad += [this] { m_lastFound = std::exchange(m_found, 0); };
        TickButtons = TickCommands(orders.Commands);
        FormItems paneItems{Captioned(orders.Caption, VOrder)
                                .Warn([this] { return m_orderReload->IsPending() || m_ordersFailed; }, StaleListRed)};
        if (orders.Commands != OrderTickCommands::None && !orders.CommandsAmongFilters) {
            FormItems commands = TickButtons;
            commands.insert(commands.begin(), Stretch{});
            paneItems.push_back(Row(commands));
        }
        const FormItem pane = Column(paneItems);
        Base::SetTopPane(pane);
        Base::OnFirstShow += [this, widget = pane.Widget()] {
            if (auto* splitter = qobject_cast<QSplitter*>(widget->parentWidget())) {
                SetHint(splitter->handle(1), "Regulacja podziału okna");
                SnapSplitterToRows(splitter, VOrder);
            }
        };
    }

    // Changes of the control reload the orders after the delay.
    template <class Control>
    Control* ReloadOrdersOn(Control* control, int delayMs = OrdersDelayMs)
    {
        control->OnChange += [this, delayMs] { ArmOrdersReload(delayMs); };
        return control;
    }
    // The orders reload after the delay, and nothing can be exported or printed until the lines have followed.
    void ArmOrdersReload(int delayMs = OrdersDelayMs)
    {
        m_orderReload->Start(delayMs);
        Base::HoldCommandsUntilLoad();
    }
    // Changes of the control reload the lines after the lines' delay.
    template <class Control>
    Control* ReloadLinesOn(Control* control)
    {
        control->OnChange += [this] { ArmLinesReload(); };
        return control;
    }

    // The orders reload now, and the lines after their delay.
    void LoadOrders()
    {
        LoadOrderRows();
        ArmLinesReload();
    }

    // Once the orders are first loaded, these are ticked in place of the first load's own choice. Ids not listed
    // tick nothing.
    void TickAtFirst(TDatabaseIdArray ids) { m_firstTicks = std::move(ids); }

    // Loads the orders, ticks those given and loads their lines, with no reload left pending.
    void LoadAllNow()
    {
        LoadOrders();
        Base::Reload();
    }

    // The lines that the running load found, those that it then leaves out included.
    void FoundLines(size_t count) { m_found = count; }

    TDatabaseIdArray TickedOrderIds() const { return VOrder->TickedIds(); }
    std::vector<Order> TickedOrderRows() const { return VOrder->TickedRows(); }

    void ArmLinesReload()
    {
        if (m_linesKeepCommands)
            Base::ReloadKeepingCommands(m_linesDelay);
        else
            Base::ReloadLater(m_linesDelay);
    }

    ListView<Order>* const VOrder;
    FormItems TickButtons; // for a window that places them among its filters

private:
    AnalysisShape<Line> WithOrders(AnalysisShape<Line> shape,
                                   std::function<std::vector<Line>(const TDatabaseIdArray&)> loadLines,
                                   bool foundCounts)
    {
        if (foundCounts)
            shape.EmptyCounts = [this] { return m_lastFound > 0; };
        shape.Load = [this, loadLines = std::move(loadLines)] {
            const OneMoment linesAreReadBeside;
            // The first showing loads the orders first.
            if (!m_ordersLoaded)
                LoadOrderRows();
            const TDatabaseIdArray ids = VOrder->TickedIds();
            return ids.empty() ? std::vector<Line>() : loadLines(ids);
        };
        if (!shape.StaleColor.isValid())
            shape.StaleColor = StaleListRed;
        shape.Stale = [this, stale = std::move(shape.Stale)] {
            return m_orderReload->IsPending() || m_ordersFailed || (stale && stale());
        };
        if (!shape.ExportText)
            shape.ExportText = [this] { return VOrder->TreeToText() + "\r\n" + Base::VList->TreeToText(); };
        return shape;
    }

    void LoadOrderRows()
    {
        m_orderReload->Stop();
        std::vector<Order> orders;
        try {
            orders = m_loadOrders();
        } catch (...) {
            // A read that failed leaves no orders, under a red caption, until the next one; their ticks wait for it.
            if (!std::exchange(m_ordersFailed, true))
                m_ticksOverFailure = VOrder->TickedIds();
            VOrder->SetRows({});
            throw;
        }
        VOrder->SetRows(std::move(orders));
        if (!m_ordersLoaded) {
            if (m_firstTicks)
                VOrder->SetTickedIds(*m_firstTicks);
            else
                VOrder->TickAll(m_tickedAtFirst);
        } else if (m_ordersFailed) {
            VOrder->SetTickedIds(m_ticksOverFailure);
        }
        m_ordersFailed = false;
        m_ordersLoaded = true;
    }

    static ListOptions<Order> OrderOptions(ListOptions<Order> options)
    {
        options.Ticks = TickMode::Plain;
        return options;
    }

    FormItems TickCommands(OrderTickCommands kind)
    {
        const auto tickAll = [this](bool ticked) {
            VOrder->TickAll(ticked);
            VOrder->setFocus();
            ArmLinesReload();
        };
        switch (kind) {
        case OrderTickCommands::TickAll:
            return {Base::AddCommand({.Name = "BtnTickAll", .Caption = "Zaznacz wszystko", .Run = [this, tickAll] {
                                          tickAll(true);
                                          LoadOrders();
                                      }})};
        case OrderTickCommands::TickOrClear:
            return {Base::AddCommand({.Name = "BtnTickAll", .Caption = "Zazna&cz", .Run = [=] { tickAll(true); }}),
                    Base::AddCommand({.Name = "BtnUntickAll", .Caption = "Odz&nacz", .Run = [=] { tickAll(false); }})};
        case OrderTickCommands::Toggle: {
            m_toggle =
                Base::AddCommand({.Name = "BtnTickAll", .Caption = "Zaznacz wszystko", .Run = [=, this] {
                                      m_allTicked = !m_allTicked;
                                      m_toggle->SetCaption(m_allTicked ? "Odznacz wszystko" : "Zaznacz wszystko");
                                      tickAll(m_allTicked);
                                  }});
            return {m_toggle};
        }
        case OrderTickCommands::None:
            return {};
        }
        return {};
    }

    std::function<std::vector<Order>()> m_loadOrders;
    bool m_tickedAtFirst;
    int m_linesDelay;
    bool m_linesKeepCommands;
    // What the running load of the lines found, none without ticked orders, and what the last one shown found.
    size_t m_found = 0;
    size_t m_lastFound = 0;
    Timer* m_orderReload;
    bool m_ordersLoaded = false;
    bool m_ordersFailed = false;
    TDatabaseIdArray m_ticksOverFailure;
    bool m_allTicked = false;
    Command* m_toggle = nullptr;
    std::optional<TDatabaseIdArray> m_firstTicks;
};
