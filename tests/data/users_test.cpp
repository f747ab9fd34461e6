#include "core/dates.h"
#include "core/session.h"
#include "data/admin/messages.h"
#include "data/finance/payment_sources.h"
#include "data/sales/sales_symbols.h"
#include "support/database.h"
#include "support/lookups.h"
#include "support/master_data.h"

using testing::ElementsAre;
using testing::IsEmpty;

using UsersData = DatabaseTest;
using MessagesData = DatabaseTest;

TEST_F(UsersData, APasswordIsKeptAsAHashUntilItIsChanged)
{
    const QString hostile = "a'b\\%sż";
    const TId id = OrThrow(InsertUser({.Name = "ewa", .Rights = {TRight::Tools, TRight::FastProduction}}, hostile));
    EXPECT_THAT(Rows("select length(Passwd) from user where Id=%d", id), ElementsAre("41"));
    EXPECT_EQ(GetUser(id)->Rights, (TRights{TRight::Tools, TRight::FastProduction}));
    EXPECT_FALSE(CheckUserPassword(id, "' or ''='"));
    EXPECT_FALSE(CheckUserPassword(id, ""));
    EXPECT_FALSE(CheckAdminPassword(hostile));

    OrThrow(UpdateUser(*GetUser(id), std::nullopt, {}));
    EXPECT_TRUE(CheckUserPassword(id, hostile));
    OrThrow(UpdateUser(*GetUser(id), "nowe", {}));
    EXPECT_FALSE(CheckUserPassword(id, hostile));
    EXPECT_TRUE(CheckUserPassword(id, "nowe"));

    Execute("update user set Passwd=old_password('stare') where Id=%d", AdministratorId);
    EXPECT_TRUE(CheckAdminPassword("stare"));
}

TEST_F(UsersData, OnlyGrantedObjectsMayBeUsed)
{
    using enum TAreaKind;
    const TId symbol = AddInvoiceCode("A");
    Execute(
        "insert ignore into paymentcode (Id,Code,Info,CashBox) values (1,'K1','Kasa',1),(2,'K2','',1),(3,'B','',0)");
    const TId user =
        AddUser("ewa", {}, {{Warehouse, 2}, {Warehouse, 2}, {Warehouse, 99}, {TAreaKind::InvoiceCode, symbol}});
    EXPECT_THAT(Rows("select Kind,AreaId from userarea order by Kind"), ElementsAre("0|2", "1|1"));
    EXPECT_TRUE(CheckUserArea(user, 2, Warehouse));
    EXPECT_FALSE(CheckUserArea(user, 1, Warehouse));
    EXPECT_TRUE(CheckUserArea(user, 0, Warehouse));
    EXPECT_TRUE(CheckUserArea(AdministratorId, 1, Warehouse));
    EXPECT_FALSE(CheckUserArea(0, 1, Warehouse));

    ExpectAllOrNothing([&] {
        return UpdateUser({.Id = user, .Info = "x"}, "nowe", {{PaymentSource, 1}, {PaymentSource, 3}}).has_value();
    });
    QStringList granted;
    for (const UserAreaRow& area : LoadUserAreas(user)) {
        if (area.Granted)
            granted << area.Code + ' ' + area.Name;
    }
    EXPECT_THAT(granted, ElementsAre("B ", "K1 Kasa"));
    EXPECT_EQ(LoadUserAreas(user).size(), 13u + 1 + 3);
    EXPECT_THAT(ShortTexts(LoadCashBoxLookup(user)), ElementsAre("K1"));
    EXPECT_THAT(ShortTexts(LoadCashBoxLookup(AdministratorId)), ElementsAre("K1", "K2"));

    OrThrow(UpdateUser(*GetUser(AdministratorId), std::nullopt, {{Warehouse, 1}}));
    EXPECT_THAT(Rows("select Kind from userarea where UserId=%d", AdministratorId), IsEmpty());
}

