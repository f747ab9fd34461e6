#include "shell/admin/change_password.h"

#include "data/admin/users.h"
#include "ui/edits/edits.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"

namespace {

const TextOptions PasswordOptions{.MaxLength = 16, .Case = LetterCase::Lower, .Password = true};

class TAChangePassword : public Window {
public:
    explicit TAChangePassword(TId userId) : Window("TAChangePassword", "Zmiana hasła ...", {280, 0}), m_userId(userId)
    {
        const QString login = GetUser(userId).value_or(User{}).Name.replace('&', "&&");
        SetLayout(Column{
            Framed(login,
                   Column{
                       Captioned("&Hasło", EPasswd).Valid([this] {
                           return EPasswd->Value() == EPasswd->Value().trimmed();
                       }),
                       Captioned("&Powtórzenie Hasła", EPasswdRep).Valid([this] {
                           return EPasswdRep->Value() == EPasswd->Value();
                       }),
                   }),
            Buttons{Stretch{}, BtnOk, AddCancelCommand()},
        });
    }

private:
    void Save()
    {
        if (CheckResult(SetUserPassword(m_userId, EPasswd->Value())))
            accept();
    }

    TId m_userId;
    TextEdit* EPasswd = new TextEdit("EPasswd", PasswordOptions);
    TextEdit* EPasswdRep = new TextEdit("EPasswdRep", PasswordOptions);
    Command* BtnOk = AddCommand({.Name = "BtnOk",
                                 .Caption = "&Akceptuj",
                                 .Key = Qt::Key_Return,
                                 .Icon = Icon::Accept,
                                 .Enabled = [this] { return AllCaptionsValid(this); },
                                 .Run = [this] { Save(); }});
};

} // namespace

bool ExecuteChangePassword(TId userId)
{
    if (!RunModal<TAChangePassword>(userId))
        return false;
    ShowInfo("Hasło zostało zmienione");
    return true;
}
