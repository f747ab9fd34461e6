#include "production/cards/card_library.h"

#include "core/item_code.h"
#include "masterdata/items/catalogue_window.h"
#include "production/cards/card_items.h"
#include "production/cards/card_printout.h"
#include "production/cards/card_window.h"
#include "production/cards/group_change_dialog.h"
#include "production/cards/structure_window.h"
#include "ui/attached_files/attached_files.h"
#include "ui/lists/list_window.h"
#include "ui/standard_commands.h"

namespace {

constexpr int FilterDelayMs = 1000;

using LibraryRow = LimitLibraryRow;

// An item without a card has no card id to go by.
TId KeyOf(const LibraryRow& row)
{
    return row.Card.Id != 0 ? row.Card.Id : -row.Item.Id;
}

QString KindMark(const LibraryRow& row)
{
    return row.Card.Id == 0 ? "" : row.Card.Template ? "WZ" : "KT";
}

// Cards first, then templates, then the items that have neither.
qint64 KindOrder(const LibraryRow& row)
{
    return row.Card.Id == 0 ? 2 : row.Card.Template ? 1 : 0;
}

CellStyle KindStyle(const LibraryRow& row)
{
    return row.Card.Id != 0 && !row.Card.Template ? CellStyle{.Bold = true} : CellStyle{.Color = Qt::darkRed};
}

// The quantity of the component is there while one is chosen.
ColumnsOf<LibraryRow> Columns(Predicate componentChosen)
{
    return {
        Col::Code("K-W", &KindMark)
            .SortBy(KindOrder)
            .StyleBy(KindStyle)
            .Hint("KT - karta technologiczna; WZ - wzorzec"),
        Col::Code("Indeks", [](const LibraryRow& row) { return row.Item.Code; }),
        Col::Text("Nazwa", [](const LibraryRow& row) { return row.Item.Name; }),
        Col::Code("Numer katalogowy", &LibraryRow::CatNumber),
        Col::Text("J.m.", [](const LibraryRow& row) { return row.Item.UnitCode; }).Tight(),
        Col::Quantity("Ilość składnika", &LibraryRow::SearchedCount).BlankZero().ShownWhen(std::move(componentChosen)),
        Col::Text("Nr rysunku", &LibraryRow::PicNumber).Tight()};
}

class TALimits : public ListWindow<LibraryRow> {
public:
    TALimits()
        : ListWindow({.Name = "TALimits",
                      .Caption = "Biblioteka kart technologicznych ...",
                      .MinimumSize = {700, 230},
                      .ListCaption = "Lista",
                      .Columns = Columns([this] { return EItem->Value() != 0; }),
                      .List = {.Id = &KeyOf, .SortColumn = 1},
                      .MarkedColumns = 0,
                      .Load = [this] { return Load(); },
                      .Actions = {.Edit = [this](TId) { return Edit(Focused()); },
                                  .OffersAdd = false,
                                  .EditHint = "Edytuj kartę technologiczną"}})
    {
        SetFirstSize({900, 520});
        EItem->SetHint("Pokaż ilości składnika występujące w kartach ");
        AddHeader(Captioned("&Filtr na indeksy", ReloadOn(EIndex, FilterDelayMs)));
        AddHeader(Captioned("&Wystąpienia składnika", ReloadOn(EItem)));
        AddHeader(Captioned("Filtr na &rysunek", ReloadOn(EPicture, FilterDelayMs)));
        AddHeader(Captioned({}, ReloadOn(Remember(EOnlyCards), FilterDelayMs)));
        WarnWhileStale();
        AddCommands();
    }

private:
    void AddCommands()
    {
        Command* find =
            AddButton({.Name = "BtnFind", .Caption = "Znajdź ", .Key = Qt::Key_F3, .Icon = Icon::Search, .Run = [this] {
                           Find();
                       }});
        PlaceBefore(find, findChild<Command*>("BtnEdit"));
        AddButton({.Name = "BtnTree",
                   .Caption = "Struktura",
                   .Key = Qt::Key_F4,
                   .Icon = Icon::Technology,
                   .Hint = "Struktura złożeniowa i technologia",
                   .Enabled = WithRow(),
                   .Run = [this] { FocusCard(ExecuteLimitTreeShow(Focused().Item.Id, Focused().Card.Template)); }});
        AddButton({.Name = "BtnOperation",
                   .Caption = "Modyfikacje",
                   .Key = Qt::Key_F7,
                   .Icon = Icon::Replace,
                   .Hint = "Modyfikacje grupowe:\r- dodawanie, usuwanie składników\r- wymiany składników warunkowe",
                   .Run = [this] {
                       if (ExecuteLimitOperation())
                           Reload();
                   }});
        AddButton(AddAttachedFiles(this, TShortcutGroup::TechnologyCard, [this] {
            const LibraryRow* row = VList->Focused();
            return row ? QStringList{QString::number(row->Item.Id), row->Item.Code, row->Item.Name} : QStringList();
        }));
        AddButton(PrintCommand(
            WithRow(),
            [this] {
                PrintLimitCard({Focused().Card.Id, Focused().Item.Id});
            },
            "Drukuj kartę technologiczną (pół) wyrobu"));
        AddMenuItem({.Name = "MnuUses",
                     .Caption = "Wystąpienia",
                     .Key = Qt::ALT | Qt::Key_Slash,
                     .Icon = Icon::Link,
                     .Enabled = WithRow(),
                     .Run = [this] {
                         EPicture->SetValue({});
                         EItem->SetValue(Focused().Item.Id);
                     }});
    }

    std::vector<LibraryRow> Load()
    {
        const QString mask = EIndex->Value().replace('-', ' ').replace(u'•', ' ');
        const QString picture = EPicture->Value();
        std::vector<LibraryRow> rows = LoadLimitLibrary(EItem->Value());
        std::erase_if(rows, [&](const LibraryRow& row) {
            return (EOnlyCards->Value() && row.Card.Template) || !MatchCodeMask(mask, row.Item.Code) ||
                   !row.PicNumber.contains(picture, Qt::CaseInsensitive);
        });
        return rows;
    }

    // The card may have come or gone meanwhile, and its key with it.
    static std::optional<TId> Edit(LibraryRow row)
    {
        ExecuteLimitContain(row.Item.Id, row.Card.Template);
        row.Card.Id = FindLimit(row.Item.Id, row.Card.Template);
        return KeyOf(row);
    }

    void FocusItem(TId itemId)
    {
        VList->FocusWhere([itemId](const LibraryRow& row) { return row.Item.Id == itemId; });
    }

    // The technology card of the item, where it has one.
    void FocusCard(ShownStructure shown)
    {
        if (const TId cardId = FindLimit(shown.ItemId, shown.IsTemplate))
            VList->FocusId(cardId);
    }

    void Find()
    {
        if (const auto item = PickIndex({.Current = VList->Focused() ? Focused().Item.Id : 0, .Kinds = MadeKinds})) {
            Reload();
            FocusItem(item->Id);
        }
    }

    IndexMaskEdit* EIndex = new IndexMaskEdit("EIndex");
    ItemEdit* EItem = new ItemEdit("EItem", {.Kinds = ComponentKinds});
    TextEdit* EPicture = new TextEdit("EPicture");
    TCheckBox* EOnlyCards = new TCheckBox("EOnlyCards", "Pokaż tylko KT", true);
};

} // namespace

void ShowLimits()
{
    ShowSingle<TALimits>();
}
