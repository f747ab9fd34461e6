#include "finance/accounts/account_plan_window.h"

#include "data/finance/account_plan.h"
#include "finance/accounts/account_editor.h"
#include "ui/controls.h"
#include "ui/lists/list_window.h"

namespace {

constexpr TId RootId = 0;

AccountChoice ChoiceOf(const TPlanData& node)
{
    return {.Id = node.Id,
            .Kind = node.Kind,
            .IsLeaf = node.IsLeaf,
            .NodeOption = int(node.NodeOption),
            .IsTopLevel = node.Parent == 0,
            .FullCode = node.FullCode};
}

class TAAccountPlan : public ListWindow<TPlanData> {
public:
    TAAccountPlan()
        : ListWindow({
              .Name = "TAAccountPlan",
              .Caption = "Płan kont ...",
              .MinimumSize = {800, 350},
              .ListCaption = "&Poziomy",
              .Columns = {Col::Code("Symbol", [](const TPlanData& node) { return node.Code; }).Width(16),
                          Col::Text("Opis", [](const TPlanData& node) { return node.Name; })},
              .List = {.Level = &TPlanData::Level, .MultiSelect = true, .SortColumn = Unsorted, .Sortable = false},
              // Codes are bold also outside the picker, where every account may be taken.
              .AlwaysMarked = true,
              .Load = [] { return BuildAccountTree(LoadAccountPlan()); },
              .Actions = {.Edit = [](TId id) { return EditAccount(id, 0); },
                          .Add = [this] { return EditAccount(0, Focused().Id); },
                          .Delete = DeleteAccount,
                          .CanAdd = [this] { return FocusedIsGroup(); },
                          .CanEdit = [this] { return !FocusedIsRoot(); },
                          .CanDelete = [this] { return !FocusedIsRoot(); },
                          .CanAccept = [this] { return !FocusedIsRoot(); },
                          .FocusAfterDelete = [this](TId) { return std::optional<TId>(Focused().Parent); },
                          .RefreshFocus = RootId},
          })
    {
        AddHeader(EFullCode);
        PlaceBefore(findChild<Command*>("BtnEdit"), findChild<Command*>("BtnDelete"));
        AddRule(EFullCode, [this] { EFullCode->SetValue(VList->Focused() ? VList->Focused()->FullCode : QString()); });
        VList->OnLoad += [this] { VList->ExpandIds({RootId}); };
        // The root stays open.
        QObject::connect(VList, &QTreeView::collapsed, VList, [this](const QModelIndex& index) {
            if (!index.parent().isValid())
                VList->expand(index);
        });
    }

private:
    bool FocusedIsRoot() const { return !VList->Focused() || VList->Focused()->Id == RootId; }
    bool FocusedIsGroup() const
    {
        return VList->Focused() && TAccountKind(VList->Focused()->Kind) == TAccountKind::Group;
    }

    TLabel* EFullCode = new TLabel("EFullCode", {}, LabelStyle::Bold);
};

} // namespace

void ShowAccountPlan()
{
    RunModal<TAAccountPlan>();
}

std::optional<TId> PickAccountFromPlan(TId current, std::function<bool(const AccountChoice&)> accepts)
{
    const RowFilter<TPlanData> filter = [accepts = std::move(accepts)](const TPlanData& node) {
        return node.Id != RootId && (!accepts || accepts(ChoiceOf(node)));
    };
    return PickedId(PickFrom<TAAccountPlan>(current, filter));
}
