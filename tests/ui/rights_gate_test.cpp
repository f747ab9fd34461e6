#include "core/session.h"
#include "support/ui/harness.h"
#include "support/ui/rights.h"
#include "ui/open_window.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScrollBar>
#include <QTextEdit>

namespace {

constexpr TId RawStore = 1;
constexpr TId ProductStore = 3;
const QString AlsoRefused = "Podany użytkownik też nie posiada odpowiednich uprawnień";

void Authorise(QWidget& dialog, const QString& name, const QString& password = {})
{
    Type(dialog, "EUser", name);
    Type(dialog, "EPassword", password.isEmpty() ? name : password);
    Press(dialog, Qt::Key_Return);
}

using RightsGate = WindowTest;

TEST_F(RightsGate, AnyOneRightPassesAndIsReadAfresh)
{
    EXPECT_TRUE(TACheckRights::CheckObject(TRight::AdministratorOnly, RawStore, TAreaKind::Warehouse));

    LogInWith(TRight::DocumentsView, {{TAreaKind::Warehouse, RawStore}});
    EXPECT_TRUE(TACheckRights::Check({TRight::DocumentsView, TRight::DocumentsEdit}));
    EXPECT_TRUE(TACheckRights::CheckObject({}, RawStore, TAreaKind::Warehouse));
    EXPECT_TRUE(TACheckRights::CheckObject(TRight::DocumentsView, 0, TAreaKind::Warehouse));
    EXPECT_FALSE(TACheckRights::HasRights(TRight::DocumentsEdit));

    Execute("delete from user where Id=%d", CurrentUserId);
    ExpectRightsRefusal();
    EXPECT_FALSE(TACheckRights::Check(TRight::DocumentsView));
}

TEST_F(RightsGate, AnAuthoriserNeedsThePasswordTheRightAndTheObject)
{
    const TRights bossRights{TRight::DocumentsEdit, TRight::Invoicing};
    const std::vector<UserArea> store{{TAreaKind::Warehouse, ProductStore}};
    AddUser("szef", bossRights, store);
    AddUser("bez magazynu", bossRights);
    AddUser("bez prawa", TRight::Invoicing, store);
    Execute("update user set Enabled=0 where Id=%d", AddUser("zwolniony", bossRights, store));
    LogInWith(TRight::DocumentsEdit, {{TAreaKind::Warehouse, RawStore}});

    ExpectDialog("TACheckRights", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "ERights"), "Uprawnienie do konkretnego magazynu\noraz\n"
                                             "Dokumenty Magazynowe - edycja\nlub\nUprawnienie Administratora ");
        EXPECT_TRUE(Find<QTextEdit>(dialog, "ERights").verticalScrollBar()->isVisible()) << "even for five lines";
        ExpectMessage(AlsoRefused);
        Authorise(dialog, "szef", "' or '1'='1");
        for (const char* name : {"bez magazynu", "bez prawa", "zwolniony", "nikt"}) {
            ExpectMessage(AlsoRefused);
            Authorise(dialog, name);
        }
        Shot(dialog, "rights_gate");
        Authorise(dialog, "szef");
    });
    EXPECT_EQ(TACheckRights::Authorize(TRight::DocumentsEdit, ProductStore, TAreaKind::Warehouse), bossRights);
}

TEST_F(RightsGate, OnlyTheAdministratorAuthorisesAnObjectWithoutARight)
{
    AddUser("szef", TRight::DocumentsEdit, {{TAreaKind::Warehouse, RawStore}});
    Execute("update user set Name='admin',Passwd=password('admin') where Id=1");
    LogInWith({});
    ExpectDialog("TACheckRights", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "ERights"), "Uprawnienie do konkretnego magazynu\noraz\nUprawnienie Administratora ");
        ExpectMessage(AlsoRefused);
        Authorise(dialog, "szef");
        Authorise(dialog, "admin");
    });
    EXPECT_TRUE(TACheckRights::CheckObject({}, RawStore, TAreaKind::Warehouse));
}

struct GuardedWindow : Window {
    static constexpr TRights RequiredRights{TRight::Invoicing};

    explicit GuardedWindow(int& timesBuilt) : Window("GuardedWindow", "Faktury ...") { ++timesBuilt; }
};

TEST_F(RightsGate, ARefusedWindowIsNeverBuilt)
{
    int timesBuilt = 0;
    LogInWith(TRight::DocumentsView);
    ExpectRightsRefusal();
    EXPECT_FALSE(RunModal<GuardedWindow>(timesBuilt));
    ExpectRightsRefusal();
    EXPECT_FALSE(ShowSingle<GuardedWindow>(timesBuilt));
    EXPECT_EQ(timesBuilt, 0);

    LogInWith(TRight::Invoicing);
    EXPECT_TRUE(ShowSingle<GuardedWindow>(timesBuilt));
    EXPECT_EQ(ShowSingle<GuardedWindow>(timesBuilt), FindSingle<GuardedWindow>());
    EXPECT_EQ(timesBuilt, 1);
}

// A window kept hidden, as a watch is, asks nothing of a user without the rights, and logging out frees it.
TEST_F(RightsGate, AKeptWindowStaysHiddenAndGoesAtLogout)
{
    int timesBuilt = 0;
    LogInWith(TRight::DocumentsView);
    EXPECT_FALSE(KeepSingle<GuardedWindow>(timesBuilt));

    LogInWith(TRight::Invoicing);
    const QPointer<GuardedWindow> kept = KeepSingle<GuardedWindow>(timesBuilt);
    ASSERT_TRUE(kept);
    EXPECT_EQ(KeepSingle<GuardedWindow>(timesBuilt), kept.data());
    EXPECT_FALSE(kept->isVisible());
    EXPECT_EQ(ShowSingle<GuardedWindow>(timesBuilt), kept.data());
    EXPECT_TRUE(kept->isVisible());
    kept->hide();
    EXPECT_EQ(timesBuilt, 1);

    EXPECT_TRUE(CloseSingleWindows());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(kept.isNull());
}

} // namespace
