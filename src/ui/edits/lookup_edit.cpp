#include "ui/edits/lookup_edit.h"

#include "ui/colors.h"
#include "ui/edits/edit_support.h"
#include "ui/edits/lookup_popup.h"
#include "ui/message_dialog.h"

#include <QCollator>
#include <QKeyEvent>

#include <algorithm>

namespace {

const LookupItem* FindById(const LookupList& items, TId id)
{
    const auto found = std::ranges::find(items, id, &LookupItem::Id);
    return found == items.end() ? nullptr : &*found;
}

bool StartsWith(const LookupItem& item, const QString& text)
{
    return item.Short.startsWith(text, Qt::CaseInsensitive);
}

qsizetype SharedLength(const QString& a, const QString& b)
{
    const auto sameLetter = [](QChar x, QChar y) { return x.toCaseFolded() == y.toCaseFolded(); };
    return std::ranges::mismatch(a, b, sameLetter).in1 - a.begin();
}

// The row whose short text equals `text`, or -1. Among namesakes the one already chosen stays chosen.
qsizetype FindExactRow(const LookupList& items, const QString& text, TId chosen)
{
    qsizetype found = -1;
    for (qsizetype row = 0; row < std::ssize(items); ++row)
        if (items[row].Short.size() == text.size() && StartsWith(items[row], text))
            found = found < 0 || items[row].Id == chosen ? row : found;
    return found;
}

} // namespace

const LookupItem* FindTyped(const LookupList& items, const QString& typed)
{
    const qsizetype row = typed.isEmpty() ? -1 : FindExactRow(items, typed, 0);
    return row < 0 ? nullptr : &items[row];
}

namespace {

bool IsListKey(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

} // namespace

TAutoAdjust::TAutoAdjust(const QString& name, LookupOptions options)
    : TPanelEdit(name, options.Hint, options.ReadOnly,
                 {.Click = [this] { PressButton(); },
                  .Glyph = options.Pick || options.Open ? options.Glyph : Icon::DropDown,
                  .Hint = options.ButtonHint,
                  .Modes = options.Modes,
                  .RadioModes = options.RadioModes,
                  .NoModeYet = options.NoModeYet}),
      m_options(std::move(options))
{
    if (m_options.FixedPitch)
        UseFixedPitch(*this);
    if (m_options.Chars > 0)
        FitWidthTo(QString(m_options.Chars, 'N'));
    SetReadOnly(isReadOnly());
}

void TAutoAdjust::SetValue(TId id)
{
    if (id > 0 && id == m_chosen.Id)
        return;
    // Dropping the entry held for an earlier record, and finding one added since, both need a fresh list.
    if (std::exchange(m_held, {}).Id != 0 || (id > 0 && !FindById(m_items, id)))
        m_loaded = false;
    if (id <= 0 || FindById(List(), id))
        return SelectById(id);

    const LookupList all = m_options.LoadAll ? m_options.LoadAll() : LookupList();
    const LookupItem* named = FindById(all, id);
    SetItem(named ? *named : LookupItem{id, QString("#%1").arg(id), "Pozycja spoza listy"});
}

void TAutoAdjust::SelectById(TId id, bool reload)
{
    if (reload)
        m_loaded = false;
    const LookupItem* item = id > 0 ? FindById(List(), id) : nullptr;
    Show(item ? LookupItem(*item) : LookupItem{});
}

void TAutoAdjust::SetItem(const LookupItem& item)
{
    if (std::exchange(m_held, item).Id != 0)
        m_loaded = false;
    else if (m_loaded)
        OfferHeldItem();
    Show(item);
}

void TAutoAdjust::ReloadList()
{
    m_loaded = false;
    if (IsListShown())
        Match(ListWish::Shown);
}

const LookupList& TAutoAdjust::List()
{
    if (m_loaded)
        return m_items;
    m_items = m_options.Load ? m_options.Load() : LookupList();
    m_loaded = true;
    OfferHeldItem();
    return m_items;
}

void TAutoAdjust::DropDown()
{
    FocusAndSelect();
    if (isReadOnly())
        return;
    Popup().SetPrefix(text());
    Match(ListWish::Shown);
    selectAll();
}

void TAutoAdjust::CloseUp()
{
    if (m_popup)
        m_popup->hide();
}

void TAutoAdjust::TextTyped(const TextChange& change)
{
    Popup().SetPrefix(text());
    const bool typedForward = !change.Inserted.isEmpty() && change.Right().isEmpty();
    const bool completed = typedForward && CompleteText();
    const bool ambiguous = completed && FindExactRow(m_items, text(), m_chosen.Id) < 0;
    Match(ambiguous ? ListWish::Shown : ListWish::Hidden);
}

void TAutoAdjust::FinishTyping()
{
    if (m_chosen.Id != NoMatch || m_options.FreeText)
        return;
    const QString typed = text();
    Show({});
    if (const QString why = m_options.Refusal ? m_options.Refusal(typed) : QString(); !why.isEmpty())
        ShowWarning(why);
}

bool TAutoAdjust::WantsKey(const QKeyEvent& key) const
{
    const bool closesList = IsListShown() && (IsEnter(key) || key.key() == Qt::Key_Escape);
    return closesList || (IsListKey(key.key()) && !isReadOnly()) || TPanelEdit::WantsKey(key);
}

void TAutoAdjust::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (IsListShown() && IsListKey(key))
        return Popup().MoveBy(event);
    if (IsListShown() && key == Qt::Key_Escape)
        return CloseUp();
    if (IsListShown() && IsEnter(*event)) {
        CloseUp();
        TakeFromList(Popup().currentIndex().row());
        return selectAll();
    }
    if (!isReadOnly() && IsListKey(key))
        return Match(ListWish::Shown);

