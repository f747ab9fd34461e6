// Writers that store the id of an item, a rate or a contractor that another workstation may delete while the window
// that chose it is open: the deletion finds nothing referring to it yet, so the writer itself must find it gone, under
// its lock, and refuse without writing anything.
#include "core/definitions/fixed_texts.h"
#include "data/admin/state.h"
#include "data/dictionaries/contractors.h"
#include "data/dictionaries/currencies.h"
#include "data/dictionaries/vat_rates.h"
#include "data/finance/purchase_invoices.h"
#include "data/finance/ue_invoices.h"
#include "data/items/catalogue.h"
#include "data/orders/customer_order_lines.h"
#include "data/orders/offer_lines.h"
#include "data/orders/offer_requests.h"
#include "data/orders/offers.h"
#include "data/orders/supplier_order_lines.h"
#include "data/orders/supplier_orders.h"
#include "data/production/order_editing.h"
#include "data/production/production_orders.h"
#include "data/production/quality_checks.h"
#include "support/database.h"
#include "support/items.h"
#include "support/master_data.h"
#include "support/orders.h"
#include "support/production.h"

#include <functional>

namespace {

class GoneReferences : public DatabaseTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DatabaseTest::SetUp());
        Agent = AddAgent("ODBIORCA");
        Item = AddItem();
        Vat = VatId("23%");
        Order = AddOrder(Agent, {});
        ExOrder = AddExOrder(Agent, {});
        Offer = OrThrow(InsertOffer({.Code = "OF", .AgentId = Agent, .PayAgentId = Agent}));
        Request = OrThrow(InsertOfferRequest({.Code = "ZO", .AgentId = Agent, .ValutId = GetBaseValutId()}));
    }

    // An item, a rate and a supplier that nothing refers to, deleted as soon as they were chosen.
    static TId DeletedItem()
    {
        const TId id = AddItem();
        OrThrow(DeleteCatalogueNode({.Level = ItemLevel, .Id = id}));
        return id;
    }

    static TId DeletedVat()
    {
        const TId id = OrThrow(InsertVat({.Code = "WYC", .Percent = 50}));
        OrThrow(DeleteVat(id));
        return id;
    }

    static TId DeletedAgent()
    {
        const TId id = AddAgent("DOSTAWCA");
        OrThrow(DeleteAgent(id));
        return id;
    }

    CustomerOrderLine OrderLine(TId itemId, TId vatId) const
    {
        return {.OrderId = Order, .ItemId = itemId, .Count = 1'000, .Price = 10'0000, .VatId = vatId};
    }

    UeInvoice Acquisition(TId agentId, TId itemId, TId vatId) const
    {
        return {.AgentId = agentId,
                .Code = "F/7/2026",
                .RegDate = GetSystemDate(),
                .GetDate = GetSystemDate(),
                .VatDate = GetSystemDate(),
                .PayDate = GetSystemDate(),
                .ValutId = GetBaseValutId(),
                .Recount = RateScale,
                .Lines = {{.ToBe = {.VocabularyId = itemId, .Count = 1'000, .Price = 10'000, .VatId = vatId}}}};
    }

    TId Agent = 0;
    TId Item = 0;
    TId Vat = 0;
    TId Order = 0;
    TId ExOrder = 0;
    TId Offer = 0;
    TId Request = 0;
};

