#include "data/finance/book_events.h"

#include "data/admin/state.h"

namespace {

const QString UsedText = "Zdarzenie gospodarcze jest użyte";

StateKey DefaultKey(TBookEventKind kind)
{
    return kind == TBookEventKind::Revenue ? StateKeys::SalesBookEvent : StateKeys::PurchaseBookEvent;
}

} // namespace

const Dictionary<BookEvent> BookEventDictionary(
    {
        .Table = "bookevent",
        .CodeTaken = "Takie zdarzenie już istnieje",
        .Gone = "Zdarzenie zostało skasowane",
        .InUse = UsedText,
        .UsedBy = {{"bookcontent", "BookEventId"},
                   {"state", "Value",
                    Sql("Id=%d and Sub in (%d,%d)", StateKeys::SalesBookEvent.Id, StateKeys::SalesBookEvent.Sub,
                        StateKeys::PurchaseBookEvent.Sub)}},
    },
    {
        {"Code", &BookEvent::Code, ColumnRole::Key},
        {"Kind", &BookEvent::Kind, ColumnRole::Fixed},
        {"Info", &BookEvent::Info},
    });

Result<TId> InsertBookEvent(const BookEvent& event)
{
    BookEvent upper = event;
    upper.Code = event.Code.trimmed().toUpper();
    upper.Info = event.Info.trimmed();
    return BookEventDictionary.Insert(upper);
}

Result<> UpdateBookEvent(const BookEvent& event)
{
    BookEvent trimmed = event;
    trimmed.Info = event.Info.trimmed();
    return BookEventDictionary.Update(trimmed);
}

Result<> DeleteBookEvent(TId id)
{
    return BookEventDictionary.Delete(id);
}

std::optional<BookEvent> GetBookEvent(TId id)
{
    return BookEventDictionary.Get(id);
}

std::vector<BookEvent> LoadBookEventList()
{
    return BookEventDictionary.List({}, "Code");
}

LookupList LoadBookEventLookup(EnumSet<TBookEventKind> kinds)
{
    return BookEventDictionary.Lookup(Sql("Kind in (%s)", kinds), "Info");
}

TId GetDefaultBookEvent(TBookEventKind kind)
{
    if (kind != TBookEventKind::Expense) {
        if (const auto chosen = GetStateValue(DefaultKey(kind)); chosen && *chosen > 0)
            return *chosen;
    }
    return SelectValue("select min(Id) from bookevent where Kind=%d", kind);
}
