#include "masterdata/dictionaries/price_list_list.h"

#include "masterdata/dictionaries/price_list_editor.h"
#include "ui/lists/list_window.h"

namespace {

class TAPriceLists : public ListWindow<PriceList> {
public:
    explicit TAPriceLists(TId first)
        : ListWindow({
              .Name = "TAPriceLists",
              .Caption = "Lista cenników ...",
              .Columns = {Col::Text("Nazwa", &PriceList::Name), Col::Text("Valuta", &PriceList::ValutCode).Tight()},
              .List = {.SortColumn = Unsorted},
              .Load = LoadPriceListList,
              .Actions = {.Edit = EditPriceList,
                          .Add = [] { return EditPriceList(NoPriceList); },
                          .Delete = DeletePriceList,
                          .DeleteRights = PriceListEditRights,
                          .CanEdit = [this] { return IsUserList(); },
                          .CanDelete = [this] { return IsUserList(); }},
          })
    {
        // 0 is a list like any other here, so it cannot be left to Pick.
        if (first != NoPriceList)
            FirstFocus = first;
    }

private:
    bool IsUserList() const { return VList->FocusedId() >= FirstUserPriceList; }
};

} // namespace

void ShowPriceLists()
{
    ShowSingle<TAPriceLists>(RetailPriceList);
}

std::optional<PriceList> PickPriceList(TId current, RowFilter<PriceList> filter)
{
    return PickFrom<TAPriceLists>(0, std::move(filter), current);
}