TEST_F(UsersData, ASalesSymbolIsGrantedToItsCreatorForAsLongAsItExists)
{
    const TId user = AddUser("ewa");
    AddInvoiceCode("A");
    const TId own = OrThrow(InsertInvoiceCode({.Code = "B"}, user));
    EXPECT_THAT(ShortTexts(LoadInvoiceCodeLookup(user)), ElementsAre("B"));
    EXPECT_FALSE(LoadInvoiceCodeList(user).at(0).Allowed);
    EXPECT_TRUE(LoadInvoiceCodeList(user).at(1).Allowed);
    EXPECT_TRUE(LoadInvoiceCodeList(AdministratorId).at(1).Allowed);

    OrThrow(DeleteInvoiceCode(own));
    EXPECT_THAT(Rows("select AreaId from userarea"), IsEmpty());

    Execute("insert ignore into invoice set Code='C'");
    EXPECT_EQ(RefusalOf(InsertInvoiceCode({.Code = "C"}, user)), "Taki kod już istnieje");
}

TEST_F(UsersData, AFailedInsertIsNotMistakenForADuplicate)
{
    EXPECT_THAT(RefusalOf(InsertUser({.Name = QString(17, 'a')}, "x")),
                HasText("Pole „Login” może mieć najwyżej 16 znaków"));
}

TEST_F(UsersData, ADeletedUserLeavesNothingBehind)
{
    const TId leaving = AddUser("ewa", {}, {{TAreaKind::Warehouse, 1}});
    const TId staying = AddUser("ola");
    SendTextMessage(AdministratorId, leaving, "własna");
    SendTextMessageToMany(AdministratorId, {leaving, staying}, "wspólna");
    Execute("insert ignore into reservationwait set UserId=%d", leaving);

    ExpectAllOrNothing([&] { return DeleteUser(leaving).has_value(); });
    EXPECT_THAT(Rows("select Data from message"), ElementsAre("wspólna"));
    EXPECT_THAT(SelectAll<TId>("select UserId from messagesend"), ElementsAre(staying));
    EXPECT_THAT(Rows("select UserId from reservationwait"), ElementsAre("1"));
    EXPECT_THAT(Rows("select AreaId from userarea"), IsEmpty());

    EXPECT_NE(RefusalOf(DeleteUser(AdministratorId)), "");
    EXPECT_TRUE(GetUser(AdministratorId));
}

TEST_F(MessagesData, AMessageLivesUntilItsLastRecipientIsDone)
{
    const TId first = AddUser("ewa");
    const TId second = AddUser("ola");
    SetClock(QDateTime({1900, 1, 1}, {1, 5, 59}));
    ExpectAllOrNothing([&] {
        SendTextMessageToMany(first, {first, second, first}, "O'K \\");
        return true;
    });
    EXPECT_THAT(Rows("select SendDate,Kind,Data from message"), ElementsAre("2945|0|O'K \\"));

    const TId message = SelectValue("select Id from message");
    DeleteReceivedMessage(message, first);
    EXPECT_FALSE(HasReceivedMessages(first));
    EXPECT_TRUE(HasReceivedMessages(second));
    EXPECT_EQ(Rows("select Id from message").size(), 1);
    DeleteReceivedMessage(message, second);
    EXPECT_THAT(Rows("select Id from message"), IsEmpty());
}

TEST_F(MessagesData, NotificationsReachOnlyEnabledUsersWhoAskedForThem)
{
    const TId wants = AddRecipient("ewa", {TMessageKind::MP, TMessageKind::CustomerOrderAnalysis});
    OrThrow(InsertUser({.Name = "ola", .MsgNeed = TMessageKind::MP, .Enabled = false}, "x"));

    OrThrow(LockedWrite("user write, message write, messagesend write", []() -> Result<> {
        for (const TDocType docType : DocInfoTable.Codes())
            NotifyDocument(docType, 77);
        return {};
    }));
    EXPECT_THAT(Rows("select UserId,Kind,Data from message"), ElementsAre("1|36|77"));
    EXPECT_THAT(SelectAll<TId>("select UserId from messagesend"), ElementsAre(wants));
}

TEST(UserLabel, IsTheDescriptionUpToItsFirstSlash)
{
    EXPECT_EQ(FormatUserLabel("ewa", " Ewa Kos / magazyn / hala"), "Ewa Kos (ewa)");
    EXPECT_EQ(FormatUserLabel("ewa", "/magazyn"), "ewa");
    EXPECT_EQ(FormatUserLabel("ewa", ""), "ewa");
}
