#include "production/orders/key_list.h"

#include "production/orders/key_editor.h"
#include "ui/lists/list_window.h"

namespace {

const CodeTable<TCommType, QString, 4> LongKindNames{
    {"Produkcyjne na wyrób", "Produkcyjne nie na wyrób", "Nieprodukcyjne", "Serwis i naprawy"}};

QString KindLetter(const CommCode& key)
{
    return CommCodeInfoTable[key.CommType].Kind;
}

class TACommCodes : public ListWindow<CommCode> {
public:
    TACommCodes()
        : ListWindow({
              .Name = "TACommCodes",
              .Caption = "Symbolika zleceń ...",
              .Columns = {Col::Code("Rodzaj", KindLetter), Col::Code("Klucz", &CommCode::Code),
                          Col::Text("Opis", &CommCode::Name)},
              .MarkedColumns = 2,
              .Load = LoadCommCodeList,
              .Actions = {.Edit = EditCommCode, .Delete = DeleteCommCode, .AddCaption = "Dodaj"},
          })
    {
        AddDetails({{"Rodzaj"}}, [](const CommCode& key) {
            return RowDetails{key.Name, {LongKindNames[key.CommType]}};
        });
    }
};

} // namespace

void ShowCommCodes()
{
    ShowSingle<TACommCodes>();
}

std::optional<CommCode> PickCommCode(TId current, RowFilter<CommCode> filter)
{
    return PickFrom<TACommCodes>(current, std::move(filter));
}

LookupOptions CommCodeLookup(TCommTypes kinds)
{
    return {
        .Load = [kinds] { return LoadCommCodeLookup(kinds); },
        .Pick =
            [kinds](TId id) {
                return PickedId(PickCommCode(id, [kinds](const CommCode& key) { return kinds.Has(key.CommType); }));
            },
        .Open = EditCommCode,
        .Chars = 4,
    };
}
