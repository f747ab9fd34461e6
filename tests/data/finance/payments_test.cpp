#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/dictionaries/currencies.h"
#include "data/finance/payments.h"
#include "data/finance/purchase_invoices.h"
#include "support/assertions.h"
#include "support/database.h"
#include "support/invoices.h"
#include "support/items.h"
#include "support/master_data.h"
#include "support/purchase_register.h"

#include <algorithm>
#include <atomic>

using testing::ElementsAre;

namespace {

class PaymentsTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DatabaseTest::SetUp());
        Stal = AddAgent("STAL");
        Bank = Insert("insert into paymentcode set Code='BANK', Info='Rachunek', Value=0, Date=0, CashBox=2");
        Purchase = PurchaseInvoice(Stal, "F/17/25", 1'230'000);
        Execute("update exinvoice set PayPart=30000 where Id=%d", Purchase);
    }

    static TId PurchaseInvoice(TId agentId, const QString& code, TMoney gross)
    {
        const TId id = AddPurchaseInvoice({.AgentId = agentId, .Code = code, .Lines = {{.Net = gross}}});
        Execute("update exinvoice set ValutId=%d where Id=%d", GetBaseValutId(), id);
        return id;
    }

    Payment OutflowOf(TMoney value, std::vector<TPaymentData> lines) const
    {
        return {.Kind = TPaymentKind::CashOut,
                .SrcDate = GetSystemDate(),
                .PayDate = GetSystemDate(),
                .CodeId = Bank,
                .AgentId = Stal,
                .ValutId = GetBaseValutId(),
                .Value = value,
                .Lines = std::move(lines)};
    }

    // An export invoice in EUR of one line at 0 % VAT, priced in the base currency as stored.
    TId ExportInvoice(TMoney price, TPercent discount, TQuantity count, TRate rate) const
    {
        const TId id = Insert("insert into invoice set InvoiceType=%d, AgentId=%d, Code='', RegDate=%d",
                              TInvoiceType::FE, Stal, GetSystemDate());
        Execute("insert into invoicecontent set InvoiceId=%d, VatId=%d, Count=%d, Price=%d, Discount=%d, Brutto=%d", id,
                VatId("0%"), count, price, discount, 999'999'900);
        Execute("insert into invoicevalut set InvoiceId=%d, Reprice=%d, Valut='EUR'", id, rate);
        return id;
    }

    TId Stal = 0;
    TId Bank = 0;
    TId Purchase = 0;
};

} // namespace

