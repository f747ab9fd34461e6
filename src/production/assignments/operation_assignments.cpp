#include "production/assignments/operation_assignments.h"

#include "data/dictionaries/employees.h"
#include "data/technology/machines.h"
#include "masterdata/items/mask_dialog.h"
#include "production/assignments/assignment_window.h"
#include "ui/open_window.h"

namespace {

const QColor DefaultHere{0xFF, 0x00, 0xFF};
const QColor DefaultElsewhere{0x80, 0x80, 0x80};

CellStyle DefaultStyle(const AssignedOperation& row)
{
    if (row.Default)
        return {.Bold = true, .Color = DefaultHere};
    if (row.DefaultElsewhere)
        return {.Bold = true, .Color = DefaultElsewhere};
    return {.Italic = true};
}

AssignmentShape<AssignedOperation> ShapeFor(TResourceKind kind)
{
    const bool machine = kind == TResourceKind::Engine;
    return {
        .Name = "TAEngineConnection",
        .Caption = "Operacje przypisane ...",
        .OwnerName = "EParent",
        .OwnerCaption = machine ? "&Maszyna" : "&Pracownik",
        .OwnerHint = "Pole do wprowadzenia symbolu",
        .Owner = {.Load = machine ? [] { return LoadEngineLookup(true); } : [] { return LoadEmployerLookup(); },
                  .Glyph = machine ? Icon::Production : Icon::Employee},
        .ListCaption = "&Lista przypisanych operacji",
        .Item = [](const AssignedOperation& row) -> const ItemLabel& { return row.Item; },
        .Style = DefaultStyle,
        .Load =
            [kind](TId owner) {
                return LoadAssignedOperations({kind, owner});
            },
        .AddByMask = [kind](TId owner) -> std::optional<Result<TDatabaseIdArray>> {
            const std::optional<IndexMask> mask = PickIndexMask({.Kinds = TIndexKind::Operation});
            if (!mask)
                return std::nullopt;
            return AssignOperations({kind, owner}, mask->Mask);
        },
        .Remove =
            [kind](TId owner, const TDatabaseIdArray& ids) {
                return RemoveOperations({kind, owner}, ids);
            },
        .AddHint = "Przypisz operacje",
        .RemoveHint = "Usuń przypisanie operacji dla zaznaczonych",
        .FirstSize = {577, 460},
    };
}

class TAEngineConnection : public AssignmentWindow<AssignedOperation> {
public:
    explicit TAEngineConnection(TResourceKind kind) : AssignmentWindow(ShapeFor(kind))
    {
        const Predicate machine = [kind] { return kind == TResourceKind::Engine; };
        AddSelectionCommand({.Name = "BtnDefault",
                             .Caption = "Domyślne",
                             .Key = QKeyCombination(Qt::ControlModifier, Qt::Key_Insert),
                             .Icon = Icon::FlagGreen,
                             .Hint = "Ustaw maszynę jako domyślną dla zaznaczonych operacji",
                             .Visible = machine},
                            MakeDefaultEngine);
        AddSelectionCommand({.Name = "BtnRelease",
                             .Caption = "Wolne",
                             .Key = QKeyCombination(Qt::ControlModifier, Qt::Key_Delete),
                             .Icon = Icon::Clear,
                             .Hint = "Odznacz maszynę jako domyślną dla zaznaczonych operacji",
                             .Visible = machine},
                            ReleaseDefaultEngine);
    }
};

} // namespace

void ExecuteEngineOperations(OperationOwner owner)
{
    if (const auto window = BuildWindow<TAEngineConnection>(owner.Kind)) {
        if (owner.Id > 0)
            window->ChooseOwner(owner.Id);
        window->ShowModal();
    }
}
