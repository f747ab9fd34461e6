#include "masterdata/dictionaries/price_list_list.h"

#include "masterdata/dictionaries/currency_list.h"
#include "ui/edits/edits.h"
#include "ui/lists/dictionary_window.h"

namespace {

// Saving also fills the list's prices from the chosen one, which a new list must name.
void PriceListForm(DictionaryEditor<PriceList>& editor)
{
    PriceList& record = editor.Record;
    auto* EName = new TextEdit("EName", {.MaxLength = 32});
    auto* EValut = new TAutoAdjust("EValut", ValutLookup());
    auto* EFactor = new RateEdit("EFactor", {.Value = RateScale, .Hint = "Mnożnik cen ze wskazanego poniżej cennika"});
    auto* ESource = new TAutoAdjust("ESource", {.Load = LoadPriceListLookup});

    editor.SetForm(Column{
        Row{Captioned("&Nazwa", editor.Bind(EName, record.Name)).MinWidth(32).Valid([&record] {
                return !record.Name.isEmpty();
            }),
            Captioned("&Waluta", editor.Bind(EValut, record.ValutId)).Valid([&record] { return record.ValutId > 0; })},
        Row{Captioned("&Przelicznik kopiowania", editor.Watch(EFactor)), Stretch{}},
        Captioned("&Kopiuj z", editor.Watch(ESource)).Valid([&editor, ESource] {
            return !editor.IsNew() || ESource->Value() > 0;
        }),
    });
    if (editor.IsNew()) {
        ESource->SelectById(PriceListToLookupId(RetailPriceList));
        editor.MarkModified();
    }
    const auto fill = [EFactor, ESource] {
        return PriceListFill{.SourceId = PriceListFromLookupId(ESource->Value()), .Factor = EFactor->Value()};
    };
    editor.Writes = {[fill](const PriceList& list) { return InsertPriceList(list, fill()); },
                     [fill](const PriceList& list) { return UpdatePriceList(list, fill()); }};
}

// The retail and wholesale lists are the program's own.
const DictionaryWindows<PriceList> PriceLists{
    .Data = {GetPriceList, LoadPriceListList, {}, DeletePriceList},
    .List = {.Name = "TAPriceLists",
             .Caption = "Lista cenników ...",
             .Columns = {Col::Text("Nazwa", &PriceList::Name), Col::Text("Valuta", &PriceList::ValutCode).Tight()},
             .List = {.SortColumn = Unsorted},
             .Actions = {.Add = [] { return EditPriceList(NoPriceList); }, .DeleteRights = PriceListEditRights}},
    .Editor = {.Name = "TAPriceListEdit",
               .Caption = "Edycja parametrów cennika ...",
               .Rights = PriceListEditRights,
               .New = [](TId id) { return PriceList{.Id = id, .Name = "Nowy cennik", .ValutId = GetBaseValutId()}; },
               .Heading = [](const PriceList& list) { return list.Name; },
               .Form = PriceListForm,
               .NewId = NoPriceList},
    .Changeable = [](const PriceList& list) { return list.Id >= FirstUserPriceList; },
};

} // namespace

void ShowPriceLists()
{
    PriceLists.Show(RetailPriceList);
}

// 0 is a list like any other here, so the current list is where the window starts, not where the picker does.
std::optional<PriceList> PickPriceList(TId current, RowFilter<PriceList> filter)
{
    const auto window = PriceLists.Build(current != NoPriceList ? std::optional(current) : std::nullopt);
    return window ? window->Pick(0, std::move(filter)) : std::nullopt;
}

std::optional<TId> EditPriceList(TId id)
{
    return PriceLists.Edit(id);
}
