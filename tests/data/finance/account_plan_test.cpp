#include "core/sql/sql.h"
#include "data/finance/account_plan.h"
#include "support/assertions.h"
#include "support/database.h"

using testing::ElementsAre;

namespace {

class AccountPlan : public DatabaseTest {
protected:
    static TId Add(TId parent, const QString& code, TAccountKind kind = TAccountKind::Group)
    {
        return OrThrow(InsertAccount({.Parent = parent, .Kind = int(kind), .Code = code, .Name = "Konto " + code}));
    }
};

std::vector<QString> Paths(const std::vector<TPlanData>& tree)
{
    std::vector<QString> paths;
    for (const TPlanData& node : tree)
        paths.push_back(QString("%1%2%3").arg(QString(node.Level * 2, ' '), node.FullCode, node.IsLeaf ? "" : "/"));
    return paths;
}

} // namespace

// Siblings by code whatever the case, full codes from the top down, and no branch whose parent is gone.
TEST(AccountTree, GivesFullCodesLeavesAndOrder)
{
    const std::vector<Account> accounts{
        {.Id = 1, .Parent = 0, .Code = "310"}, {.Id = 2, .Parent = 1, .Code = "b"},
        {.Id = 3, .Parent = 1, .Code = "A"},   {.Id = 4, .Parent = 3, .Kind = 3, .Code = "2"},
        {.Id = 5, .Parent = 0, .Code = "100"}, {.Id = 6, .Parent = 99, .Code = "X"},
        {.Id = 7, .Parent = 6, .Code = "Y"},
    };
    const std::vector<TPlanData> tree = BuildAccountTree(accounts);
    EXPECT_THAT(Paths(tree), ElementsAre("/", "  100", "  310/", "    310-A/", "      310-A-2", "    310-b"));
    EXPECT_EQ(tree.front().Name, "Aktualny plan kont");
    EXPECT_EQ(tree.front().Parent, -1);
}

TEST_F(AccountPlan, RefusesWhatTheTreeDoesNotAllow)
{
    const TId group = Add(0, "200");
    const TId final = Add(group, "01", TAccountKind::Fixed);
    const TId contractors = Add(Add(0, "300"), "K", TAccountKind::Contractor);
    const TId parentOfContractors = GetAccount(contractors)->Parent;
    const struct {
        TId Parent;
        QString Code;
        TAccountKind Kind;
        QString Refusal;
    } cases[] = {
        {12345, "01", TAccountKind::Fixed, "Poziom nadrzędny został skasowany"},
        {final, "01", TAccountKind::Fixed, "Poziom nadrzędny jest poziomem ostatecznym"},
        {0, "200", TAccountKind::Group, "Taki poziom już istnieje"},
        {parentOfContractors, "L", TAccountKind::Contractor, "Poziom już zawiera maskę kontrahentów"},
        {parentOfContractors, "02", TAccountKind::Fixed,
         "Maska kontrahentów nie może współistnieć z poziomami normalnymi"},
        {group, "K", TAccountKind::Contractor, "Maska kontrahentów nie może współistnieć z poziomami normalnymi"},
    };
    for (const auto& [parent, code, kind, refusal] : cases)
        EXPECT_EQ(RefusalOf(InsertAccount({.Parent = parent, .Kind = int(kind), .Code = code})), refusal) << code;
    EXPECT_EQ(RefusalOf(UpdateAccount({.Id = 12345, .Name = "X"})), "Poziom został skasowany");
    EXPECT_EQ(RefusalOf(DeleteAccount(group)), "Poziom zawiera podrzędne poziomy");
}

TEST_F(AccountPlan, DeletingALeafClearsTheReferencesToIt)
{
    const TId account = Add(Add(0, "330"), "1", TAccountKind::Warehouse);
    Execute("update stock set AccountId=%d", account);
    Execute("insert into commcode (Code,Name,AccountId) values ('ZL','Zlecenia',%d)", account);
    Execute("insert into exinvoicecontent (ExInvoiceId,AccountId,Info) values (1,%d,'')", account);
    Execute("insert into accountscheme (Account1Id,Account2Id) values (%d,%0:d)", account);
    ASSERT_TRUE(DeleteAccount(account));
    EXPECT_THAT(Rows("select sum(AccountId) from stock union all select sum(AccountId) from commcode"
                     " union all select sum(AccountId) from exinvoicecontent"
                     " union all select sum(Account1Id+Account2Id) from accountscheme"),
                ElementsAre("0", "0", "0", "0"));
    EXPECT_FALSE(GetAccount(account));
}
