#include "masterdata/dictionaries/price_list_editor.h"

#include "data/dictionaries/price_lists.h"
#include "masterdata/dictionaries/currency_list.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"

namespace {

class TAPriceListEdit : public EditDialog {
public:
    static constexpr TRights RequiredRights = PriceListEditRights;

    explicit TAPriceListEdit(TId id)
        : EditDialog("TAPriceListEdit", "Edycja parametrów cennika ..."),
          Record(GetPriceList(id).value_or(PriceList{.Id = id, .Name = "Nowy cennik", .ValutId = GetBaseValutId()}))
    {
        SetHeading(IsNew(), [this] { return Record.Name; });
        SetForm(Column{
            Row{Captioned("&Nazwa", Bind(EName, Record.Name)).MinWidth(32).Valid([this] {
                    return !Record.Name.isEmpty();
                }),
                Captioned("&Waluta", Bind(EValut, Record.ValutId)).Valid([this] { return Record.ValutId > 0; })},
            Row{Captioned("&Przelicznik kopiowania", Watch(EFactor)), Stretch{}},
            Captioned("&Kopiuj z", Watch(ESource)).Valid([this] { return !IsNew() || ESource->Value() > 0; }),
        });
        if (IsNew()) {
            ESource->SelectById(PriceListToLookupId(RetailPriceList));
            MarkModified();
        }
    }

    PriceList Record;

private:
    bool IsNew() const { return Record.Id == NoPriceList; }

    Result<> Save() override
    {
        const PriceListFill fill{.SourceId = PriceListFromLookupId(ESource->Value()), .Factor = EFactor->Value()};
        return IsNew() ? KeepId(InsertPriceList(Record, fill), Record.Id) : UpdatePriceList(Record, fill);
    }

    TextEdit* EName = new TextEdit("EName", {.MaxLength = 32});
    TAutoAdjust* EValut = new TAutoAdjust("EValut", ValutLookup());
    RateEdit* EFactor =
        new RateEdit("EFactor", {.Value = RateScale, .Hint = "Mnożnik cen ze wskazanego poniżej cennika"});
    TAutoAdjust* ESource = new TAutoAdjust("ESource", {.Load = LoadPriceListLookup});
};

} // namespace

std::optional<TId> EditPriceList(TId id)
{
    return RunEditor<TAPriceListEdit>(id);
}
