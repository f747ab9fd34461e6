#include "core/dates.h"
#include "core/definitions/fixed_texts.h"
#include "data/admin/number_series.h"
#include "data/dictionaries/contractors.h"
#include "data/finance/payments.h"
#include "data/sales/advances.h"
#include "data/sales/invoice_sources.h"
#include "support/database.h"
#include "support/invoices.h"
#include "support/items.h"
#include "support/ledger.h"
#include "support/master_data.h"

#include <atomic>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class InvoicesTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DatabaseTest::SetUp());
        Alfa = AddAgent("ALFA");
        A = AddItem({.Kind = TIndexKind::Goods, .Name = "Towar A"});
        B = AddItem({.Kind = TIndexKind::Goods});
        Wz = DeliverGoods(Alfa, {{A, 7'000, 123'400, 55}, {B, 2'500, 199'900, 0, "8%"}});
    }

    TId AnotherInvoice() { return Registered(InvoiceFor(Alfa, {DeliverGoods(Alfa, {{A, 1'000, 10'000}})})); }
    static QStringList Ledger() { return Rows("select Code,P7 from bookcontent order by Id"); }

    TId Alfa = 0;
    TId A = 0;
    TId B = 0;
    TId Wz = 0;
};

} // namespace

TEST_F(InvoicesTest, AnAdvanceIsSettledAndTheInvoiceFollowsAReturn)
{
    const TId advance = Registered(AdvanceFor(Alfa, 500'000));
    const Advances open = LoadAttachableInvoices(Alfa, "PLN");
    ASSERT_THAT(open, SizeIs(1));
    EXPECT_EQ(std::tuple(open[0].Number, open[0].Net, open[0].Gross), std::tuple("FZ/00001/2026", 406'500, 500'000));
    EXPECT_EQ(LoadInvoice(advance)->Lines[0].Item.Name, "Zaliczka");

    NewInvoice invoice = InvoiceFor(Alfa, {Wz});
    invoice.Header.Code = "ABC";
    invoice.AttachedIds = {advance};
    const TId id = Registered(invoice);
    EXPECT_THAT(Rows("select Count,Brutto from invoicecontent where InvoiceId=%d order by Id", id),
                ElementsAre("7000|1003900", "2500|539800"));
    EXPECT_THAT(LoadAttachableInvoices(Alfa, "PLN"), IsEmpty());
    EXPECT_EQ(SumAttachedInvoices(LoadAttachedInvoices(id)).PrepaidGross, 500'000);
    EXPECT_THAT(LoadUninvoicedDocumentList(Alfa), IsEmpty());

    Correct(Wz, {Against(Wz, 0, -2'000)});
    EXPECT_TRUE(GetInvoiceSummary(id)->CorNeed);
    const TId correction = Registered(CorrectionOf(id));
    EXPECT_FALSE(GetInvoiceSummary(id)->CorNeed);
    EXPECT_THAT(Rows("select Count,Brutto from invoicecontent where InvoiceId=%d", correction),
                ElementsAre("-2000|-286800"));
    const TInvoiceData line = LoadInvoice(correction)->Lines[0];
    EXPECT_EQ(std::tuple(line.Item.Name, line.Was.Count, line.ToBe.Count), std::tuple("Towar A", 7'000, 5'000));
    EXPECT_EQ(LoadInvoice(id)->Lines[0].ToBe.Count, 7'000);
    EXPECT_THAT(Ledger(), ElementsAre("FZ/00001/2026|406500", "FV/00001/ABC/2026|909500", "FVK/00001/2026|-233200"));

    EXPECT_EQ(RefusalOf(CancelInvoice(id)), "Faktury po korektach nie da się anulować");
    EXPECT_EQ(RefusalOf(CancelInvoice(advance)), "Faktura już została rozliczona");
    EXPECT_THAT(Ledger(), SizeIs(3));
}

TEST_F(InvoicesTest, AFullReversalLeavesNothingInTheLedger)
{
    const TId id = Registered(InvoiceFor(Alfa, {Wz}));
    Correct(Wz, {Against(Wz, 0, -7'000), Against(Wz, 1, -2'500)});
    Registered(CorrectionOf(id));
    EXPECT_EQ(SelectValue("select sum(P7) from bookcontent"), 0);
}

// A receipt takes its VAT out of the gross: 2 at 100,00 net are 246,00 gross, of which 46,00 is VAT at 23 %, so the
// ledger books 200,00; a return of one corrects it by 100,00.
TEST_F(InvoicesTest, AReceiptAndItsCorrectionAreBookedAtTheirNet)
{
    const TId shop = DeliverGoods(Alfa, {{A, 2'000, 1'000'000}});
    const TId receipt = Registered(InvoiceFor(Alfa, {shop}, TInvoiceType::PA));
    Correct(shop, {Against(shop, 0, -1'000)});
    const TId correction = Registered(CorrectionOf(receipt));
    EXPECT_THAT(Rows("select InvoiceId,P7 from bookcontent order by Id"),
                ElementsAre(QString("%1|2000000").arg(receipt), QString("%1|-1000000").arg(correction)));
}

TEST_F(InvoicesTest, EveryWriteIsAllOrNothing)
{
    NewInvoice invoice = InvoiceFor(Alfa, {Wz});
    invoice.AttachedIds = {Registered(AdvanceFor(Alfa, 500'000))};
    invoice.Texts = {{InvoiceTexts::Contract, "U/1"}};
    invoice.Fiscalise = [](const InvoiceHeader&) -> Result<> { return Refuse("Brak papieru"); };
    const QStringList before = DatabaseFingerprint();
    EXPECT_EQ(RefusalOf(RegisterInvoice(invoice)), "Brak papieru");
    EXPECT_EQ(DatabaseFingerprint(), before);

    invoice.Fiscalise = nullptr;
    ExpectAllOrNothing([&] { return RegisterInvoice(invoice).has_value(); });
    const TId id = SelectValue("select max(Id) from invoice");
    EXPECT_EQ(GetInvoiceNumber(id), "FV/00001/2026");

    InvoiceHeader header = *GetInvoiceSummary(id);
    header.Info = "Uwaga";
    ExpectAllOrNothing([&] { return UpdateInvoiceHeader(header, {{InvoiceTexts::Transport, "TIR"}}).has_value(); });
    EXPECT_EQ(LoadInvoice(id)->Texts, (TInvoiceStrings{{InvoiceTexts::Transport, "TIR"}}));

    Correct(Wz, {Against(Wz, 0, -1'000)});
    const NewCorrection correction = CorrectionOf(id);
    ExpectAllOrNothing([&] { return RegisterInvoiceCorrection(correction).has_value(); });
    const TId correctionId = SelectValue("select max(Id) from invoice");
    ExpectAllOrNothing([&] { return CancelInvoice(correctionId).has_value(); });
    ExpectAllOrNothing([&] { return CancelInvoice(id).has_value(); });
    EXPECT_THAT(Rows("select Info from invoicetext"), ElementsAre("Zaliczka"));
}

TEST_F(InvoicesTest, TwoWorkstationsCannotInvoiceOrCorrectTheSameThingTwice)
{
    std::atomic<int> registered = 0;
    const NewInvoice invoice = InvoiceFor(Alfa, {Wz});
    OnWorkstations(2, [&](int) { registered += RegisterInvoice(invoice).has_value(); });
    EXPECT_EQ(registered, 1);
    EXPECT_EQ(RefusalOf(RegisterInvoice(invoice)), "Przynajmniej do jednego z dokumentów już wystawiono fakturę");

    Correct(Wz, {Against(Wz, 0, -1'000)});
    const NewCorrection correction = CorrectionOf(SelectValue("select Id from invoice"));
    Registered(correction);
    EXPECT_EQ(RefusalOf(RegisterInvoiceCorrection(correction)), "Faktura została w międzyczasie skorygowana");
}

TEST_F(InvoicesTest, RefusesAStaleDateOrSymbol)
{
    const TId symbol = AddInvoiceCode("HURT");
    const std::pair<std::function<void(InvoiceHeader&)>, const char*> cases[] = {
        {[](InvoiceHeader& header) { --header.RegDate; }, "Data systemowa została przestawiona"},
        {[](InvoiceHeader& header) { header.Code = "HURT"; }, "Symbol został założony"},
        {[&](InvoiceHeader& header) { header.InvoiceCodeId = symbol + 1; }, "Symbol faktur został skasowany"},
    };
    for (const auto& [change, refusal] : cases) {
        NewInvoice invoice = InvoiceFor(Alfa, {Wz});
        change(invoice.Header);
        EXPECT_EQ(RefusalOf(RegisterInvoice(invoice)), refusal);
    }
}

// What the invoice window chose may have been deleted by another workstation before it registers: the buyer of an
// advance, which no document holds, the firm's account, the issuer or the rate of a line.
TEST_F(InvoicesTest, RefusesAContractorAccountIssuerOrRateDeletedMeanwhile)
{
    const TId goneBuyer = AddAgent("BETA");
    ASSERT_TRUE(Succeeded(DeleteAgent(goneBuyer)));
    const TId goneVat = Insert("insert into vat set Code='WYC', Percent=50");
    Execute("delete from vat where Id=%d", goneVat);
    const std::pair<std::function<void(NewInvoice&)>, QString> cases[] = {
        {[&](NewInvoice& invoice) { invoice.Header.BuyerId = invoice.Header.ReceiverId = goneBuyer; },
         ReceiverDeletedText},
        {[](NewInvoice& invoice) { invoice.Header.AccountId = 999'001; }, "Konto zostało skasowane"},
        {[](NewInvoice& invoice) { invoice.Header.EmployerId = 999'002; }, EmployeeDeletedText},
        {[&](NewInvoice& invoice) { invoice.Lines.at(0).ToBe.Terms.VatId = goneVat; },
         "Przynajmniej jedna stawka VAT została skasowana"},
    };
    for (const auto& [change, refusal] : cases) {
        NewInvoice invoice = AdvanceFor(Alfa, 500'000);
        change(invoice);
        const QStringList before = DatabaseFingerprint();
        EXPECT_EQ(RefusalOf(RegisterInvoice(invoice)), refusal);
        EXPECT_EQ(DatabaseFingerprint(), before);
    }
    const TId advance = Registered(AdvanceFor(Alfa, 500'000));
    InvoiceHeader header = GetInvoiceSummary(advance).value();
    header.EmployerId = 999'002;
    EXPECT_EQ(RefusalOf(UpdateInvoiceHeader(header, {})), EmployeeDeletedText);
}

TEST_F(InvoicesTest, OnlyThisYearsLastNumberIsGivenBack)
{
    const TId first = Registered(InvoiceFor(Alfa, {Wz}));
    const TId second = AnotherInvoice();
    ASSERT_TRUE(Succeeded(CancelInvoice(first)));
    ASSERT_TRUE(Succeeded(CancelInvoice(second)));
    EXPECT_EQ(RefusalOf(CancelInvoice(second)), "Faktura już została anulowana");
    EXPECT_THAT(Rows("select Number,Info from invoice"), ElementsAre("1|Anulowano"));
    EXPECT_THAT(Ledger(), IsEmpty());
    EXPECT_THAT(LoadUninvoicedDocumentList(Alfa), SizeIs(2));

    const TId lastYears = AnotherInvoice();
    EXPECT_EQ(GetInvoiceNumber(lastYears), "FV/00002/2026");
    SetSystemDate(ToDay(2027, 1, 4));
    ASSERT_TRUE(Succeeded(CancelInvoice(lastYears)));
    EXPECT_EQ(GetStateValue(InvoiceSeries(TInvoiceType::FV, 0)), 3);
}

TEST_F(InvoicesTest, AClosedMonthOfTheLedgerNeverChanges)
{
    const TId id = Registered(InvoiceFor(Alfa, {Wz}));
    SetStateValue(StateKeys::BookDate, ToDay(2026, 3, 31));
    AnotherInvoice();
    ASSERT_TRUE(Succeeded(CancelInvoice(id)));
    EXPECT_THAT(Rows("select Month,P7 from bookcontent order by Id"), ElementsAre("3|1316000", "4|10000"));
}

TEST_F(InvoicesTest, DocumentsAreOfferedFor38Days)
{
    const TDay issued = GetSystemDate();
    SetSystemDate(issued + 38);
    ASSERT_THAT(LoadUninvoicedDocumentList(Alfa), SizeIs(1));
    EXPECT_EQ(LoadUninvoicedDocumentList(Alfa)[0].Number, "WZ/00001/HAN");
    SetSystemDate(issued + 39);
    EXPECT_THAT(LoadUninvoicedDocumentList(Alfa), IsEmpty());
}

TEST_F(InvoicesTest, ARowWithoutARateTakesTheBuyersTheItemsOrTheDefaultOne)
{
    const auto rates = [&] {
        QStringList codes;
        for (const SourceLine& line : LoadOrderFlowList({.DocumentIds = {Wz}, .BuyerId = Alfa}))
            codes << line.Terms.VatCode;
        return codes;
    };
    Execute("update ordercontent set VatId=0");
    Execute("update catalogue set VatId=if(VocabularyId=%d,%d,0)", A, VatId("5%"));
    EXPECT_THAT(rates(), ElementsAre("5%", "23%"));
    Execute("update agent set VatId=%d", VatId("0%"));
    Execute("insert into othervat set VocabularyId=%d, AgentId=%d, VatId=%d", B, Alfa, VatId("zw."));
    EXPECT_THAT(rates(), ElementsAre("0%", "zw."));
}

TEST_F(InvoicesTest, AnUntouchedCorrectionOfACurrencyInvoiceChangesNothing)
{
    const TId wz = DeliverGoods(Alfa, {{A, 1'000, 123'456, 100, "23%", true}});
    NewInvoice invoice = InvoiceFor(Alfa, {wz}, TInvoiceType::FV, InvoiceValut{4'123'456, "EUR"});
    EXPECT_EQ(std::pair(invoice.Sources[0].Terms.Price, invoice.Sources[0].Terms.Discount),
              (std::pair<TMoney, TPercent>(509'100, 0)));
    invoice.Sources[0].Terms.Discount = 50;
    invoice.Lines = BuildInvoiceLines({}, invoice.Sources, TPricing::FromNet);
    EXPECT_THAT(DifferenceRows(CorrectionOf(Registered(invoice)).Lines), IsEmpty());
}

TEST_F(InvoicesTest, ACorrectedAdvanceIsOfferedOnlyInItsOwnCurrency)
{
    NewInvoice advance = AdvanceFor(Alfa, 1'230'000);
    advance.Valut = InvoiceValut{4'000'000, "EUR"};
    NewCorrection correction = CorrectionOf(Registered(advance));
    correction.Lines[0].ToBe = AdvanceFor(Alfa, 615'000).Lines[0].ToBe;
    Registered(correction);

    EXPECT_THAT(LoadAttachableInvoices(Alfa, "PLN"), IsEmpty());
    EXPECT_EQ(SumAttachedInvoices(LoadAttachableInvoices(Alfa, "EUR")).PrepaidNet, 500'000);
}

TEST_F(InvoicesTest, APaymentIsNumberedAndHoldsItsInvoice)
{
    const TId id = Registered(InvoiceFor(Alfa, {Wz}));
    const TDay today = GetSystemDate();
    const Payment payment{.SrcDate = today,
                          .PayDate = today,
                          .CodeId = Insert("insert into paymentcode set Code='KASA', Value=0, Date=0, CashBox=1"),
                          .AgentId = Alfa,
                          .ValutId = 1,
                          .Value = 1'543'700,
                          .Lines = {NewSettlement(TSettledInvoice::Sales, id, 1'543'700)}};
    ExpectAllOrNothing([&] { return InsertPayment(payment).has_value(); });
    EXPECT_THAT(Rows("select Number,Value from payment"), ElementsAre("1|1543700"));
    EXPECT_EQ(RefusalOf(CancelInvoice(id)), "Faktura ma powiązania z płatnościami");

    Execute("insert into cashboxrpt set Number=1, CodeId=%d, BegDate=%d, EndDate=%1:d", payment.CodeId, today);
    EXPECT_EQ(RefusalOf(InsertPayment(payment)), "Istnieje raport kasowy obejmujący podaną datę");
}
