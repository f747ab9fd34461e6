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