TEST_F(GoneReferences, ALineOfAnItemRateOrSupplierDeletedMeanwhileIsRefused)
{
    const TId goneItem = DeletedItem();
    const TId goneVat = DeletedVat();
    const TId goneAgent = DeletedAgent();
    const auto done = [](const auto& result) { return result ? Result<>{} : Refuse(result.error()); };
    CustomerOrderLine offerLine = OrderLine(goneItem, Vat);
    offerLine.OrderId = Offer;
    struct Case {
        const char* What;
        std::function<Result<>()> Write;
        QString Refusal;
    };
    const std::vector<Case> cases = {
        {"customer order line, item", [&] { return InsertCustomerOrderLine(OrderLine(goneItem, Vat)); },
         "Podany indeks został skasowany"},
        {"customer order line, rate", [&] { return InsertCustomerOrderLine(OrderLine(Item, goneVat)); },
         "Stawka została skasowana"},
        {"offer line, item", [&] { return InsertOfferLine(offerLine); }, "Podany indeks został skasowany"},
        {"supplier order line, item",
         [&] { return InsertExOrderLine({.OrderId = ExOrder, .ItemId = goneItem, .Count = 1'000}); },
         "Podany indeks został skasowany"},
        {"request for offer line, item",
         [&] { return InsertOfferRequestLine({.OrderId = Request, .ItemId = goneItem, .Count = 1'000}); },
         "Podany indeks został skasowany"},
        {"WNT invoice, supplier", [&] { return done(InsertUeInvoice(Acquisition(goneAgent, Item, Vat))); },
         "Podany kontrahent nie istnieje"},
        {"WNT invoice, item", [&] { return done(InsertUeInvoice(Acquisition(Agent, goneItem, Vat))); },
         "Podany indeks został skasowany"},
        {"WNT invoice, rate", [&] { return done(InsertUeInvoice(Acquisition(Agent, Item, goneVat))); },
         "Stawka została skasowana"},
    };
    for (const Case& refused : cases) {
        const QStringList before = DatabaseFingerprint();
        EXPECT_EQ(RefusalOf(refused.Write()), refused.Refusal) << refused.What;
        EXPECT_EQ(DatabaseFingerprint(), before) << refused.What;
    }

    // A stored line may not take a rate that is gone either; one that is there it takes, as the invoice takes its
    // supplier, item and rate.
    ASSERT_TRUE(Succeeded(InsertCustomerOrderLine(OrderLine(Item, Vat))));
    EXPECT_EQ(RefusalOf(UpdateCustomerOrderLine(OrderLine(Item, goneVat))), "Stawka została skasowana");
    EXPECT_EQ(GetOrderLine(Order, Item)->VatId, Vat);
    const CustomerOrderLine changed = OrderLine(Item, VatId("8%"));
    ExpectAllOrNothing([&] { return UpdateCustomerOrderLine(changed).has_value(); });
    ExpectAllOrNothing([&] { return InsertUeInvoice(Acquisition(Agent, Item, Vat)).has_value(); });
}

// The purchase register's symbol and rate of a line, and the account and production order that another purchase is
// charged to.
TEST_F(GoneReferences, APurchaseLineOfASymbolRateAccountOrOrderDeletedMeanwhileIsRefused)
{
    const TId code = OrThrow(InsertExInvoiceCode({.Code = "ZK"}));
    const TId goneCode = OrThrow(InsertExInvoiceCode({.Code = "ZX"}));
    OrThrow(DeleteExInvoiceCode(goneCode));
    const TId goneVat = DeletedVat();
    const TId goneAccount = 999'001;
    const TId goneOrder = 999'002;
    const auto invoice = [&](InvoiceExSide line) {
        line.Netto = 100'000;
        return InvoiceEx{.AgentId = Agent,
                         .Code = "F/17/26",
                         .RegDate = GetSystemDate(),
                         .VatDate = GetSystemDate(),
                         .IncDate = GetSystemDate(),
                         .PayDate = GetSystemDate(),
                         .ValutId = GetBaseValutId(),
                         .Brutto = 123'000,
                         .Lines = {{.ToBe = line}}};
    };
    struct Case {
        const char* What;
        InvoiceExSide Line;
        QString Refusal;
    };
    const std::vector<Case> cases = {
        {"symbol", {.CodeId = goneCode, .VatId = Vat}, "Przynajmniej jeden symbol rejestru został skasowany"},
        {"rate", {.CodeId = code, .VatId = goneVat}, "Przynajmniej jedna stawka VAT została skasowana"},
        {"account",
         {.CodeId = code, .AccountId = goneAccount, .VatId = Vat, .Kind = TPurchaseKind::Other},
         "Przynajmniej jedno konto zostało skasowane"},
        {"production order",
         {.CodeId = code, .CommisionId = goneOrder, .VatId = Vat, .Kind = TPurchaseKind::Other},
         "Przynajmniej jedno zlecenie zostało skasowane"},
    };
    for (const Case& refused : cases) {
        const QStringList before = DatabaseFingerprint();
        EXPECT_EQ(RefusalOf(InsertInvoiceEx(invoice(refused.Line))), refused.Refusal) << refused.What;
        EXPECT_EQ(DatabaseFingerprint(), before) << refused.What;
    }

    // An account or order kept from another kind of purchase is not stored, so it is not asked about.
    ExpectAllOrNothing(
        [&] { return InsertInvoiceEx(invoice({.CodeId = code, .AccountId = goneAccount, .VatId = Vat})).has_value(); });
}

// A production order given to a subcontractor.
TEST_F(GoneReferences, AProductionOrderOfASubcontractorDeletedMeanwhileIsRefused)
{
    const TId goneAgent = DeletedAgent();
    const Commision order{.CommCodeId = CommCodeOf(TCommType::Product), .Count = 1'000, .AgentId = goneAgent};
    const QStringList before = DatabaseFingerprint();
    EXPECT_EQ(RefusalOf(InsertCommision(order, false)), "Kontrahent został skasowany");
    EXPECT_EQ(DatabaseFingerprint(), before);

    Commision stored = *GetCommisionHeader(AddCommision({.Count = 1'000}));
    const Commision kept = stored;
    stored.AgentId = goneAgent;
    EXPECT_EQ(RefusalOf(UpdateCommision(stored, false)), "Kontrahent został skasowany");
    EXPECT_EQ(GetCommisionHeader(kept.Id)->AgentId, kept.AgentId);
    stored.AgentId = Agent;
    ExpectAllOrNothing([&] { return UpdateCommision(stored, false).has_value(); });
    EXPECT_EQ(GetCommisionHeader(kept.Id)->AgentId, Agent);
}

// A supplier order and a request for offers in a currency.
TEST_F(GoneReferences, AnOrderInACurrencyDeletedMeanwhileIsRefused)
{
    const TId goneValut = AddValut("USD");
    OrThrow(DeleteValut(goneValut));
    const SupplierOrderHeader header{.Code = "ZD", .AgentId = Agent, .ValutId = goneValut};
    SupplierOrderHeader stored = header;
    stored.Id = ExOrder;
    const auto done = [](const auto& result) { return result ? Result<>{} : Refuse(result.error()); };
    const std::pair<const char*, std::function<Result<>()>> cases[] = {
        {"new supplier order", [&] { return done(InsertSupplierOrder(header)); }},
        {"stored supplier order", [&] { return UpdateSupplierOrder(stored); }},
        {"new request for offers", [&] { return done(InsertOfferRequest(header)); }},
    };
    for (const auto& [what, write] : cases) {
        const QStringList before = DatabaseFingerprint();
        EXPECT_EQ(RefusalOf(write()), "Waluta została skasowana") << what;
        EXPECT_EQ(DatabaseFingerprint(), before) << what;
    }
    stored.ValutId = GetBaseValutId();
    ExpectAllOrNothing([&] { return UpdateSupplierOrder(stored).has_value(); });
}

// The quality verdict on a work record: the reason for an extra operation and the defect.
TEST_F(GoneReferences, AQualityVerdictOfACodeDeletedMeanwhileIsRefused)
{
    Execute("insert into operationout set FlowId=77, Pmr=1");
    const TId repeat = Insert("insert into oprrepeat set Code='POPR', Name='Poprawka'");
    const TId defect = Insert("insert into defect set Code='RYSA', Name='Rysa'");
    const TId gone = Insert("insert into oprrepeat set Code='STAR', Name='Stary'");
    Execute("delete from oprrepeat where Id=%d", gone);
    Execute("delete from defect where Id=%d", defect);
    for (const auto& [verdict, refusal] :
         {std::pair{QualityVerdict{.FlowId = 77, .OprRepeatId = gone}, OprRepeatDeletedText},
          std::pair{QualityVerdict{.FlowId = 77, .DefectId = defect, .DefectCount = 500}, DefectDeletedText}}) {
        const QStringList before = DatabaseFingerprint();
        EXPECT_EQ(RefusalOf(SaveQualityVerdict(verdict)), refusal);
        EXPECT_EQ(DatabaseFingerprint(), before);
    }
    ExpectAllOrNothing([&] { return SaveQualityVerdict({.FlowId = 77, .OprRepeatId = repeat}).has_value(); });
}

} // namespace
