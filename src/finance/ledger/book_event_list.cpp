#include "finance/ledger/book_event_list.h"

#include "data/finance/book_events.h"
#include "ui/edits/edits.h"
#include "ui/lists/dictionary_window.h"

namespace {

constexpr TRights LedgerEditRights = TRight::LedgerEdit;

QString KindName(const BookEvent& event)
{
    return BookEventTable[event.Kind].Name;
}

QString EventHint(const BookEvent& event)
{
    return event.Code + "\n" + BookEventTable[event.Kind].Columns;
}

// The look-up's ids are the kinds counted from 1, since 0 stands for none.
LookupList KindLookup()
{
    LookupList kinds;
    for (const TBookEventKind kind : BookEventTable.Codes())
        kinds.push_back({int(kind) + 1, BookEventTable[kind].Name, BookEventTable[kind].Columns});
    return kinds;
}

void BookEventForm(DictionaryEditor<BookEvent>& editor)
{
    BookEvent& record = editor.Record;
    auto* ECode = new TextEdit(
        "ECode", {.MaxLength = 8, .Case = LetterCase::Upper, .Chars = 9, .Hint = "Symbol zdarzenia gospodarczego"});
    auto* EKind = new TAutoAdjust("EKind", {.Load = KindLookup, .Chars = 12});
    auto* EInfo = new TextEdit("EInfo", {.MaxLength = 32});

    editor.SetForm(Column{
        Row{Captioned("&Symbol", editor.Bind(ECode, record.Code)).Valid([&record] {
                return !record.Code.trimmed().isEmpty();
            }),
            Captioned("&Rodzaj", editor.Watch(EKind)).Valid([EKind] { return EKind->Value() > 0; }), Stretch{}},
        Captioned("&Opis", editor.Bind(EInfo, record.Info)).MinWidth(32).Valid([&record] {
            return !record.Info.trimmed().isEmpty();
        }),
    });
    EKind->SetValue(int(record.Kind) + 1);
    EKind->OnChange += [EKind, &record] {
        if (EKind->Value() > 0)
            record.Kind = static_cast<TBookEventKind>(EKind->Value() - 1);
    };
    if (!editor.IsNew()) {
        // A kept event's symbol and kind read as fixed parts of the dialog, not as information.
        ECode->SetReadOnly(true);
        EKind->SetReadOnly(true);
    }
    FocusControl(editor.IsNew() ? static_cast<QWidget*>(ECode) : EInfo);
}

const DictionaryWindows<BookEvent> BookEvents{
    .Data = {GetBookEvent, LoadBookEventList, {InsertBookEvent, UpdateBookEvent}, DeleteBookEvent},
    .List = {.Name = "TABookEvents",
             .Caption = "Zdarzenia gospodarcze ...",
             .MinimumSize = {426, 230},
             .Columns = {Col::Code("Symbol", &BookEvent::Code).Pixels(100),
                         Col::Text("Rodzaj", &KindName).SortBy(&BookEvent::Kind).Tight(),
                         Col::Text("Opis zdarzenia gospodarczego", &BookEvent::Info)},
             .List = {.Hint = &EventHint},
             .AlwaysMarked = true,
             .Actions = {.EditBeforeDelete = true, .AddCaption = "Nowe", .AddHint = "Nowe zdarzenie gospodarcze"}},
    .Editor = {.Name = "TABookEventEdit", .Caption = "Edycja zdarzenia gospodarczego ...", .Form = BookEventForm},
    .ListRights = LedgerEditRights,
};

} // namespace

void ShowBookEvents()
{
    BookEvents.Show();
}

std::optional<TId> PickBookEvent(TId current, EnumSet<TBookEventKind> kinds)
{
    return PickedId(BookEvents.Pick(current, [kinds](const BookEvent& event) { return kinds.Has(event.Kind); }));
}

std::optional<TId> EditBookEvent(TId id)
{
    return BookEvents.Edit(id);
}
