#include "core/session.h"
#include "data/dictionaries/persons.h"
#include "shell/admin/change_password.h"
#include "shell/admin/user_editor.h"
#include "shell/admin/user_list.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/rights.h"

namespace {

using UserWindows = WindowTest;

void AddJan(QWidget& dialog)
{
    Type(dialog, "ECode", "jan");
    EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
    Type(dialog, "EPasswd", "ABC");
}

TEST_F(UserWindows, TheAdministratorAddsAUserWithRightsAndAnArea)
{
    ShowUsers();
    QWidget& list = ShownWindow("TAUsers");
    EXPECT_EQ(ListLines(list), Lines());
    EXPECT_EQ(ButtonCaptions(list), (QStringList{"Dodaj", "Powiel", "Edytuj", "Usuń"}));
    ExpectDialog("TAUserEdit", [](QWidget& dialog) {
        AddJan(dialog);
        SelectRows(dialog, {"Dokumenty Magazynowe - podgląd", "Dokumenty Magazynowe - edycja"}, "ERightsAvailable");
        Press(dialog, Qt::CTRL | Qt::Key_Left);
        Shot(dialog, "user_rights");
        Choose(dialog, "EPages", "Obszary");
        TickRow(dialog, "SUR", "VAreas");
        Shot(dialog, "user_areas");
        Choose(dialog, "EPages", "Wiadomości");
        Shot(dialog, "user_messages");
        Type(dialog, "EInfo", "Jan Nowak / magazyn");
        Click(dialog, "BtnOk");
    });
    Click(list, "BtnAdd");
    EXPECT_EQ(FocusedLine(list), "jan | Jan Nowak / magazyn | Tak");
    Shot(list, "users");
    const TId jan = FindUserByLogin("jan", "abc");
    EXPECT_EQ(Rows("select Rights,MsgNeed from user where Id=%d", jan), QStringList{"1073743872|1"});
    EXPECT_EQ(Rows("select Kind,AreaId from userarea where UserId=%d", jan), QStringList{"0|1"});

    ExpectDialog("TAUserEdit", [](QWidget& dialog) {
        AddJan(dialog);
        ExpectMessage("Taki użytkownik już istnieje");
        Click(dialog, "BtnOk");
        Type(dialog, "ECode", "ola");
        Click(dialog, "BtnOk");
    });
    Click(list, "BtnCopy");
    EXPECT_EQ(Rows("select Rights,AreaId from user join userarea on UserId=user.Id where Name='ola'"),
              QStringList{"0|1"});
}

TEST_F(UserWindows, EditingKeepsWhatIsNotTouched)
{
    const TId id = AddUser("jan", TRight::FastProduction, {{TAreaKind::Warehouse, 2}});
    OrThrow(InsertPerson({.FirstName = "Nowak", .Name = "Jan"}));
    ExpectDialog("TAUserEdit", [](QWidget& dialog) {
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        Click(dialog, "BtnChgPasswd");
        Type(dialog, "EPasswd", "nowe");
        Click(dialog, "BtnChgPasswd");
        ExpectDialog("TAPersons", [](QWidget& picker) { DoubleClickRow(picker, "Nowak"); });
        Click(dialog, "EPersonBtn");
        Shot(dialog, "user_person");
        Click(dialog, "BtnOk");
    });
    EXPECT_EQ(ExecuteUserEdit(id), id);
    EXPECT_TRUE(CheckUserPassword(id, "jan"));
    EXPECT_TRUE(CheckUserArea(id, 2, TAreaKind::Warehouse));
    EXPECT_EQ(GetUser(id)->Rights, TRights(TRight::FastProduction));
    EXPECT_EQ(GetUser(id)->PersonName, "Jan Nowak");

    ExpectDialog("TAUserEdit", [](QWidget& dialog) {
        Click(dialog, "BtnChgPasswd");
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        Type(dialog, "EPasswd", "nowe");
        Click(dialog, "BtnOk");
    });
    ExecuteUserEdit(id);
    EXPECT_TRUE(CheckUserPassword(id, "nowe"));
}

TEST_F(UserWindows, NoGrantedRightOpensTheList)
{
    LogInWith(RightNames.Codes());
    ExpectRightsRefusal();
    ShowUsers();
    EXPECT_FALSE(IsWindowShown("TAUsers"));
}

TEST_F(UserWindows, APasswordChangesOnceItIsRepeatedExactly)
{
    const TId id = LogInWith({});
    ExpectDialog("TAChangePassword", [](QWidget& dialog) {
        for (const auto& [password, repetition] : {std::pair("o'k", "o'k "), {"o'k ", "o'k "}}) {
            Type(dialog, "EPasswd", password);
            Type(dialog, "EPasswdRep", repetition);
            EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        }
        Type(dialog, "EPasswd", "O'K");
        Type(dialog, "EPasswdRep", "o'k");
        Shot(dialog, "change_password");
        ExpectMessage("Hasło zostało zmienione");
        Press(dialog, Qt::Key_Return);
    });
    EXPECT_TRUE(ExecuteChangePassword(id));
    EXPECT_TRUE(CheckUserPassword(id, "o'k"));
}

} // namespace
