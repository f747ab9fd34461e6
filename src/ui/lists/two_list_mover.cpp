#include "ui/lists/two_list_mover.h"

#include "ui/layout.h"

#include <QPushButton>
#include <QStyle>

#include <numeric>

namespace {
constexpr int ButtonWidth = 36;
// Room beside an entry's text: the cell's padding, the list's frame and its scroll bar.
constexpr int EntryPadding = 14;
constexpr int WidestEntry = 60; // in digits

std::vector<int> Sequence(int first, qsizetype count)
{
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

template <class Entry>
std::vector<Entry> Unselected(const ListView<Entry>& list)
{
    std::vector<Entry> rest = list.Rows();
    const std::vector<int> selected = list.SelectedIndexes();
    std::for_each(selected.rbegin(), selected.rend(), [&](int row) { rest.erase(rest.begin() + row); });
    return rest;
}

TwoListMover::Names NamesOf(const QString& name, const TwoListMover::Options& options)
{
    return options.Named.value_or(TwoListMover::Names{.Chosen = name + "Chosen",
                                                      .Available = name + "Available",
                                                      .Join = name + "Join",
                                                      .Part = name + "Part",
                                                      .Up = name + "Up",
                                                      .Down = name + "Down"});
}
} // namespace

TwoListMover::TwoListMover(const QString& name, const Options& options)
    : m_entries(options.Entries), m_chosen(NewList(NamesOf(name, options).Chosen)),
      m_available(NewList(NamesOf(name, options).Available))
{
    const Names names = NamesOf(name, options);
    setObjectName(name);
    const auto join = [this] { Move(*m_available, *m_chosen); };
    const auto part = [this] { Move(*m_chosen, *m_available); };
    FormItems buttons = {
        NewCommand({.Name = names.Join,
                    .Caption = "<<",
                    .Key = Qt::CTRL | Qt::Key_Left,
                    .Hint = "Dołącz - <Ctrl+strzałka w lewo>",
                    .Run = join},
                   m_available),
        NewCommand({.Name = names.Part,
                    .Caption = ">>",
                    .Key = Qt::CTRL | Qt::Key_Right,
                    .Hint = "Odłącz - <Ctrl+strzałka w prawo>",
                    .Run = part},
                   m_chosen),
    };
    if (options.Ordered) {
        buttons.insert(buttons.begin(), NewCommand({.Name = names.Up,
                                                    .Key = Qt::CTRL | Qt::Key_Up,
                                                    .Icon = Icon::Up,
                                                    .Hint = "Wyżej - <Ctrl+strzałka do góry>",
                                                    .Run = [this] { Shift(-1); }},
                                                   m_chosen));
        buttons.push_back(NewCommand({.Name = names.Down,
                                      .Key = Qt::CTRL | Qt::Key_Down,
                                      .Icon = Icon::Down,
                                      .Hint = "Niżej - <Ctrl+strzałka na dół>",
                                      .Run = [this] { Shift(1); }},
                                     m_chosen));
    }
    buttons.insert(buttons.begin(), Stretch{});
    buttons.push_back(Stretch{});
    FillWidget(this, Row{Captioned(options.ChosenCaption, m_chosen).Grow(), Column(buttons),
                         Captioned(options.AvailableCaption, m_available).Grow()});
    m_available->OnActivate += join;
    m_chosen->OnActivate += part;
    SetValue({});
}

// Each list is wide enough for the longest entry, as every entry may come to stand in either.
TwoListMover::List* TwoListMover::NewList(const QString& name)
{
    auto* list = new List(name, {Col::Text({}, &Entry::Text)},
                          {.MultiSelect = true, .SortColumn = Unsorted, .Sortable = false, .Header = false});
    const QFontMetrics metrics = list->fontMetrics();
    int widest = 0;
    for (const QString& entry : m_entries)
        widest = std::max(widest, metrics.horizontalAdvance(entry));
    const int frame = 2 * list->frameWidth() + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    list->setMinimumWidth(std::min(widest, WidestEntry * metrics.horizontalAdvance('0')) + EntryPadding + frame);
    return list;
}

// Of several movers on the pages of one window, the keys work the one on show.
Command* TwoListMover::NewCommand(CommandInfo info, const List* source)
{
    info.Enabled = [this, source] { return isVisible() && source->HasFocusedRow(); };
    auto* command = new Command(this, std::move(info));
    command->Button()->setFixedWidth(ButtonWidth);
    command->Button()->setFocusPolicy(Qt::NoFocus);
    return command;
}

std::vector<int> TwoListMover::Value() const
{
    std::vector<int> chosen;
    for (const Entry& entry : m_chosen->Rows())
        chosen.push_back(entry.Index);
    return chosen;
}

void TwoListMover::SetValue(const std::vector<int>& chosen)
{
    const std::vector<int> before = Value();
    std::vector<Entry> left, right;
    for (const int index : chosen) {
        if (index >= 0 && index < m_entries.size())
            left.push_back({index, m_entries[index]});
    }
    for (int index = 0; index < m_entries.size(); ++index) {
        if (std::ranges::find(chosen, index) == chosen.end())
            right.push_back({index, m_entries[index]});
    }
    m_chosen->SetRows(std::move(left), 0);
    m_available->SetRows(std::move(right), 0);
    if (Value() != before)
        OnChange();
}

void TwoListMover::SelectEntries(const std::vector<int>& entries)
{
    for (List* list : {m_chosen, m_available}) {
        const std::vector<Entry> held = list->Rows();
        std::vector<int> rows;
        for (int row = 0; row < std::ssize(held); ++row) {
            if (std::ranges::find(entries, held[row].Index) != entries.end())
                rows.push_back(row);
        }
        list->Select(rows);
    }
}

// Several entries arrive last first.
void TwoListMover::Move(List& source, List& target)
{
    const std::vector<Entry> moved = source.SelectedRows();
    std::vector<Entry> joined = target.Rows();
    const int first = target.Count();
    joined.insert(joined.end(), moved.rbegin(), moved.rend());
    source.SetRows(Unselected(source));
    target.SetRows(std::move(joined));
    target.Select(Sequence(first, std::ssize(moved)));
    OnChange();
}

// The selected entries close ranks behind the one that leads the way.
void TwoListMover::Shift(int step)
{
    const std::vector<int> selected = m_chosen->SelectedIndexes();
    const std::vector<Entry> moved = m_chosen->SelectedRows();
    std::vector<Entry> entries = Unselected(*m_chosen);
    const int from = step < 0 ? selected.front() : selected.back() + 1 - int(moved.size());
    const int first = std::clamp(from + step, 0, int(entries.size()));
    entries.insert(entries.begin() + first, moved.begin(), moved.end());
    m_chosen->SetRows(std::move(entries));
    m_chosen->Select(Sequence(first, std::ssize(moved)));
    OnChange();
}