TEST_F(PaymentsTest, AnInvoiceIsDueWhatItComesToLessWhatWasPaid)
{
    // A purchase invoice: its gross, with the part paid at once and the settlements counted as paid.
    OrThrow(InsertPayment(OutflowOf(500'000, {NewSettlement(TSettledInvoice::Purchase, Purchase, 500'000)})));
    EXPECT_EQ(GetInvoicePaymentState(TSettledInvoice::Purchase, Purchase),
              (InvoicePaymentState{.Value = 1'230'000, .Paid = 530'000}));

    // A domestic invoice less the prepaid invoice that it takes in; the prepaid one is due as it stands.
    const TId item = AddItem({.Kind = TIndexKind::Goods});
    const TId advance = Registered(AdvanceFor(Stal, 500'000));
    NewInvoice invoice = InvoiceFor(Stal, {DeliverGoods(Stal, {{item, 10'000, 1'000'000}})});
    invoice.AttachedIds = {advance};
    const TId sale = Registered(invoice);
    EXPECT_EQ(GetInvoicePaymentState(TSettledInvoice::Sales, sale).Value, 12'300'000 - 500'000);
    EXPECT_EQ(GetInvoicePaymentState(TSettledInvoice::Sales, advance).Value, 500'000);

    // 100 × 10,49 less 7,5 % at 4,3217 is printed as 2,25 EUR a piece, so 225,00 EUR is due and not 224,00.
    const TId export_ = ExportInvoice(104'900, 75, 100'000, 4'321'700);
    EXPECT_EQ(GetInvoicePaymentState(TSettledInvoice::Sales, export_).Value, 2'250'000);

    // One read for many gives the same; a register tells apart invoices of the same id; a missing one is left out.
    const auto states = GetInvoicePaymentStates(TSettledInvoice::Sales, {sale, advance, export_, 999'999});
    EXPECT_EQ(states.size(), 3u);
    EXPECT_EQ(states.at(export_), GetInvoicePaymentState(TSettledInvoice::Sales, export_));
    EXPECT_EQ(GetInvoicePaymentState(TSettledInvoice::Purchase, 999'999), InvoicePaymentState{});

    // The range of ids that holds them gives the same, the export invoice at its own rate among the others.
    const auto ranged = GetInvoicePaymentStatesBetween(TSettledInvoice::Sales, std::min({sale, advance, export_}),
                                                       std::max({sale, advance, export_}));
    for (const TId id : {sale, advance, export_})
        EXPECT_EQ(ranged.at(id), states.at(id));
    EXPECT_EQ(GetInvoicePaymentStatesBetween(TSettledInvoice::Purchase, Purchase, Purchase).at(Purchase),
              GetInvoicePaymentState(TSettledInvoice::Purchase, Purchase));
}

TEST_F(PaymentsTest, AStoredPaymentKeepsItsLinesInStepWithTheEditedOnes)
{
    const TId second = PurchaseInvoice(Stal, "F/18/25", 100'000);
    const TId id =
        OrThrow(InsertPayment(OutflowOf(600'000, {NewSettlement(TSettledInvoice::Purchase, Purchase, 400'000),
                                                  NewSettlement(TSettledInvoice::Purchase, second, 100'000),
                                                  NewSettlement(TSettledInvoice::Purchase, second, 0)})));

    Payment payment = *LoadPayment(id);
    ASSERT_EQ(payment.Lines.size(), 2u);
    EXPECT_EQ(payment.Lines[0].Was, payment.Lines[0].ToBe);
    EXPECT_EQ(payment.Lines[0].ToBe.Number, "F/17/25");
    EXPECT_EQ(payment.Lines[0].ToBe.Paid, 430'000);
    EXPECT_EQ(payment.Number, 1);

    payment.Lines[0].ToBe.Value = 450'000;
    payment.Lines[1].ToBe.Value = 0;
    payment.Lines.push_back(NewSettlement(TSettledInvoice::Purchase, second, 50'000));
    payment.Info = "przelew";
    ExpectAllOrNothing([&] { return UpdatePayment(payment).has_value(); });
    EXPECT_THAT(Rows("select InvoiceId,Value from paymentcontent order by Id"),
                ElementsAre(QString("%1|450000").arg(Purchase), QString("%1|50000").arg(second)));
    EXPECT_THAT(Rows("select Number,Info from payment"), ElementsAre("1|przelew"));
}

// A payment deleted by another workstation while a window reads it is read whole, as it was: never without its lines.
TEST_F(PaymentsTest, APaymentIsReadWithItsLinesAtOneMoment)
{
    const TId id =
        OrThrow(InsertPayment(OutflowOf(400'000, {NewSettlement(TSettledInvoice::Purchase, Purchase, 400'000)})));
    WriteBefore("from paymentcontent I", [&] { OrThrow(DeletePayment(id)); });
    const std::optional<Payment> read = LoadPayment(id);
    EndWrites();
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->Lines.size(), 1u);
    EXPECT_EQ(read->Lines[0].ToBe.Value, 400'000);
    EXPECT_FALSE(LoadPayment(id).has_value());
}

TEST_F(PaymentsTest, AGoneOrLockedPaymentRefusesWhatItMayNoLongerChange)
{
    const TId id = OrThrow(InsertPayment(OutflowOf(100'000, {})));
    Payment payment = *LoadPayment(id);

    // Locked by a cash report on another workstation after it was read.
    Execute("insert into cashboxrpt set CodeId=%d, Number=1, BegDate=0, EndDate=%d", Bank, payment.SrcDate);
    Execute("update payment set CashBoxRptId=1 where Id=%d", id);
    EXPECT_TRUE(IsPaymentLocked(id));
    struct Change {
        const char* What;
        std::function<void(Payment&)> Make;
    };
    for (const auto& [what, make] : std::vector<Change>{
             {"date", [](Payment& p) { p.SrcDate += 1; }},
             {"operation date", [](Payment& p) { p.PayDate -= 1; }},
             {"contractor", [this](Payment& p) { p.AgentId = AddAgent("INNY"); }},
             {"value", [](Payment& p) { p.Value += 100; }},
         }) {
        Payment changed = payment;
        make(changed);
        EXPECT_EQ(RefusalOf(UpdatePayment(changed)), "Platność jest zarejestrowana w raporcie kasowym") << what;
    }
    payment.Info = "uwagi";
    EXPECT_TRUE(UpdatePayment(payment)) << "its remarks may change";
    EXPECT_EQ(RefusalOf(DeletePayment(id)), "Platność jest zarejestrowana w raporcie kasowym");

    Execute("update payment set CashBoxRptId=0, Fis=1 where Id=%d", id);
    EXPECT_EQ(RefusalOf(DeletePayment(id)), "Platność jest zarejestrowana na drukarce fiskalnej");

    Execute("update payment set Fis=0 where Id=%d", id);
    ExpectAllOrNothing([&] { return DeletePayment(id).has_value(); });
    EXPECT_EQ(RefusalOf(UpdatePayment(payment)), "Płatność została skasowana");
    EXPECT_TRUE(IsPaymentLocked(id));
}

// What the payment's window read may be gone by the time it registers: another workstation deleted the purchase
// invoice, cancelled the sales invoice or settled it with another payment. The payment is refused and nothing is
// written; what is still open is settled as before.
TEST_F(PaymentsTest, AnInvoiceGoneCancelledOrSettledMeanwhileIsNotSettled)
{
    const TId item = AddItem({.Kind = TIndexKind::Goods});
    const auto sale = [&] { return Registered(InvoiceFor(Stal, {DeliverGoods(Stal, {{item, 1'000, 1'000'000}})})); };
    const TId kept = sale();
    const TId givenBack = sale();
    const TId gone = PurchaseInvoice(Stal, "F/18/25", 100'000);
    const auto line = [](TSettledInvoice which, TId invoiceId, TMoney value, const QString& number = {}) {
        TPaymentData settled = NewSettlement(which, invoiceId, value);
        settled.ToBe.Number = number;
        return settled;
    };
    const auto payment = [&](TPaymentKind kind, TMoney value, std::vector<TPaymentData> lines) {
        Payment made = OutflowOf(value, std::move(lines));
        made.Kind = kind;
        return made;
    };
    const TPaymentData onKept = line(TSettledInvoice::Sales, kept, 1'230'000, "FV/1");
    const TPaymentData onGone = line(TSettledInvoice::Purchase, gone, 100'000, "F/18/25");

    // Meanwhile, on other workstations. The older invoice stays cancelled under its number; the newest gives its
    // number back and goes.
    ASSERT_TRUE(Succeeded(CancelInvoice(kept)));
    ASSERT_TRUE(Succeeded(CancelInvoice(givenBack)));
    ASSERT_EQ(SelectValue("select count(*) from invoice where Id=%d", givenBack), 0);
    ASSERT_TRUE(Succeeded(DeleteInvoiceEx(gone)));
    OrThrow(InsertPayment(OutflowOf(1'000'000, {line(TSettledInvoice::Purchase, Purchase, 1'000'000)})));
    const TId open = sale();

    struct Case {
        const char* What;
        Payment Registered;
        QString Refusal;
    };
    const std::vector<Case> cases = {
        {"a deleted purchase invoice", payment(TPaymentKind::CashOut, 100'000, {onGone}),
         "Faktura F/18/25 została skasowana"},
        {"a cancelled sales invoice", payment(TPaymentKind::CashIn, 1'230'000, {onKept}),
         "Faktura FV/1 została anulowana"},
        {"a cancelled invoice whose number went back",
         payment(TPaymentKind::CashIn, 1'230'000, {line(TSettledInvoice::Sales, givenBack, 1'230'000)}),
         "Rozliczana faktura została skasowana"},
        {"more than stays due",
         payment(TPaymentKind::CashOut, 500'000, {line(TSettledInvoice::Purchase, Purchase, 500'000, "F/17/25")}),
         "Faktura F/17/25 ma do rozliczenia 20,00, a płatność rozlicza na niej 50,00"},
        {"the other way than it is due",
         payment(TPaymentKind::CashIn, 10'000, {line(TSettledInvoice::Purchase, Purchase, -10'000)}),
         "Rozliczana faktura ma do rozliczenia 20,00, a płatność rozlicza na niej -1,00"},
        {"an offset with one bad line",
         payment(TPaymentKind::Unnumbered, 0, {line(TSettledInvoice::Sales, open, 100'000), onGone}),
         "Faktura F/18/25 została skasowana"},
    };
    for (const Case& refused : cases) {
        const QStringList before = DatabaseFingerprint();
        EXPECT_EQ(RefusalOf(InsertPayment(refused.Registered)), refused.Refusal) << refused.What;
        EXPECT_EQ(DatabaseFingerprint(), before) << refused.What;
    }

    // A stored payment may not take in such an invoice either, and keeps what it had.
    const TId stored =
        OrThrow(InsertPayment(payment(TPaymentKind::CashIn, 1'230'000, {line(TSettledInvoice::Sales, open, 30'000)})));
    Payment edited = *LoadPayment(stored);
    edited.Value += onKept.ToBe.Value;
    edited.Lines.push_back(onKept);
    const QStringList before = DatabaseFingerprint();
    EXPECT_EQ(RefusalOf(UpdatePayment(edited)), "Faktura FV/1 została anulowana");
    EXPECT_EQ(DatabaseFingerprint(), before);

    // What stays due is settled to the last grosz, counting the payment's own stored line as not paid.
    edited = *LoadPayment(stored);
    edited.Lines[0].ToBe.Value = 1'230'000;
    ExpectAllOrNothing([&] { return UpdatePayment(edited).has_value(); });
    ExpectAllOrNothing([&] {
        return InsertPayment(
                   payment(TPaymentKind::CashOut, 200'000, {line(TSettledInvoice::Purchase, Purchase, 200'000)}))
            .has_value();
    });
    EXPECT_EQ(GetInvoicePaymentState(TSettledInvoice::Sales, open).Due(), 0);
    EXPECT_EQ(GetInvoicePaymentState(TSettledInvoice::Purchase, Purchase).Due(), 0);
}

// One workstation deletes purchase invoices while another settles each of them: every settlement that is written
// points at an invoice that is still there, and whichever comes second is refused.
TEST_F(PaymentsTest, AnInvoiceDeletedWhileItIsSettledLeavesNoSettlementBehind)
{
    std::vector<TId> invoices;
    for (int i = 0; i < 20; ++i)
        invoices.push_back(PurchaseInvoice(Stal, QString("R/%1").arg(i), 100'000));
    std::atomic<int> settled = 0;
    std::atomic<int> deleted = 0;
    OnWorkstations(2, [&](int workstation) {
        for (const TId invoice : invoices) {
            if (workstation == 0)
                deleted += DeleteInvoiceEx(invoice).has_value();
            else
                settled +=
                    InsertPayment(OutflowOf(100'000, {NewSettlement(TSettledInvoice::Purchase, invoice, 100'000)}))
                        .has_value();
        }
    });
    EXPECT_EQ(SelectValue("select count(*) from paymentcontent P left join exinvoice E on E.Id=P.InvoiceId"
                          " where E.Id is null"),
              0);
    EXPECT_EQ(settled + deleted, std::ssize(invoices));
    EXPECT_EQ(SelectValue("select count(*) from payment"), settled.load());
}

TEST_F(PaymentsTest, TheChooserOffersWhatIsStillDueAndTheKeptInvoice)
{
    const TId settled = PurchaseInvoice(Stal, "F/19/25", 100'000);
    PurchaseInvoice(AddAgent("INNY"), "F/20/25", 100'000);
    OrThrow(InsertPayment(OutflowOf(100'000, {NewSettlement(TSettledInvoice::Purchase, settled, 100'000)})));

    const auto listed = [&](TId keep) {
        QStringList rows;
        for (const TInvoicePaymentRec& row :
             LoadInvoicePaymentList(TSettledInvoice::Purchase, Stal, GetBaseValutId(), keep))
            rows << QString("%1 %2 %3").arg(row.Number).arg(row.Value).arg(row.Due);
        return rows;
    };
    EXPECT_THAT(listed(0), ElementsAre("F/17/25 1230000 1200000"));
    EXPECT_THAT(listed(settled), ElementsAre("F/17/25 1230000 1200000", "F/19/25 100000 0"));
    EXPECT_THAT(LoadInvoicePaymentList(TSettledInvoice::Sales, Stal, GetBaseValutId(), 0), testing::IsEmpty());
}
