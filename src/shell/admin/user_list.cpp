#include "shell/admin/user_list.h"

#include "core/session.h"
#include "data/admin/users.h"
#include "shell/admin/user_editor.h"
#include "ui/lists/list_window.h"

namespace {

std::vector<User> LoadOrdinaryUsers()
{
    std::vector<User> users = LoadUserList();
    std::erase_if(users, [](const User& user) { return user.Id == AdministratorId; });
    return users;
}

QString UserHint(const User& user)
{
    const QString contact = (user.PersonName + '\r' + user.Phone).trimmed();
    return contact.isEmpty() ? user.Name : user.Name + '\r' + contact;
}

class TAUsers : public ListWindow<User> {
public:
    static constexpr TRights RequiredRights{TRight::AdministratorOnly};

    TAUsers()
        : ListWindow({
              .Name = "TAUsers",
              .Caption = "Użytkownicy ...",
              .MinimumSize = {360, 190},
              .Columns = {Col::Text("Użytkownik", &User::Name).Width(18), Col::Text("Opis", &User::Info),
                          Col::YesNo("Aktywny", &User::Enabled)},
              .List = {.Hint = UserHint},
              .Active = &User::Enabled,
              .Load = LoadOrdinaryUsers,
              .Actions = {.Edit = [](TId id) { return ExecuteUserEdit(id); },
                          .Delete = DeleteUser,
                          .AddCaption = "Dodaj",
                          .AddHint = "Nowy użytkownik"},
          })
    {
        Command* copy = AddButton({.Name = "BtnCopy",
                                   .Caption = "Powiel",
                                   .Key = Qt::CTRL | Qt::Key_Insert,
                                   .Icon = Icon::Duplicate,
                                   .Hint = "Utwórz nowego użytkownika kopiując uprawnienia",
                                   .Enabled = WithRow(),
                                   .Run = [this] { ShowSaved(ExecuteUserCopy(Focused().Id)); }});
        // Usuń comes last, after the commands that add and change.
        auto* remove = findChild<Command*>("BtnDelete");
        PlaceBefore(copy, remove);
        PlaceBefore(findChild<Command*>("BtnEdit"), remove);
    }
};

} // namespace

void ShowUsers()
{
    ShowSingle<TAUsers>();
}
