#include "ui/lists/list_search.h"

#include "core/item_code.h"
#include "core/texts.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/edits/index_mask_edit.h"
#include "ui/edits/text_edit.h"
#include "ui/layout.h"
#include "ui/timer.h"

namespace {
QString Folded(QString text, SearchMatch match)
{
    if (match == SearchMatch::Digits)
        return DigitsOnly(text);
    if (match != SearchMatch::AsciiText)
        return text.toUpper();
    for (QChar& letter : text) {
        if (letter >= 'a' && letter <= 'z')
            letter = letter.toUpper();
    }
    return text;
}
} // namespace

ListSearch::ListSearch(ListViewBase& list, SearchOptions options)
    : m_list(list), m_options(std::move(options)), m_field(new TComboBox("ESearchType")),
      m_text(new TextEdit("ETxtSearch")), m_mask(new IndexMaskEdit("EIdxSearch")),
      m_timer(new Timer(this, [this] { Search(); }))
{
    setObjectName("GSearch");
    for (QWidget* edit : {static_cast<QWidget*>(m_field), static_cast<QWidget*>(m_text), static_cast<QWidget*>(m_mask)})
        SetBackground(edit, SearchBackground);
    for (const SearchField& field : m_options.Fields)
        m_field->addItem(field.Caption);
    FillWidget(this,
               Row{
                   Captioned("&Szukaj w", m_field),
                   Captioned("&Ciągu znaków", m_text).Grow().Visible([this] { return !UsesMask(); }),
                   Captioned("&Ciągu znaków", Row{m_mask, Stretch{}}).Grow().Visible([this] { return UsesMask(); }),
               });
    EnableWhen(this, [this] { return !m_list.IsEmpty(); });

    m_field->OnChange += [this] {
        m_text->SetValue({});
        m_mask->SetValue({});
        if (isVisible())
            m_list.SortBy(Field().SortColumn < 0 ? Field().Column : Field().SortColumn, Qt::AscendingOrder);
        Restart();
    };
    m_text->OnChange += [this] { Restart(); };
    m_mask->OnChange += [this] { Restart(); };
    list.OnLoad += [this] {
        if (IsWanted() && !m_options.MovesFocus)
            Search();
    };
}

int ListSearch::Value() const
{
    return m_field->Value();
}

void ListSearch::SetValue(int field)
{
    m_field->SetValue(std::clamp(field, 0, m_field->count() - 1));
}

const SearchField& ListSearch::Field() const
{
    return m_options.Fields.at(Value());
}

bool ListSearch::HasText() const
{
    return UsesMask() ? !m_mask->IsBlank() : !m_text->text().isEmpty();
}

bool ListSearch::IsWanted() const
{
    return HasText() || (m_options.AlsoApplies && m_options.AlsoApplies());
}

void ListSearch::Restart()
{
    ShowFound(true);
    if (IsWanted())
        return m_timer->Start(m_options.DelayMs);
    m_timer->Stop();
    if (std::exchange(m_hasHits, false))
        m_list.MarkHitsAt({});
}

std::function<bool(int row)> ListSearch::Rule() const
{
    const SearchField& field = Field();
    const QString wanted = UsesMask() ? m_mask->Value().replace('-', ' ').replace(u'•', ' ')
                                      : Folded(m_text->text().rightJustified(field.Digits, '0'), field.Match);
    return [this, &field, wanted, hasText = HasText()](int row) {
        if (m_options.Also && !m_options.Also(row))
            return false;
        if (!hasText)
            return true;
        const QString text = field.Text ? field.Text(row) : m_list.TextAt(row, field.Column);
        if (field.Match == SearchMatch::ItemCode)
            return MatchCodeMask(wanted, text);
        return !wanted.isEmpty() && Folded(text, field.Match).contains(wanted);
    };
}

void ListSearch::Search()
{
    if (!m_options.MovesFocus) {
        m_hasHits = m_list.MarkHitsAt(Rule()) > 0;
        return ShowFound(m_hasHits);
    }
    std::vector<int> rows = m_list.DisplayOrder();
    if (m_options.FromLast)
        std::ranges::reverse(rows);
    const auto found = std::ranges::find_if(rows, Rule());
    if (found != rows.end())
        m_list.FocusIndex(*found);
    ShowFound(found != rows.end());
}

void ListSearch::ShowFound(bool found)
{
    SetTextColor(m_text, found ? QColor() : m_options.MissColor);
    SetTextColor(m_mask, found ? QColor() : m_options.MissColor);
}
