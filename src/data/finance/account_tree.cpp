#include "data/finance/account_tree.h"

#include <QHash>
#include <algorithm>

namespace {

void AddBranch(const QMultiHash<TId, const Account*>& children, const TPlanData& parent, TPlanList& tree)
{
    QList<const Account*> own = children.values(parent.Id);
    std::ranges::stable_sort(
        own, [](const Account* a, const Account* b) { return a->Code.compare(b->Code, Qt::CaseInsensitive) < 0; });
    tree.back().IsLeaf = own.empty();
    for (const Account* account : own) {
        const TPlanData node{*account, parent.Level == 0 ? account->Code : parent.FullCode + "-" + account->Code,
                             parent.Level + 1};
        tree.push_back(node);
        AddBranch(children, node, tree);
    }
}

} // namespace

TPlanList BuildAccountTree(const std::vector<Account>& accounts)
{
    QMultiHash<TId, const Account*> children;
    for (const Account& account : accounts)
        if (account.Id != 0)
            children.insert(account.Parent, &account);
    TPlanList tree{{Account{.Id = 0, .Parent = -1, .Name = "Aktualny plan kont"}}};
    const TPlanData root = tree.front();
    AddBranch(children, root, tree);
    return tree;
}
