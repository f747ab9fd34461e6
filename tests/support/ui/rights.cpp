#include "support/ui/rights.h"

#include "core/session.h"
#include "support/ui/harness.h"

TId LogInWith(TRights rights, const std::vector<UserArea>& areas)
{
    CurrentUserName = QString("pracownik%1").arg(LoadUserList().size());
    return CurrentUserId = AddUser(CurrentUserName, rights, areas);
}

void ExpectRightsRefusal()
{
    ExpectDialog("TACheckRights", [](QWidget& dialog) { Click(dialog, "BtnCancel"); });
}
