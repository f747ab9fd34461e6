#include "production/costing/algorithm_list.h"

#include "core/definitions/costing_constants.h"
#include "data/costing/price_formulas.h"
#include "production/costing/algorithm_editor.h"
#include "production/costing/constant_list.h"
#include "ui/lists/dictionary_window.h"

namespace {

QString FormulaLines(const Algoritm& algorithm)
{
    QStringList lines;
    const auto formulas = FormulasOf(algorithm);
    for (int price = 0; price < PriceKinds; ++price) {
        const QString code = RecalcConstTable[TRecalcConst(int(TRecalcConst::RegisteredPrice) + price)].Code;
        lines << code + " = " + QString(formulas[size_t(price)]).replace("\r\n", " ");
    }
    return lines.join('\n');
}

const DictionaryWindows<Algoritm> Algorithms{
    .Data = {GetAlgoritm, LoadAlgoritmList, {InsertAlgoritm, UpdateAlgoritm}, DeleteAlgoritm},
    .List = {.Name = "TAAlgoritms",
             .Caption = "Algorytmy kalkulacji cen ...",
             .MinimumSize = {426, 230},
             .Columns = {Col::Code("Nazwa", &Algoritm::Code).ListFont(), Col::Text("Opis", &Algoritm::Info)},
             .List = {.Hint = FormulaLines},
             .Actions = {.DeleteRights = CostingRights, .EditBeforeDelete = true, .AddHint = "Nowy algorytm"}},
    .Editor = {.Name = "TAAlgoritmEdit",
               .Caption = "Edycja algorytmu ...",
               .MinimumSize = {450, 340},
               .Rights = CostingRights,
               .New = [](TId) { return Algoritm{.Code = "Nowy", .Expand = true, .Average = true}; },
               .Heading = [](const Algoritm& row) { return row.Code.trimmed(); },
               .Form = AlgorithmForm},
    .ListRights = CostingRights,
    .ExtendList =
        [](DictionaryList<Algoritm>& list) {
            list.AddButton({.Name = "BtnCopy",
                            .Caption = "Powiel",
                            .Key = Qt::CTRL | Qt::Key_Insert,
                            .Icon = Icon::Duplicate,
                            .Hint = "Utwórz nowy algorytm kopiując równania",
                            .MenuCaption = "Powel",
                            .Enabled = list.WithRow(),
                            .Run = [&list] {
                                if (const auto id = Algorithms.Copy(list.Focused().Id))
                                    list.Reload(*id);
                            }});
        },
};

} // namespace

void ShowAlgoritms()
{
    Algorithms.Show();
}

std::optional<Algoritm> PickAlgoritm(TId current, bool accept, RowFilter<Algoritm> filter)
{
    if (accept)
        return Algorithms.Pick(current, std::move(filter));
    if (const auto list = Algorithms.Build(current))
        list->ShowModal();
    return std::nullopt;
}

std::optional<TId> EditAlgoritm(TId id, bool copy)
{
    return copy ? Algorithms.Copy(id) : Algorithms.Edit(id);
}

QString AlgorithmHint(const Algoritm& algorithm)
{
    return algorithm.Info + "\n\n" + FormulaLines(algorithm);
}
