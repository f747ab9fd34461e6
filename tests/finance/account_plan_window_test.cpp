#include "core/sql/sql.h"
#include "data/finance/account_plan.h"
#include "entries/finance.h"
#include "entries/menu.h"
#include "finance/bindings.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"

using testing::ElementsAre;

namespace {

class AccountPlanWindow : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindFinanceEntries();
    }
};

} // namespace

TEST_F(AccountPlanWindow, BuildsATreeOfGroupsAndAContractorsLevel)
{
    ExpectDialog("TAAccountPlan", [](QWidget& plan) {
        EXPECT_FALSE(IsEnabled(plan, "BtnEdit"));
        ExpectDialog("TAAccountPlanEdit", [](QWidget& dialog) {
            EXPECT_TRUE(IsChecked(dialog, "BtnGroup"));
            EXPECT_EQ(TextOf(dialog, "ECode"), "000");
            EXPECT_FALSE(IsEnabled(dialog, "EKind"));
            Type(dialog, "ECode", "200");
            Type(dialog, "EName", "Rozrachunki");
            Click(dialog, "BtnOk");
        });
        Click(plan, "BtnAdd");
        ExpectDialog("TAAccountPlanEdit", [](QWidget& dialog) {
            EXPECT_FALSE(IsChecked(dialog, "BtnGroup"));
            Choose(dialog, "EKind", "KONTRAHENT");
            EXPECT_EQ(TextOf(dialog, "ECode"), "K");
            EXPECT_EQ(TextOf(dialog, "EName"), "Kontrahenci");
            Choose(dialog, "EOptions", "Rozrachunkowe");
            Shot(dialog, "account_edit");
            Click(dialog, "BtnOk");
        });
        Click(plan, "BtnAdd");
        EXPECT_THAT(ListLines(plan),
                    ElementsAre(" | Aktualny plan kont", "  200 | Rozrachunki", "    K | Kontrahenci"));
        EXPECT_EQ(TextOf(plan, "EFullCode"), "200-K");
        EXPECT_FALSE(IsEnabled(plan, "BtnAdd"));
        // Shift with an arrow selects more than one row; the header follows the focused one.
        FocusRow(plan, "Rozrachunki");
        Press(plan, Qt::ShiftModifier | Qt::Key_Down);
        EXPECT_EQ(Find<ListViewBase>(plan, "VList").selectionModel()->selectedRows().size(), 2);
        EXPECT_EQ(TextOf(plan, "EFullCode"), "200-K");
        Shot(plan, "account_plan");

        // A second top-level account with a code taken is refused, and the dialog stays open.
        FocusRow(plan, "Aktualny plan kont");
        ExpectDialog("TAAccountPlanEdit", [](QWidget& dialog) {
            Type(dialog, "ECode", "200");
            ExpectMessage("Taki poziom już istnieje");
            Click(dialog, "BtnOk");
        });
        Click(plan, "BtnAdd");
    });
    MenuOpeners[TMenuItem::AccountPlan]();
    EXPECT_THAT(Rows("select concat(Parent>0,Kind,NodeOption,Code) from accountplan order by Id"),
                ElementsAre("000200", "121K"));
}

// A deleted account hands the focus to its parent, "Odśwież" to the root, and the root cannot be closed.
TEST_F(AccountPlanWindow, DeletingFocusesTheParentAndRefreshingTheRoot)
{
    const TId group = OrThrow(InsertAccount({.Code = "200", .Name = "Rozrachunki"}));
    OrThrow(InsertAccount({.Parent = group, .Kind = 1, .Code = "1", .Name = "Krajowe"}));
    ExpectDialog("TAAccountPlan", [](QWidget& plan) {
        FocusRow(plan, "Krajowe");
        ExpectMessage("Jesteś pewien?", MsgButton::Yes);
        Press(plan, Qt::Key_Delete);
        EXPECT_EQ(TextOf(plan, "EFullCode"), "200");
        Press(plan, Qt::Key_F5);
        EXPECT_FALSE(IsEnabled(plan, "BtnEdit")) << "the root has the focus";
        auto& tree = Find<ListViewBase>(plan, "VList");
        tree.collapse(tree.model()->index(0, 0));
        EXPECT_TRUE(tree.isExpanded(tree.model()->index(0, 0)));
    });
    MenuOpeners[TMenuItem::AccountPlan]();
}

TEST_F(AccountPlanWindow, TheChooserAcceptsOnlyWhatTheCallerAllows)
{
    const TId group = OrThrow(InsertAccount({.Code = "330", .Name = "Magazyny"}));
    const TId store = OrThrow(InsertAccount({.Parent = group, .Kind = int(TAccountKind::Warehouse), .Code = "1"}));
    OrThrow(InsertAccount({.Parent = group, .Kind = int(TAccountKind::Fixed), .Code = "2"}));
    ExpectDialog("TAAccountPlan", [](QWidget& plan) {
        EXPECT_EQ(TextOf(plan, "EFullCode"), "330-2");
        EXPECT_FALSE(IsEnabled(plan, "BtnOk"));
        FocusRow(plan, "330");
        EXPECT_FALSE(IsEnabled(plan, "BtnOk"));
        FocusRow(plan, "1");
        EXPECT_TRUE(RowStyle(plan, "1").Bold);
        EXPECT_TRUE(RowStyle(plan, "2").Italic);
        Click(plan, "BtnOk");
    });
    EXPECT_EQ(PickAccount(group + 2,
                          [](const AccountChoice& account) {
                              return account.IsLeaf && TAccountKind(account.Kind) == TAccountKind::Warehouse &&
                                     account.FullCode == "330-1" && !account.IsTopLevel;
                          }),
              store);
}
