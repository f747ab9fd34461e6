#include "shell/database/database_creator.h"

#include "core/code_page.h"
#include "shell/default_login.h"
#include "ui/colors.h"
#include "ui/controls.h"

namespace {

constexpr int FieldLength = 16;

TextEdit* PasswordEdit(const QString& name)
{
    return new TextEdit(name,
                        {.MaxLength = FieldLength, .Case = LetterCase::Lower, .Password = true, .FixedPitch = true});
}

TLabel* WarningLabel()
{
    auto* label = new TLabel("Warning",
                             "UWAGA !\n"
                             "Zakładanie bazy danych.\n"
                             "Dotychczasowe dane ZOSTANĄ USUNIĘTE !\n"
                             "Jeżeli jesteś pewien, \n"
                             "że już masz założoną bazę danych, to\n"
                             "zamknij to okienko krzyżykiem.",
                             LabelStyle::Bold);
    label->setAlignment(Qt::AlignCenter);
    SetTextColor(label, AlertColor);
    return label;
}

bool IsStorable(const QString& text)
{
    return !text.isEmpty() && FitsCp1250(text);
}

} // namespace

TADatabaseCreator::TADatabaseCreator()
    : Window("TADatabaseCreator", "Zakładanie bazy ...", {340, 320}),
      EAdmin(new TextEdit("EAdmin", {.Value = DefaultAdminName, .MaxLength = FieldLength})),
      EPasswd(PasswordEdit("EPasswd")), EPasswdRep(PasswordEdit("EPasswdRep"))
{
    Command* accept = AddAcceptCommand([this] { return AllCaptionsValid(this); });
    Command* useDefault = AddCommand({
        .Name = "BtnPasswd",
        .Caption = "domyślne",
        .Icon = Icon::Password,
        .Hint = "Logowanie domyślne",
        .Run =
            [this, accept] {
                EAdmin->SetValue(DefaultAdminName);
                EPasswd->SetValue(DefaultAdminPassword());
                EPasswdRep->SetValue(DefaultAdminPassword());
                accept->Execute();
            },
    });

    SetLayout(Column{
        WarningLabel(),
        Framed(
            "Administrator systemu",
            Column{
                Captioned("&Użytkownik", EAdmin).Valid([this] { return IsStorable(AdminName()); }),
                Captioned("&Hasło", EPasswd).Valid([this] { return IsPasswordValid(); }),
                Captioned("&Powtórzenie Hasła", EPasswdRep).Valid([this] { return EPasswdRep->Value() == Password(); }),
            }),
        Buttons{useDefault, Stretch{}, accept},
    });
}

bool TADatabaseCreator::IsPasswordValid() const
{
    return IsStorable(Password()) && Password() == Password().trimmed();
}
