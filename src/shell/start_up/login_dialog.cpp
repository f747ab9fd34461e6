#include "shell/start_up/login_dialog.h"

#include "core/code_page.h"
#include "data/admin/users.h"
#include "shell/default_login.h"
#include "ui/edits/text_edit.h"
#include "ui/message_dialog.h"
#include "ui/window.h"

namespace {

constexpr int Tries = 3;

class TADatabaseLogin : public Window {
public:
    TADatabaseLogin() : Window("TADatabaseLogin", "Wejście do systemu ...", {340, 0})
    {
        SetLayout(Column{
            Framed("Użytkownik", Column{Captioned("&Nazwa", Remember(EUser)), Captioned("&Hasło", EPasswd)}),
            Buttons{BtnPasswd, Stretch{}, BtnOk, AddCancelCommand()},
        });
        OnFirstShow += [this] { FocusControl(EUser->Value().isEmpty() ? EUser : EPasswd); };
    }

    LoginAnswer Answer;

private:
    // An error of the server is raised, and so costs no try.
    void TryLogin()
    {
        const QString name = EUser->Value();
        const QString password = EPasswd->Value();
        if (const TId id = FitsCp1250(name + password) ? FindUserByLogin(name, password) : 0) {
            Answer = {id, name};
            return accept();
        }
        if (++m_failures == Tries) {
            Answer.OutOfTries = true;
            return reject();
        }
        ShowError("Niepoprawnie wprowadzone hasło lub nazwa użytkownika");
        FocusControl(EPasswd);
    }

    void TryDefaultLogin()
    {
        EUser->SetValue(DefaultAdminName);
        EPasswd->SetValue(DefaultAdminPassword());
        TryLogin();
    }

    int m_failures = 0;

    TextEdit* EUser = new TextEdit("EUser", {.Value = DefaultAdminName});
    TextEdit* EPasswd = new TextEdit("EPasswd", {.Password = true});
    Command* BtnPasswd = AddCommand({.Name = "BtnPasswd",
                                     .Caption = "domyślne",
                                     .Icon = Icon::Password,
                                     .Hint = "Logowanie domyślne",
                                     .Run = [this] { TryDefaultLogin(); }});
    Command* BtnOk =
        AddCommand({.Name = "BtnOk", .Caption = "Akceptuj", .Key = Qt::Key_Return, .Icon = Icon::Accept, .Run = [this] {
                        TryLogin();
                    }});
};

} // namespace

LoginAnswer ShowLogin()
{
    TADatabaseLogin dialog;
    dialog.ShowModal();
    return dialog.Answer;
}
