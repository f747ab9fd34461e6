#include "data/admin/state.h"
#include "data/finance/payment_sources.h"
#include "data/finance/payments.h"
#include "entries/finance.h"
#include "entries/menu.h"
#include "finance/bindings.h"
#include "support/master_data.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/rights.h"

#include <QApplication>
#include <QLineEdit>

using testing::ElementsAre;

namespace {

class PaymentSources : public WindowTest {
protected:
    static void Pay(TId sourceId, TPaymentKind kind, TDay date, TMoney value)
    {
        OrThrow(InsertPayment({.Kind = kind,
                               .SrcDate = date,
                               .PayDate = date,
                               .CodeId = sourceId,
                               .AgentId = AddAgent(QString("K%1").arg(date)),
                               .ValutId = 1,
                               .Value = value}));
    }
};

} // namespace

TEST_F(PaymentSources, ACashBoxStartsItsVouchersAtTheGivenNumberAndStaysWhileUsed)
{
    BindFinanceEntries();
    MenuOpeners[TMenuItem::PaymentCodes]();
    QWidget& list = ShownWindow("TAPaymentCodes");
    ExpectDialog("TAPaymentCodeEdit", [](QWidget& dialog) {
        Type(dialog, "ECode", "kasa");
        Type(dialog, "EKP", "41");
        Shot(dialog, "payment_source");
        Click(dialog, "BtnOk");
    });
    Click(list, "BtnAdd");
    Shot(list, "payment_sources");

    Pay(SelectValue("select Id from paymentcode where Code='KASA'"), TPaymentKind::CashIn, GetSystemDate(), 10'000);
    EXPECT_THAT(Rows("select Number from payment"), ElementsAre("41"));
    // A stored source's symbol is fixed, shown in the colour of the window like the other fixed fields.
    ExpectDialog("TAPaymentCodeEdit", [](QWidget& dialog) {
        for (const char* fixed : {"ECode", "EKP"}) {
            EXPECT_TRUE(Find<QLineEdit>(dialog, fixed).isReadOnly()) << fixed;
            EXPECT_EQ(Find<QWidget>(dialog, fixed).palette().color(QPalette::Base),
                      QApplication::palette().color(QPalette::Window))
                << fixed;
        }
    });
    Click(list, "BtnEdit");
    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    ExpectMessage("Ten kod jest użyty");
    Click(list, "BtnDelete");
}

TEST_F(PaymentSources, TheBalanceCountsFromTheOpeningDateOrFromTheFirstPayment)
{
    for (const auto& [opening, balances] :
         {std::pair<TDay, std::array<TMoney, 3>>{0, {1'000, 1'500, 1'300}}, {46'020, {500, 1'000, 800}}}) {
        const TId id = OrThrow(InsertPaymentCode(
            {.Code = QString::number(opening), .Value = 1'000, .Date = opening, .ValutId = 1}, {}, 1));
        Execute("delete from agent");
        Pay(id, TPaymentKind::CashIn, 46'010, 500);
        Pay(id, TPaymentKind::CashOut, 46'030, 200);
        EXPECT_THAT(balances, ElementsAre(GetPaymentCodeBalance(id, 46'010), GetPaymentCodeBalance(id, 46'025),
                                          GetPaymentCodeBalance(id, 46'031)));
    }
}

// A source that the user is not granted is neither edited nor deleted by him; one deleted elsewhere while it is
// edited is not written back.
TEST_F(PaymentSources, ASourceNotGrantedOrDeletedMeanwhileIsLeftAlone)
{
    BindFinanceEntries();
    const TId kasa = OrThrow(InsertPaymentCode({.Code = "KASA", .Info = "Kasa", .ValutId = 1}, {}, 1));
    const TId bank = OrThrow(
        InsertPaymentCode({.Code = "BANK", .Info = "Rachunek", .Kind = TPaymentSourceKind::Bank, .ValutId = 1}, {}, 1));
    LogInWith(TRight::SettlementsRegistration, {{TAreaKind::PaymentSource, kasa}});
    MenuOpeners[TMenuItem::PaymentCodes]();
    QWidget& list = ShownWindow("TAPaymentCodes");
    FocusRow(list, "BANK");
    ExpectRightsRefusal();
    Click(list, "BtnEdit");
    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    ExpectRightsRefusal();
    Click(list, "BtnDelete");
    EXPECT_THAT(Rows("select Code from paymentcode order by Id"), ElementsAre("KASA", "BANK"));

    FocusRow(list, "KASA");
    ExpectDialog("TAPaymentCodeEdit", [&](QWidget& dialog) {
        Type(dialog, "EInfo", "Kasa główna");
        Execute("delete from paymentcode where Id=%d", kasa);
        ExpectMessage("Kod został skasowany");
        Click(dialog, "BtnOk");
    });
    Click(list, "BtnEdit");
    EXPECT_THAT(Rows("select Code,Info from paymentcode order by Id"), ElementsAre("BANK|Rachunek"));
    (void)bank;
}
