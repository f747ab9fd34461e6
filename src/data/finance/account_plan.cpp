#include "data/finance/account_plan.h"

#include "core/sql/sql.h"

namespace {

// The tables that refer to an account are locked with it, for a deletion clears their references.
template <class Work>
auto WriteAccounts(Work work)
{
    return LockedWrite("accountplan write, stock write, commcode write, exinvoicecontent write, accountscheme write",
                       std::move(work));
}

const auto AccountColumns = "Id,Parent,Kind,NodeOption,Code,Name";

bool IsContractors(int kind)
{
    return TAccountKind(kind) == TAccountKind::Contractor;
}

} // namespace

LookupList LoadAccountLookup(TAccountKinds kinds)
{
    return SelectAll<LookupItem>(
        "with recursive path as ("
        " select Id,Kind,Name,cast(Code as char(255)) FullCode from accountplan where Parent=0"
        " union all"
        " select A.Id,A.Kind,A.Name,concat(path.FullCode,'-',A.Code) from path join accountplan A on A.Parent=path.Id)"
        " select Id,FullCode,Name from path where Kind in (%s) and Id not in (select Parent from accountplan)"
        " order by FullCode",
        kinds);
}

std::vector<Account> LoadAccountPlan()
{
    return SelectAll<Account>("select %s from accountplan order by Parent,Id", Sql::Trusted(AccountColumns));
}

std::unordered_map<TId, QString> LoadAccountPaths()
{
    std::unordered_map<TId, QString> paths;
    for (const TPlanData& account : BuildAccountTree(LoadAccountPlan()))
        paths.emplace(account.Id, account.FullCode);
    return paths;
}

std::optional<Account> GetAccount(TId id)
{
    return SelectOne<Account>("select %s from accountplan where Id=%d", Sql::Trusted(AccountColumns), id);
}

Result<TId> InsertAccount(const Account& account)
{
    return WriteAccounts([&]() -> Result<TId> {
        if (account.Parent != 0) {
            const std::optional<Account> parent = GetAccount(account.Parent);
            if (!parent)
                return Refuse("Poziom nadrzędny został skasowany");
            if (TAccountKind(parent->Kind) != TAccountKind::Group)
                return Refuse("Poziom nadrzędny jest poziomem ostatecznym");
        }
        if (Exists("select Id from accountplan where Parent=%d and Code='%s'", account.Parent, account.Code))
            return Refuse("Taki poziom już istnieje");
        const auto siblingKinds = SelectAll<int>("select Kind from accountplan where Parent=%d", account.Parent);
        const bool besideContractors = std::ranges::any_of(siblingKinds, IsContractors);
        if (IsContractors(account.Kind) && besideContractors)
            return Refuse("Poziom już zawiera maskę kontrahentów");
        if (besideContractors || (IsContractors(account.Kind) && !siblingKinds.empty()))
            return Refuse("Maska kontrahentów nie może współistnieć z poziomami normalnymi");
        return Insert("insert into accountplan (Parent,Kind,NodeOption,Code,Name) values (%d,%d,%d,'%s','%s')",
                      account.Parent, account.Kind, account.NodeOption, account.Code, account.Name);
    });
}

Result<> UpdateAccount(const Account& account)
{
    return WriteAccounts([&]() -> Result<> {
        if (!Exists("select Id from accountplan where Id=%d", account.Id))
            return Refuse("Poziom został skasowany");
        Execute("update accountplan set Name='%s' where Id=%d", account.Name, account.Id);
        return {};
    });
}

Result<> DeleteAccount(TId id)
{
    return WriteAccounts([&]() -> Result<> {
        if (Exists("select Id from accountplan where Parent=%d", id))
            return Refuse("Poziom zawiera podrzędne poziomy");
        Execute("update stock set AccountId=0 where AccountId=%d", id);
        Execute("update commcode set AccountId=0 where AccountId=%d", id);
        Execute("update exinvoicecontent set AccountId=0 where AccountId=%d", id);
        Execute("update accountscheme set Account1Id=0 where Account1Id=%d", id);
        Execute("update accountscheme set Account2Id=0 where Account2Id=%d", id);
        Execute("delete from accountplan where Id=%d", id);
        return {};
    });
}
