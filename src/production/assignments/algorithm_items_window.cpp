#include "production/assignments/algorithm_items_window.h"

#include "data/costing/algorithm_items.h"
#include "data/costing/algorithms.h"
#include "masterdata/items/mask_dialog.h"
#include "production/assignments/assignment_window.h"
#include "production/costing/algorithm_list.h"
#include "ui/open_window.h"

namespace {

AssignmentShape<ItemLabel> AlgoritmShape()
{
    return {
        .Name = "TAAlgoritmConnection",
        .Caption = "Przypisanie indeksów do algorytmów ...",
        .OwnerName = "EAlgoritm",
        .OwnerCaption = "&Algorytm",
        .OwnerHint = "Pole do wprowadzenia symbolu algorytmu.\n"
                     "Puste pole - lista zawiera indeksy nie przypisane do żadnego algorytmu.",
        .Owner = {.Load = LoadAlgoritmLookup,
                  .Pick = [](TId current) { return PickedId(PickAlgoritm(current)); },
                  .Glyph = Icon::Calculator,
                  .ButtonHint = "Wybór algorytmu"},
        .ListCaption = "&Lista przypisanych indeksów",
        .Item = [](const ItemLabel& item) -> const ItemLabel& { return item; },
        .Style = [](const ItemLabel&) { return CellStyle{}; },
        .Load = [](TId algoritm) { return LoadAlgoritmItems(algoritm); },
        .AddByMask = [](TId algoritm) -> std::optional<Result<TDatabaseIdArray>> {
            const std::optional<IndexMask> mask = PickIndexMask({.Kinds = AlgoritmItemKinds, .AskNotUsedOnly = true});
            if (!mask)
                return std::nullopt;
            return AssignAlgoritmItems(algoritm, {mask->Mask, mask->Kinds, mask->NotUsedOnly});
        },
        .Remove = [](TId, const TDatabaseIdArray& items) { return RemoveAlgoritmItems(items); },
        .AddHint = "Przypisz indeksy do wskazanego algorytmu",
        .RemoveHint = "Usuń zaznaczone indeksy ze wskazanego algorytmu",
        .Info = [](TId algoritm) { return algoritm > 0 ? QString() : "Lista zawiera indeksy nieprzypisane"; },
        .KeepsRowsWhileSettling = true,
    };
}

class TAAlgoritmConnection : public AssignmentWindow<ItemLabel> {
public:
    static constexpr TRights RequiredRights{TRight::PriceCosting};

    TAAlgoritmConnection() : AssignmentWindow(AlgoritmShape()) {}
};

} // namespace

void ShowAlgoritmConnection()
{
    ShowSingle<TAAlgoritmConnection>();
}

void ExecuteAlgoritmConnection(TId algoritmId)
{
    if (const auto window = BuildWindow<TAAlgoritmConnection>()) {
        if (algoritmId > 0)
            window->ChooseOwner(algoritmId);
        window->ShowModal();
    }
}
