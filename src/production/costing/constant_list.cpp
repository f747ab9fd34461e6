#include "production/costing/constant_list.h"

#include "ui/edits/edits.h"
#include "ui/lists/dictionary_window.h"

namespace {

// Hundredths, up to 999 999,99.
using ConstantEdit = NumberEdit<NumberKind{.Scale = 2, .Decimals = 2, .Digits = 6}>;

bool IsValidSymbol(const QString& code)
{
    return !code.isEmpty() && !code.contains(' ');
}

void ConstantForm(DictionaryEditor<RecalcConst>& editor)
{
    RecalcConst& record = editor.Record;
    auto* ECode = new MaskEdit("ECode", {.Mask = "Laaa;1; "});
    auto* EName = new TextEdit("EName", {.MaxLength = 32});
    auto* EValue = new ConstantEdit("EValue", {.Max = 99'999'999});

    editor.SetForm(Column{
        Row{Captioned("&Symbol", editor.Bind(ECode, record.Code)).Valid([&record] {
                return IsValidSymbol(record.Code);
            }),
            Captioned("&Opis", editor.Bind(EName, record.Name)).MinWidth(32)},
        Row{Captioned("&Wartość", editor.Bind(EValue, record.Value)), Stretch{}},
    });
    editor.FixSize();
    ECode->SetReadOnly(!editor.IsNew());
    FocusControl(editor.IsNew() ? static_cast<QWidget*>(ECode) : EName);
}

const DictionaryWindows<RecalcConst> Constants{
    .Data = {GetRecalcConst, LoadRecalcConstList, {InsertRecalcConst, UpdateRecalcConst}, DeleteRecalcConst},
    .List = {.Name = "TARecalcConsts",
             .Caption = "Stałe współczynniki ...",
             .Columns = {Col::Code("Symbol", &RecalcConst::Code).ListFont(),
                         Col::Money("Wartość", [](const RecalcConst& row) { return row.Value * Hundredth; }),
                         Col::Text("Opis", &RecalcConst::Name)},
             .Actions = {.DeleteRights = CostingRights, .EditBeforeDelete = true, .AddHint = "Nowa stała do obliczeń"}},
    .Editor = {.Name = "TARecalcConstEdit",
               .Caption = "Edycja stałego współczynnika ...",
               .Rights = CostingRights,
               .New = [](TId) { return RecalcConst{.Code = "NOWY", .Value = 100}; },
               .Heading = [](const RecalcConst& row) { return row.Code.trimmed(); },
               .Form = ConstantForm},
    .ListRights = CostingRights,
};

} // namespace

void ShowRecalcConsts()
{
    Constants.Show();
}

std::optional<RecalcConst> PickRecalcConst(TId current, bool accept, RowFilter<RecalcConst> filter)
{
    if (accept)
        return Constants.Pick(current, std::move(filter));
    if (const auto list = Constants.Build(current))
        list->ShowModal();
    return std::nullopt;
}

std::optional<TId> EditRecalcConst(TId id)
{
    return Constants.Edit(id);
}