    TPanelEdit::keyPressEvent(event);
    const bool movedToEnd = (key == Qt::Key_End || key == Qt::Key_Right) && cursorPosition() == text().size();
    if (!isReadOnly() && movedToEnd && !hasSelectedText()) {
        Popup().SetPrefix(text());
        if (m_chosen.Id == NoMatch)
            CompleteText();
        Match(ListWish::Shown);
    }
}

void TAutoAdjust::focusOutEvent(QFocusEvent* event)
{
    CloseUp();
    TPanelEdit::focusOutEvent(event);
}

void TAutoAdjust::SetTyped(bool typed)
{
    m_onlyPicked = !typed;
    SetReadOnly(!typed);
}

void TAutoAdjust::SetReadOnly(bool readOnly)
{
    TPanelEdit::SetReadOnly(readOnly);
    ShowWhetherButtonWorks();
}

void TAutoAdjust::KeepButtonEnabled()
{
    m_buttonKept = true;
    ShowWhetherButtonWorks();
}

void TAutoAdjust::ShowWhetherButtonWorks()
{
    EditButton* button = Button();
    if (button == nullptr)
        return;
    const bool idle = isReadOnly() && !m_onlyPicked && !m_buttonKept && (!m_options.Open || Value() == 0);
    if (idle != m_buttonIdle)
        button->setEnabled(!idle);
    m_buttonIdle = idle;
}

void TAutoAdjust::PressButton()
{
    CloseUp();
    if (isReadOnly() && !m_onlyPicked) {
        if (!m_options.Open || Value() == 0)
            return;
        m_options.Open(Value());
        // The object may have been renamed there.
        m_loaded = false;
        if (FindById(List(), Value()))
            SelectById(Value());
        FocusAndSelect();
        OnOpened();
        return;
    }
    if (!m_options.Pick)
        return DropDown();
    // A chooser may accept what the list leaves out, such as an inactive machine; it is shown as SetValue shows one.
    const std::optional<TId> picked = m_options.Pick(Value());
    ReloadList();
    if (picked && !FindById(List(), *picked))
        SetValue(*picked);
    else if (picked)
        SelectById(*picked);
    FocusAndSelect();
    if (picked)
        OnPicked();
}

TAutoAdjustForm& TAutoAdjust::Popup()
{
    if (m_popup)
        return *m_popup;
    m_popup = new TAutoAdjustForm(this, m_items);
    m_popup->SetPrefix(text());
    connect(m_popup, &QListView::clicked, this, [this](const QModelIndex& index) { TakeFromList(index.row()); });
    connect(m_popup, &QListView::doubleClicked, this, &TAutoAdjust::CloseUp);
    return *m_popup;
}

bool TAutoAdjust::IsListShown() const
{
    return m_popup && m_popup->isVisible();
}

// Extends the text to the start that all matching entries share, and selects what was added.
bool TAutoAdjust::CompleteText()
{
    const QString typed = text();
    std::optional<QString> shared;
    for (const LookupItem& item : List()) {
        if (!StartsWith(item, typed))
            continue;
        if (shared)
            shared->truncate(SharedLength(*shared, item.Short));
        else
            shared = item.Short;
        if (shared->size() <= typed.size())
            break;
    }
    if (shared)
        ShowText(*shared, shared->size(), typed.size());
    return shared.has_value();
}

// Brings the chosen entry, the colour and the list in line with the text.
void TAutoAdjust::Match(ListWish wish)
{
    const LookupList& items = List();
    const QString typed = text();
    const qsizetype exact = typed.isEmpty() ? -1 : FindExactRow(items, typed, m_chosen.Id);
    const auto first = std::ranges::find_if(items, [&](const LookupItem& item) { return StartsWith(item, typed); });

    SetTextColor(this, first == items.end() && !typed.isEmpty() ? Qt::red : QColor());
    if (exact >= 0 && items[exact].Short != typed)
        ShowText(items[exact].Short, cursorPosition(), selectionStart());
    if (wish == ListWish::Shown) {
        Popup().GoTo(exact >= 0 ? exact : first - items.begin());
        Popup().ShowList(m_options.DropDownCount);
    } else
        CloseUp();
    Choose(exact >= 0 ? LookupItem(items[exact]) : LookupItem{.Id = typed.isEmpty() ? 0 : NoMatch});
}

void TAutoAdjust::TakeFromList(qsizetype row)
{
    if (row < 0 || row >= std::ssize(m_items))
        return;
    const LookupItem item = m_items[row];
    const qsizetype shared = SharedLength(Popup().Prefix(), item.Short);
    Popup().SetPrefix(item.Short.left(shared));
    ShowText(item.Short, item.Short.size(), shared);
    SetTextColor(this, {});
    Choose(item);
}

void TAutoAdjust::Show(const LookupItem& item)
{
    CloseUp();
    if (m_popup)
        m_popup->SetPrefix(item.Short);
    ShowText(item.Short, 0, hasFocus() ? item.Short.size() : 0);
    SetTextColor(this, {});
    Choose(item);
}

void TAutoAdjust::Choose(const LookupItem& item)
{
    SetHint(item.Long.isEmpty() ? m_options.Hint : item.Long);
    const bool changed = std::exchange(m_chosen, item).Id != m_chosen.Id;
    ShowWhetherButtonWorks();
    if (changed)
        OnChange();
}

void TAutoAdjust::OfferHeldItem()
{
    if (m_held.Id > 0 && !FindById(m_items, m_held.Id))
        m_items.insert(m_items.begin(), m_held);
    if (m_popup)
        m_popup->ItemsChanged();
}

LookupList SortList(LookupList items)
{
    std::ranges::stable_sort(items, QCollator(QLocale::Polish), &LookupItem::Short);
    return items;
}
