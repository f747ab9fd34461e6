#include "sample_firm.h"

#include "sample_books.h"
#include "sample_tables.h"
#include "sample_workshop.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "core/session.h"
#include "core/sql/sql.h"
#include "data/admin/firm_settings.h"
#include "data/admin/state.h"
#include "data/admin/users.h"
#include "data/admin/working_date.h"
#include "data/dictionaries/contractors.h"
#include "data/dictionaries/currencies.h"
#include "data/dictionaries/employees.h"
#include "data/dictionaries/firm_accounts.h"
#include "data/dictionaries/persons.h"
#include "data/dictionaries/properties.h"
#include "data/dictionaries/units.h"
#include "data/dictionaries/vat_rates.h"
#include "data/dictionaries/warehouses.h"
#include "data/documents/document_lines.h"
#include "data/documents/register.h"
#include "data/finance/account_plan.h"
#include "data/finance/payment_sources.h"
#include "data/finance/payments.h"
#include "data/finance/purchase_invoices.h"
#include "data/finance/purchase_line_vat.h"
#include "data/items/batches.h"
#include "data/items/catalogue.h"
#include "data/items/item_card.h"
#include "data/items/stock_cards.h"
#include "data/items/trade_conditions.h"
#include "data/orders/customer_orders.h"
#include "data/orders/offer_requests.h"
#include "data/orders/offers.h"
#include "data/orders/reservation_list.h"
#include "data/orders/supplier_orders.h"
#include "data/production/order_card.h"
#include "data/production/order_editing.h"
#include "data/production/order_symbols.h"
#include "data/sales/invoice_sources.h"
#include "data/sales/invoice_writes.h"
#include "data/sales/sales_symbols.h"
#include "data/schema/seed.h"
#include "data/stocktaking/differences.h"
#include "data/stocktaking/stocktaking.h"
#include "data/technology/card_editing.h"

#include <algorithm>

namespace {

constexpr int Weeks = 13;
constexpr int PaymentDays = 14;
constexpr auto SalesSymbol = "M";
constexpr TMoney Hundredth = MoneyScale / 100;
constexpr TRate EuroRate = 4'300'000;
constexpr int OkuciaWeek = 2; // whose supplier sells fittings and goods

// The id of the row whose code is given, in a dictionary that the firm was just given.
template <class Row>
TId IdOfCode(const std::vector<Row>& rows, const QString& code, const QString& what)
{
    const auto found = std::ranges::find(rows, code, &Row::Code);
    if (found == rows.end())
        throw Error("no " + what + " " + code);
    return found->Id;
}

TId UnitNamed(const QString& code)
{
    return IdOfCode(LoadUnitList(), code, "unit");
}

TId VatNamed(const QString& code)
{
    return IdOfCode(LoadVatRows(), code, "VAT rate");
}

TId EnsureGroup(const SampleGroup& sample)
{
    TId parent = static_cast<TId>(sample.Kind);
    for (int level = 1; level < ItemLevel; ++level) {
        const QString code = QString(sample.Codes).section('-', level - 1, level - 1);
        const std::vector<CatalogueGroup> groups = LoadCatalogueGroups();
        const auto found = std::ranges::find_if(groups, [&](const CatalogueGroup& group) {
            return group.Key.Level == level && group.Parent == parent && group.Code == code;
        });
        const QString name = QString(sample.Names).section('/', level - 1, level - 1);
        parent = found != groups.end() ? found->Key.Id : OrThrow(InsertCatalogueGroup({{level}, parent, code, name}));
    }
    return parent;
}

// The name of the region in the property group "Rejon", added the first time it is asked for.
TDatabaseIdArray RegionTags(const char* region)
{
    if (!region)
        return {};
    const TId group = SelectValue("select Id from tagcards where Code='Rejon'");
    if (const TId known =
            SelectValue("select Id from tagnames where TagCardsId=%d and Code='%s'", group, QString(region)))
        return {known};
    return {OrThrow(InsertTagName({.TagCardsId = group, .Code = region}))};
}

TDatabaseIdArray AddContractors(const std::vector<SampleContractor>& samples, bool areSuppliers)
{
    TDatabaseIdArray ids;
    for (const SampleContractor& sample : samples) {
        ids.push_back(OrThrow(InsertAgent({.Supplier = areSuppliers,
                                           .Receiver = !areSuppliers,
                                           .Code = sample.Code,
                                           .Name = sample.Name,
                                           .NIP = sample.Nip,
                                           .Adress = sample.Address,
                                           .Days = PaymentDays,
                                           .ValutId = GetBaseValutId()},
                                          RegionTags(sample.Region))));
    }
    return ids;
}

void GoTo(TDay day)
{
    if (day == GetSystemDate())
        return;
    OrThrow(MoveWorkingDate({GetSystemDate(), day, SamplePassword}));
}

class Workshop {
public:
    Workshop()
    {
        AddFirm();
        for (const SampleGroup& group : SampleGroups)
            AddItems(group);
        for (const SampleAssortment& assortment : SampleAssortments)
            AgreeSupplierTerms(assortment);
        for (const SampleCard& card : SampleCards)
            AddCard(card);
        m_goodsReceipt = Buy(TStockType::HAN, Everything(TIndexKind::Goods, 60), OkuciaWeek);
        Buy(TStockType::NAR, Everything(TIndexKind::Tool, 3), OkuciaWeek);
        OrThrow(SetEdgeMinState(FindStockByType(TStockType::NAR), {{m_items.at("WKRETARKA").Id, 3}}));
    }

    // Each week one product is made and most of it is sold. The last order stays in the making.
    void WorkWeek(int week, TDay firstDay)
    {
        const TId product = m_items.at(SampleCards[week % SampleCards.size()].Product).Id;
        const TQuantity count = (6 + week % 4 * 2) * QuantityScale;
        GoTo(firstDay);
        const TId order = OrThrow(InsertCommision({.CommCodeId = m_orderSymbol,
                                                   .Code = "A",
                                                   .VocabularyId = product,
                                                   .Count = count,
                                                   .EndDate = firstDay + 7},
                                                  false));
        const TFlowList materials = MaterialsOf(order);
        const TId purchase = Buy(TStockType::SUR, WithSpare(materials, week), week);
        if (week == Weeks - 1)
            return;

        const TId issue = OrThrow(RegisterRW({.DocType = TDocType::RW,
                                              .StockId = FindStockByType(TStockType::SUR),
                                              .CommisionId = order,
                                              .Lines = materials}))
                              .Id;
        GoTo(firstDay + 2);
        const TId finished = FindStockByType(TStockType::WYG);
        OrThrow(RegisterPPW({.DocType = TDocType::PW,
                             .StockId = finished,
                             .CommisionId = order,
                             .Lines = {{.VocabularyId = product,
                                        .Count = count,
                                        .Price = CardOf(product).Price,
                                        .PartId = ProductBatch(product, week)}}}));
        GoTo(firstDay + 3);
        const TFlowList goods = Everything(TIndexKind::Goods, 4);
        const TId buyer = m_customers[week % m_customers.size()];
        const TId delivery = Deliver(buyer, finished, {.VocabularyId = product, .Count = count - QuantityScale});
        const TId invoice =
            Invoice(buyer, {delivery, Deliver(buyer, FindStockByType(TStockType::HAN), goods[week % goods.size()])});
        GoTo(firstDay + 4);
        Friday(week, {.Order = order, .Purchase = purchase, .Issue = issue, .Delivery = delivery, .Invoice = invoice});
    }

    // The bookkeeper enters the suppliers' invoices: the timber with its receipt, still to be paid; steel and its
    // delivery, paid on the spot; and a fittings merchant's correction for a returned lot.
    void EnterPurchaseInvoices() const
    {
        const TId administrator = std::exchange(CurrentUserId, SelectValue("select Id from user where Name='ewa'"));
        const TDay today = GetSystemDate();
        const TId domestic = OrThrow(InsertExInvoiceCode({.Code = "ZK", .Info = "Zakupy krajowe"}));
        OrThrow(InsertExInvoiceCode({.Code = "ST", .Info = "Środki trwałe"}));
        const auto line = [&](TMoney net, const QString& vat, TPurchaseKind kind, int bookPos, qint64 share,
                              const QString& info) {
            const TPercent percent = GetVat(VatNamed(vat))->Percent;
            const TMoney charged = VatOfNet(net, percent);
            return TInvoiceExData{.ToBe = {.CodeId = domestic,
                                           .Netto = net,
                                           .PayVat = charged,
                                           .BackVat = DeductibleVat(charged, share),
                                           .VatId = VatNamed(vat),
                                           .Info = info,
                                           .Kind = kind,
                                           .BookPos = bookPos}};
        };
        const auto enter = [&](TId supplier, const QString& number, TDay date, bool paid, bool correction,
                               TInvoiceExList lines, TDatabaseIdArray documents, const QString& info) {
            TMoney gross = 0;
            for (const TInvoiceExData& each : lines)
                gross += each.ToBe.Netto + each.ToBe.PayVat;
            return OrThrow(InsertInvoiceEx({.Cor = correction,
                                            .AgentId = supplier,
                                            .Code = number,
                                            .RegDate = date,
                                            .VatDate = date,
                                            .IncDate = date + 1,
                                            .PayDate = date + 14,
                                            .ValutId = GetBaseValutId(),
                                            .Brutto = gross,
                                            .PayPart = paid ? gross : 0,
                                            .Info = info,
                                            .Lines = std::move(lines),
                                            .DocumentIds = std::move(documents)}));
        };
        TDatabaseIdArray receipts;
        for (const InvoiceExDocument& document : LoadInvoiceExDocumentCandidates(m_suppliers[0], 0, today))
            receipts.push_back(document.Id);
        const TId timber = enter(m_suppliers[0], "FV/2026/0612", today, false, false,
                                 {line(GetInvoiceExDocumentsValue(receipts), "23%", TPurchaseKind::RawMaterials, 0,
                                       WholeShare, "Blaty dębowe")},
                                 receipts, "Pierwsza transza drewna");
        enter(m_suppliers[1], "123/06/2026", today - 9, true, false,
              {line(2'400'0000, "23%", TPurchaseKind::Goods, 1, WholeShare, "Profile stalowe"),
               line(150'0000, "8%", TPurchaseKind::Other, 2, WholeShare / 2, "Transport")},
              {}, {});
        enter(m_suppliers[2], "K/14/2026", today - 4, false, true,
              {line(-120'0000, "23%", TPurchaseKind::Goods, 1, WholeShare, "Zwrot wadliwych zawiasów")}, {},
              "Korekta do faktury 88/2026");
        PayFirstInstalment(timber);
        CurrentUserId = administrator;
    }

    // The bookkeeper transfers half of the timber from the firm's account, and settles it against the invoice.
    void PayFirstInstalment(TId invoiceId) const
    {
        const TId bank = OrThrow(InsertPaymentCode(
            {.Code = "BANK", .Info = "Bank Rzemiosła", .Kind = TPaymentSourceKind::Bank, .ValutId = GetBaseValutId()},
            {}, CurrentUserId));
        const InvoicePaymentState state = GetInvoicePaymentState(TSettledInvoice::Purchase, invoiceId);
        const TMoney half = state.Due() / 2 / (100 * Hundredth) * (100 * Hundredth);
        const TDay today = GetSystemDate();
        OrThrow(InsertPayment({.Kind = TPaymentKind::CashOut,
                               .SrcDate = today,
                               .PayDate = today,
                               .CodeId = bank,
                               .AgentId = m_suppliers[0],
                               .ValutId = GetBaseValutId(),
                               .Value = half,
                               .Info = "Pierwsza rata za drewno",
                               .Lines = {NewSettlement(TSettledInvoice::Purchase, invoiceId, half)}}));
    }

    // The oak tables ordered for the next fortnight still lack their materials, which the supplier-order generator
    // buys on the suppliers' terms.
    void PlanPurchases() const
    {
        const TDay today = GetSystemDate();
        OrThrow(InsertCommision({.CommCodeId = m_orderSymbol,
                                 .Code = "A",
                                 .VocabularyId = Item("STOL-DAB"),
                                 .Count = 24 * QuantityScale,
                                 .EndDate = today + 14,
                                 .Info = "Stoły dla restauracji"},
                                false));
    }

    // The stocktaking of the last day: the tools are counted and booked, the shop's goods are being counted.
    // The salesperson takes the customers' orders that are still open, one already done, and a request for an offer.
    void TakeOrders() const
    {
        const TId salesperson =
            OrThrow(InsertUser({.Name = "marta",
                                .PersonName = "Marta Lis",
                                .Rights = {TRight::CustomerOrdersView, TRight::CustomerOrdersEdit, TRight::Invoicing,
                                           TRight::ContractorsEdit, TRight::Reservations, TRight::SalesAnalyses,
                                           TRight::ContractorTurnover, TRight::OrderAnalysis},
                                .MsgNeed = {TMessageKind::CustomerOrder, TMessageKind::CustomerOrderAnalysis}},
                               SamplePassword));
        const TDay today = GetSystemDate();
        const auto order = [&](TId customer, const QString& code, TDay due, const QString& info,
                               const std::vector<std::tuple<QString, TQuantity, TPercent>>& lines) {
            const TId id = OrThrow(InsertCustomerOrder({.Code = code,
                                                        .AgentId = customer,
                                                        .PayAgentId = customer,
                                                        .AgentCode = code + "/" + QString::number(lines.size()),
                                                        .DoneDate = due,
                                                        .Info = info}));
            for (const auto& [item, count, discount] : lines) {
                const ItemCard& card = CardOf(m_items.at(item).Id);
                Execute("insert into orderrequest set OrderId=%d, VocabularyId=%d, Count=%d, Price=%d, Discount=%d,"
                        " VatId=%d",
                        id, card.Id, count, card.ListPrices.front(), discount, VatNamed("23%"));
            }
            return id;
        };
        order(m_customers[0], "BIURO", today + 21, "Wyposażenie nowego piętra",
              {{"BIURKO", 6'000, 50}, {"KRZESLO", 12'000, 50}, {"LAMPKA", 6'000, 0}});
        const TId hall = order(m_customers[2], "SALA", today + 2, "Sala na parterze, dostawa do 10:00",
                               {{"KRZESLO", 24'000, 0}, {"LAWKA", 4'000, 0}});
        // The chairs in stock are held for the hall, up to ten of them.
        ReservationRow chairs{.Priority = StockReservationPriority,
                              .OrderId = hall,
                              .ExStockId = FindStockByType(TStockType::WYG),
                              .VocabularyId = Item("KRZESLO"),
                              .Info = "ze stanu"};
        chairs.Count = std::min<TQuantity>(GetReservableCount(chairs), 10'000);
        const TId administrator = std::exchange(CurrentUserId, salesperson);
        if (chairs.Count > 0)
            OrThrow(InsertReservation(chairs));
        CurrentUserId = administrator;
        const TId done = order(m_customers[3], "KLASA", today - 10, {}, {{"REGAL", 2'000, 0}});
        OrThrow(UpdateCustomerOrder({.Id = done, .AgentCode = "KLASA/1", .DoneDate = today - 10, .Closed = true}));
        order(m_customers[1], "SALON", 0, {}, {});
        // A customer asks what a reading room would cost before ordering it.
        const TId offer = OrThrow(InsertOffer({.Code = "CZYTELNIA",
                                               .AgentId = m_customers[2],
                                               .PayAgentId = m_customers[2],
                                               .AgentCode = "ZAP/7",
                                               .DoneDate = today + 30,
                                               .Info = "Wycena do końca miesiąca"}));
        for (const auto& [item, count, discount, due, info] :
             std::vector<std::tuple<QString, TQuantity, TPercent, TDay, QString>>{
                 {"BIURKO", 8'000, 50, today + 21, "blat dębowy"},
                 {"KRZESLO", 16'000, 0, today + 14, {}},
                 {"LAMPKA", 8'000, 0, 0, "do każdego biurka"}}) {
            const ItemCard& card = CardOf(m_items.at(item).Id);
            Execute("insert into emorderrequest set OrderId=%d, VocabularyId=%d, Count=%d, Price=%d, Discount=%d,"
                    " VatId=%d, DoneDate=%d, Info='%s'",
                    offer, card.Id, count, card.ListPrices.front(), discount, VatNamed("23%"), due, info);
        }
        // What she signs her offers with.
        OrThrow(SetUserSignature(salesperson, "Marta Lis, dział handlowy\r\ntel. 61 817 00 12"));
    }

    // The storekeeper orders from the suppliers: timber that has come in part, steel promised for tomorrow, fittings
    // not yet sent, and an order still without lines.
    void OrderFromSuppliers() const
    {
        const TId storekeeper = OrThrow(InsertUser(
            {.Name = "tomasz",
             .PersonName = "Tomasz Wrona",
             .Rights = {TRight::SupplierOrdersView, TRight::SupplierOrdersEdit, TRight::OrderGeneration,
                        TRight::DocumentsView, TRight::DocumentsEdit, TRight::StockCardsView, TRight::Reservations,
                        TRight::ProductionAnalyses, TRight::WarehouseReports, TRight::BatchAnalyses,
                        TRight::WarehouseAnalyses, TRight::ProductionReports, TRight::OrderAnalysis},
             .MsgNeed = {TMessageKind::SupplierOrder, TMessageKind::OrderFeasibility, TMessageKind::MaterialShortage,
                         TMessageKind::ProductionOrdersWaiting}},
            SamplePassword));
        const TId administrator = std::exchange(CurrentUserId, storekeeper);
        const TDay today = GetSystemDate();
        const TId base = GetBaseValutId();
        const auto order = [&](TId supplier, const QString& code, TDay sent, TDay promised, const QString& info,
                               const std::vector<std::pair<QString, TQuantity>>& lines) {
            const TId id = OrThrow(InsertSupplierOrder({.Code = code,
                                                        .AgentId = supplier,
                                                        .ValutId = base,
                                                        .SendDate = sent,
                                                        .AcceptDate = promised,
                                                        .Info = info}));
            for (const auto& [item, count] : lines)
                Execute("insert into exorderrequest set OrderId=%d, VocabularyId=%d, Count=%d, Price=%d, UnitId=%d", id,
                        Item(item), count, CardOf(Item(item)).Price, CardOf(Item(item)).UnitId);
            return id;
        };
        const TId timber = order(m_suppliers[0], "DREWNO", today - 6, today - 1, "Dostawa w dwóch transzach",
                                 {{"BLAT-DAB", 12'000}, {"KANT-BUK", 40'000}});
        OrThrow(RegisterPZ({.DocType = TDocType::PZ,
                            .StockId = FindStockByType(TStockType::SUR),
                            .AgentId = m_suppliers[0],
                            .OrderId = timber,
                            .Lines = {{.VocabularyId = Item("BLAT-DAB"),
                                       .Count = 8'000,
                                       .Price = CardOf(Item("BLAT-DAB")).Price,
                                       .FromOrder = true}}}));
        order(m_suppliers[1], "STAL", today - 2, today + 1, {}, {{"PROF-40", 60'000}, {"PROF-25", 30'000}});
        order(m_suppliers[2], "OKUCIA", 0, 0, "Zapytać o rabat", {{"ZAWIAS", 40'000}, {"UCHWYT", 40'000}});
        order(m_suppliers[2], "LAKIERY", 0, 0, {}, {});
        CurrentUserId = administrator;
    }

    // What is still to come of the storekeeper's oak is allotted to the production order of oak tables.
    void AllotIncomingTimber() const
    {
        const TId oak = Item("BLAT-DAB");
        const TId timber = SelectValue("select Id from exordercard where Code='DREWNO'");
        const TId tables = SelectValue("select max(CommisionId) from commisionrequest where VocabularyId=%d", oak);
        if (timber == 0 || tables == 0)
            return;
        ReservationRow incoming{.CommisionId = tables, .ExOrderId = timber, .VocabularyId = oak, .Info = "z dostawy"};
        incoming.Count = GetReservableCount(incoming);
        const TId administrator = std::exchange(CurrentUserId, SelectValue("select Id from user where Name='tomasz'"));
        if (incoming.Count > 0)
            OrThrow(InsertReservation(incoming));
        CurrentUserId = administrator;
    }

    // Before the next order of panels the storekeeper asks the timber merchant for an offer, sent two days ago; the
    // fittings' request is still being written.
    void AskForOffers() const
    {
        const TId storekeeper = SelectValue("select Id from user where Name='tomasz'");
        const TId administrator = std::exchange(CurrentUserId, storekeeper);
        const TDay today = GetSystemDate();
        const auto request = [&](TId supplier, const QString& code, TDay sent, const QString& info,
                                 const std::vector<std::pair<QString, TQuantity>>& lines) {
            const TId id = OrThrow(InsertOfferRequest(
                {.Code = code, .AgentId = supplier, .ValutId = GetBaseValutId(), .SendDate = sent, .Info = info}));
            for (const auto& [item, count] : lines) {
                const ItemCard& card = CardOf(Item(item));
                OrThrow(InsertOfferRequestLine(
                    {.OrderId = id, .ItemId = card.Id, .Count = count, .Price = card.Price, .UnitId = card.UnitId}));
            }
        };
        request(m_suppliers[0], "PLYTY", today - 2, "Prosimy o ceny przy odbiorze własnym\rTermin dostawy do 14 dni",
                {{"BLAT-DAB", 40'000}, {"BLAT-BUK", 25'000}, {"SKLEJKA", 60'000}});
        request(m_suppliers[OkuciaWeek], "OKUCIA", 0, {}, {{"ZAWIAS", 200'000}, {"UCHWYT", 150'000}});
        CurrentUserId = administrator;
    }

    void CountStock()
    {
        SetRemanentState(GetSystemDate());
        const TId tools = FindStockByType(TStockType::NAR);
        OrThrow(InsertRemanentEntry(
            {.StockId = tools, .VocabularyId = Item("SCISK"), .Count = QuantityScale, .Price = 75 * MoneyScale}));
        AcceptAll(tools, TIndexKind::Tool);
        OrThrow(RegisterINW({.DocType = TDocType::INW,
                             .StockId = tools,
                             .Info = "Ścisk znaleziony w stolarni",
                             .Lines = LoadRemanentLines(tools, TDocType::INW)}));

        const TId shop = FindStockByType(TStockType::HAN);
        const TDetailContentList pads = LoadDetailContentList(shop, Item("FILC"));
        OrThrow(InsertRemanentEntry({.StockId = shop,
                                     .VocabularyId = Item("FILC"),
                                     .Count = pads.front().Count - 2 * QuantityScale,
                                     .Price = pads.front().Price,
                                     .DetailId = pads.front().DetailId}));
        OrThrow(InsertRemanentEntry(
            {.StockId = shop, .VocabularyId = Item("WOSK"), .Count = QuantityScale, .Price = 19 * MoneyScale}));
        AcceptAll(shop, TIndexKind::Goods);
    }

private:
    // The papers of one week that the firm keeps besides its orders and sales.
    struct WeekPapers {
        TId Order = 0;
        TId Purchase = 0; // of materials
        TId Issue = 0;    // of them to the order
        TId Delivery = 0; // of the products
        TId Invoice = 0;
    };

    // Each Friday something out of the ordinary: tools, processing outside, returns, corrections, other sales.
    void Friday(int week, const WeekPapers& papers)
    {
        const TId raw = FindStockByType(TStockType::SUR);
        const TId tools = FindStockByType(TStockType::NAR);
        switch (week) {
        case 0:
            BringInSander();
            break;
        case 1:
            m_toolIssue = OrThrow(RegisterRWN({.DocType = TDocType::RWN,
                                               .StockId = tools,
                                               .EmployerId = m_workers.front(),
                                               .Lines = {Line("WKRETARKA", 1), Line("SCISK", 2)}}))
                              .Id;
            break;
        case 2:
            m_coating = OrThrow(RegisterMW({.DocType = TDocType::MW,
                                            .StockId = raw,
                                            .Info = "Do malowania proszkowego",
                                            .AgentId = m_coater,
                                            .Lines = {Line("PROF-25", 10)}}))
                            .Id;
            break;
        case 3:
            // Six of the ten profiles are back from the coater; four are still there.
            OrThrow(RegisterMP({.DocType = TDocType::MP,
                                .StockId = raw,
                                .ReferenceId = m_coating,
                                .Lines = ReturnsOf(m_coating, "PROF-25", 6)}));
            ChargeCoating(papers.Order);
            break;
        case 4:
            OrThrow(RegisterWZZ({.DocType = TDocType::WZZ,
                                 .StockId = FindStockByType(TStockType::HAN),
                                 .Info = "Lampki nie świecą",
                                 .AgentId = m_suppliers[OkuciaWeek],
                                 .Lines = ReturnsOf(m_goodsReceipt, "LAMPKA", 2)}));
            break;
        case 5:
            CorrectPrice(papers.Purchase);
            TakeInReject(papers);
            break;
        case 6:
            OrThrow(RegisterZW({.DocType = TDocType::ZW,
                                .StockId = raw,
                                .Info = "Zostało po montażu",
                                .CommisionId = papers.Order,
                                .Lines = ReturnsOf(papers.Issue, "SRUBA-M8", 4)}));
            break;
        case 7:
            ReturnDamaged(papers);
            break;
        case 8:
            OrThrow(RegisterMM({.DocType = TDocType::MMMinus,
                                .StockId = FindStockByType(TStockType::WYG),
                                .Info = "Pęknięta noga",
                                .TargetStockId = FindStockByType(TStockType::BRA),
                                .Lines = {Line("KRZESLO", 1)}}));
            break;
        case 9:
            OrThrow(RegisterZWN({.DocType = TDocType::ZWN,
                                 .StockId = tools,
                                 .EmployerId = m_workers.front(),
                                 .Lines = ReturnsOf(m_toolIssue, "SCISK", 1)}));
            TakeBackShelf(m_customers[week % m_customers.size()], papers.Delivery);
            break;
        case 10:
            SellAbroad();
            TakeAdvances();
            break;
        case 11:
            SellOverTheCounter();
            LowerAdvance();
            break;
        default:
            break;
        }
    }

    TId Item(const QString& code) const { return m_items.at(code).Id; }

    TFlowItem Line(const QString& code, int pieces) const
    {
        return {.VocabularyId = Item(code), .Count = pieces * QuantityScale};
    }

    // A line that returns some of the item's row on an earlier document.
    TFlowList ReturnsOf(TId documentId, const QString& code, int pieces) const
    {
        for (const TFlowItem& row : LoadDocumentFlowList({documentId}, TFlowMode::Disposed)) {
            if (row.VocabularyId == Item(code)) {
                TFlowItem line = ReturnLine(row);
                line.Count = pieces * QuantityScale;
                return {line};
            }
        }
        throw Error("no " + code + " to return");
    }

    // The supplier's invoice came with a lower price for the first material than the delivery note.
    static void CorrectPrice(TId purchase)
    {
        const TFlowItem row = LoadDocumentFlowList({purchase}, TFlowMode::Disposed).front();
        TFlowItem cheaper{.VocabularyId = row.VocabularyId,
                          .Count = row.Count,
                          .Price = RoundToHundredths(MulDiv(row.Price, 95, 100))};
        OrThrow(RegisterPZQ({.Info = "Rabat 5 % wg faktury dostawcy",
                             .ReferenceId = purchase,
                             .Lines = {ReductionLine(row), cheaper}}));
    }

    // One product came back damaged: the delivery and the invoice are corrected.
    static void ReturnDamaged(const WeekPapers& papers)
    {
        const TFlowItem row = LoadDocumentFlowList({papers.Delivery}, TFlowMode::Disposed).front();
        TakeBack(papers.Delivery, row.VocabularyId, "Uszkodzone w transporcie");
        CorrectAfterReturn(papers.Invoice, TInvoiceType::FV, "Zwrot uszkodzonego towaru");
    }

    // One piece of the item's row on the delivery comes back into stock.
    static void TakeBack(TId delivery, TId itemId, const QString& info)
    {
        for (const TFlowItem& row : LoadDocumentFlowList({delivery}, TFlowMode::Disposed)) {
            if (row.VocabularyId == itemId) {
                TFlowItem reduction = ReductionLine(row);
                reduction.Count = -QuantityScale;
                OrThrow(RegisterWZQ({.Info = info, .ReferenceId = delivery, .Lines = {reduction}}));
                return;
            }
        }
        throw Error("nothing to take back");
    }

    // The invoice follows its corrected deliveries.
    static InvoiceHeader CorrectAfterReturn(TId invoice, TInvoiceType type, const QString& info)
    {
        const SourceLines sources =
            LoadOrderFlowList({.DocumentIds = LoadInvoiceDocumentIds(invoice), .ForCorrection = true});
        const TDay today = GetSystemDate();
        return OrThrow(RegisterInvoiceCorrection(
            {.CorrectedId = invoice,
             .RegDate = today,
             .DocDate = today,
             .VatDate = today,
             .Info = info,
             .Lines = BuildInvoiceLines(LoadInvoiceContent(invoice, CurrentInvoiceState), sources, PricingOf(type)),
             .Sources = sources}));
    }

    // A partner brings his own sander into the company.
    void BringInSander() const
    {
        OrThrow(RegisterPK(
            {.DocType = TDocType::PK,
             .StockId = FindStockByType(TStockType::NAR),
             .Info = "Wniesiona aportem przez wspólnika",
             .Lines = {{.VocabularyId = Item("SZLIF"), .Count = QuantityScale, .Price = 380 * MoneyScale}}}));
    }

    // A batten split while it was planed: it goes to the rejects, worth nothing.
    void TakeInReject(const WeekPapers& papers) const
    {
        OrThrow(RegisterZW({.DocType = TDocType::PB,
                            .StockId = FindStockByType(TStockType::BRA),
                            .Info = "Pęknięta przy struganiu",
                            .CommisionId = papers.Order,
                            .Lines = ReturnsOf(papers.Issue, "KANT-DAB", 1)}));
    }

    // The showroom ordered one shelf too many and sends it back.
    void TakeBackShelf(TId buyer, TId delivery) const
    {
        OrThrow(RegisterPZZ({.DocType = TDocType::PZZ,
                             .StockId = FindStockByType(TStockType::WYG),
                             .Info = "Zamówiony ponad potrzebę",
                             .AgentId = buyer,
                             .Lines = ReturnsOf(delivery, "REGAL", 1)}));
    }

    // The painter's bill for the profiles of this week's shelves is charged to their order.
    void ChargeCoating(TId order) const
    {
        const TId services = FindStockByType(TStockType::UOB);
        OrThrow(RegisterPZ({.DocType = TDocType::ZU,
                            .StockId = services,
                            .AgentId = m_coater,
                            .Lines = Everything(TIndexKind::ExternalService, 10)}));
        OrThrow(RegisterRW(
            {.DocType = TDocType::RU, .StockId = services, .CommisionId = order, .Lines = {Line("MALOWANIE", 10)}}));
    }

    // A shop in Germany takes a table and a bench left over from earlier orders, in euro.
    void SellAbroad() const
    {
        const TId finished = FindStockByType(TStockType::WYG);
        const TId delivery = OrThrow(RegisterWZ({.DocType = TDocType::WZ,
                                                 .StockId = finished,
                                                 .AgentId = m_abroad,
                                                 .Lines = {Line("STOL-DAB", 1), Line("LAWKA", 1)}}))
                                 .Id;
        const InvoiceValut euro{.Rate = EuroRate, .Code = "EUR", .ValutId = m_euro};
        NewInvoice invoice = InvoiceDraft(TInvoiceType::FE, m_abroad, {delivery}, EuroRate);
        invoice.Valut = euro;
        invoice.Texts = {{InvoiceTexts::CountryOfOrigin, "Polska"},
                         {InvoiceTexts::Transport, "samochód ciężarowy"},
                         {InvoiceTexts::NetWeight, "96 kg"},
                         {InvoiceTexts::GrossWeight, "110 kg"},
                         {InvoiceTexts::Packages, "2"}};
        OrThrow(RegisterInvoice(invoice));
    }

    // The restaurant pays in advance for its chairs; the school asks for a pro forma for ten desks.
    void TakeAdvances()
    {
        const Vat vat = *GetDefaultVat();
        const auto textLine = [&](const QString& text, int count, TMoney price) {
            const InvoiceTerms terms{
                .Price = price, .VatId = vat.Id, .VatPercent = vat.Percent, .VatCode = vat.Code, .AltName = text};
            const TQuantity quantity = count * QuantityScale;
            return TInvoiceData{
                .Item = {.Id = 0, .Name = text},
                .ToBe = {.Terms = terms,
                         .Count = quantity,
                         .Gross = ComputeLineAmounts(terms, quantity, PricingOf(TInvoiceType::FZ)).Gross}};
        };
        NewInvoice advance = InvoiceDraft(TInvoiceType::FZ, m_customers[2], {});
        advance.Lines = {textLine("Zaliczka na krzesła bukowe", 1, 2'000 * MoneyScale)};
        advance.Texts = {{0, advance.Lines.front().Item.Name}};
        m_advance = OrThrow(RegisterInvoice(advance)).Id;

        NewInvoice proForma = InvoiceDraft(TInvoiceType::FP, m_customers[3], {});
        proForma.Lines = {textLine("Biurko bukowe 140x70", 10, 940 * MoneyScale)};
        proForma.Texts = {{0, proForma.Lines.front().Item.Name}};
        OrThrow(RegisterInvoice(proForma));
    }

    // The restaurant wants eight chairs instead of ten, and the advance is lowered by two hundred a chair.
    void LowerAdvance() const
    {
        TInvoiceList lines = LoadInvoiceContent(m_advance, CurrentInvoiceState);
        InvoiceSide& side = lines.front().ToBe;
        side.Terms.Price = 1'600 * MoneyScale;
        side.Gross = ComputeLineAmounts(side.Terms, side.Count, PricingOf(TInvoiceType::FZ)).Gross;
        const TDay today = GetSystemDate();
        OrThrow(RegisterInvoiceCorrection({.CorrectedId = m_advance,
                                           .RegDate = today,
                                           .DocDate = today,
                                           .VatDate = today,
                                           .Info = "Zamówienie zmniejszone do 8 krzeseł",
                                           .Lines = lines}));
    }

    // A passer-by buys a lamp and wax, and pays in cash. A tin of the wax, bought by mistake, is brought back and
    // the money for it paid out.
    void SellOverTheCounter() const
    {
        const TId delivery = OrThrow(RegisterWZ({.DocType = TDocType::WZ,
                                                 .StockId = FindStockByType(TStockType::HAN),
                                                 .AgentId = m_passerBy,
                                                 .Lines = {Line("LAMPKA", 1), Line("WOSK", 2)}}))
                                 .Id;
        NewInvoice receipt = InvoiceDraft(TInvoiceType::PA, m_passerBy, {delivery});
        receipt.Header.PayStyle = TPaymentForm::Cash;
        receipt.Header.PayDate = receipt.Header.RegDate;
        const InvoiceHeader registered = OrThrow(RegisterInvoice(receipt));
        TMoney paid = 0;
        for (const TInvoiceData& line : receipt.Lines)
            paid += line.ToBe.Gross;
        Payment receiptPayment = CashBoxPayment(TPaymentKind::CashIn, registered.RegDate, paid);
        receiptPayment.Info = "z paragonu " + registered.NumberText();
        receiptPayment.Fis = true;
        receiptPayment.Lines = {NewSettlement(TSettledInvoice::Sales, registered.Id, paid)};
        OrThrow(InsertPayment(receiptPayment));

        TakeBack(delivery, Item("WOSK"), "Kupiony omyłkowo");
        const InvoiceHeader correction = CorrectAfterReturn(registered.Id, TInvoiceType::PA, "Zwrot wosku");
        TMoney refund = 0;
        for (const TInvoiceData& line : LoadInvoiceContent(registered.Id, correction.Id))
            refund += line.Was.Gross - line.ToBe.Gross;
        Payment refundPayment = CashBoxPayment(TPaymentKind::CashOut, correction.RegDate, refund);
        refundPayment.Info = "zwrot do korekty " + correction.NumberText();
        OrThrow(InsertPayment(refundPayment));
    }

    // A payment of the passer-by at the cash box, on the day given.
    Payment CashBoxPayment(TPaymentKind kind, TDay day, TMoney value) const
    {
        return {.Kind = kind,
                .SrcDate = day,
                .PayDate = day,
                .CodeId = m_cashBox,
                .AgentId = m_passerBy,
                .ValutId = GetBaseValutId(),
                .Value = value};
    }

    // Every item of the kind that the warehouse holds is compared; what has no entry is as in the book.
    void AcceptAll(TId stockId, TIndexKind kind) const
    {
        for (const auto& [code, item] : m_items) {
            if (item.Kind == kind)
                OrThrow(AcceptRemanentItem(stockId, item.Id));
        }
    }

    void AddFirm()
    {
        using enum TStaticKey;
        const QString name = "Stolarnia Pod Dębem Sp. z o.o.";
        OrThrow(SetStaticValues({{HeaderName, name},
                                 {SellerName, name},
                                 {HeaderInfo, "Meble z litego drewna i stali"},
                                 {City, "62-020 Swarzędz"},
                                 {Street, "ul. Rzemieślnicza 8"},
                                 {InvoicePlace, "Swarzędz"},
                                 {TaxNumber, "7770000011"}}));
        m_account = OrThrow(
            InsertFirmAccount({.Code = "PLN", .Account = "00000000001234567890123456", .Name = "Bank Rzemiosła"}));
        m_cashBox = OrThrow(InsertPaymentCode({.Code = "KASA", .Info = "Kasa główna", .ValutId = GetBaseValutId()}, {},
                                              AdministratorId));
        m_euro = OrThrow(InsertValut({.Code = "EUR", .Name = "Euro"}));
        OrThrow(InsertUnit({.Code = "m2", .Name = "Metry kwadratowe"}));
        m_orderSymbol = OrThrow(InsertCommCode({.Code = "ZP", .Name = "Produkcja", .CommType = TCommType::Product}));
        m_salesSymbol = OrThrow(InsertInvoiceCode({.Code = SalesSymbol, .Name = "Sprzedaż mebli"}, AdministratorId));
        m_salesperson = OrThrow(InsertEmployer(
            {.Code = "LIS", .FirstName = "Lis", .Name = "Marta", .PIN = EmployerPinFor(TEmployerKind::Sales, {})}));
        m_suppliers = AddContractors(SampleSuppliers, true);
        m_customers = AddContractors(SampleCustomers, false);
        m_coater = AddContractors({SampleCoater}, true).front();
        m_abroad = OrThrow(InsertAgent({.Receiver = true,
                                        .Domestic = false,
                                        .Code = "HOLZHAUS",
                                        .Name = "Holzhaus Brandt GmbH",
                                        .NIP = "DE123456789",
                                        .Adress = "Invalidenstraße 44\r10115 Berlin\rNiemcy",
                                        .Days = PaymentDays,
                                        .VatId = VatNamed("0%"),
                                        .ValutId = m_euro}));
        // A retail contractor, whom the receipts and the retail filters of the lists find.
        m_passerBy = OrThrow(InsertAgent({.Receiver = true,
                                          .Retail = true,
                                          .Code = "DETAL",
                                          .Name = "Klient detaliczny",
                                          .Adress = "62-020\rSwarzędz\r",
                                          .ValutId = GetBaseValutId()}));
        for (const auto& [surname, firstName] :
             {std::pair{"Kowal", "Jan"}, {"Nowak", "Ewa"}, {"Sikora", "Piotr"}, {"Mazur", "Adam"}}) {
            m_workers.push_back(
                OrThrow(InsertEmployer({.Code = QString(surname).toUpper(),
                                        .FirstName = surname,
                                        .Name = firstName,
                                        .PIN = EmployerPinFor(TEmployerKind::Production, SampleWorkerPin),
                                        .StakeL = 38 * MoneyScale})));
        }
    }

    void AddItems(const SampleGroup& group)
    {
        const TId groupId = EnsureGroup(group);
        for (const SampleItem& item : group.Items) {
            ItemCard card{.GroupId = groupId,
                          .Kind = group.Kind,
                          .Code = item.Code,
                          .Name = item.Name,
                          .UnitId = UnitNamed(item.Unit),
                          .Price = item.Cost * Hundredth};
            card.ListPrices.fill(item.Price * Hundredth);
            card.Id = OrThrow(SaveItemCard(card));
            m_items[item.Code] = card;
        }
    }

    // Bought at cost, pieces in tens from fifty up, the rest in whole units; a second supplier charges a tenth more.
    void AgreeSupplierTerms(const SampleAssortment& assortment)
    {
        const TId supplier = m_suppliers.at(assortment.Supplier);
        for (const SampleGroup& group : SampleGroups) {
            if (std::ranges::find(assortment.Groups, QString(group.Codes)) == assortment.Groups.end())
                continue;
            for (const SampleItem& sample : group.Items) {
                const ItemCard& item = m_items.at(sample.Code);
                const bool second = CountItemSuppliers(item.Id) > 0;
                const bool pieces = QString(sample.Unit) == "szt";
                OrThrow(SaveExPrice({.AgentId = supplier,
                                     .VocabularyId = item.Id,
                                     .UnitId = item.UnitId,
                                     .Price = MulDiv(item.Price, second ? 11 : 10, 10),
                                     .MinValue = (pieces ? 50 : 1) * QuantityScale,
                                     .DivValue = (pieces ? 10 : 1) * QuantityScale,
                                     .DelayDay = assortment.Days,
                                     .Sign = assortment.SignPrefix + QString(sample.Code),
                                     .IsMainSupplier = !second}));
            }
        }
    }

    void AddCard(const SampleCard& sample)
    {
        Limit card{.VocabularyId = m_items.at(sample.Product).Id, .Count = 1};
        TId operation = 0;
        int stage = 0;
        int position = 0;
        for (const auto& [code, count] : sample.Lines) {
            const ItemCard& item = m_items.at(code);
            const bool isOperation = item.Kind == TIndexKind::Operation;
            const TLimitItem line{.VocabularyId = item.Id,
                                  .ParentId = isOperation ? 0 : operation,
                                  .Count = count,
                                  .Weight = isOperation ? stage += 10 : ++position,
                                  .Pmr = isOperation ? TPmr::Employee : TPmr::Material};
            const AddedLimitLine added = OrThrow(AddLimitLine(card, line));
            card.Id = added.LimitId;
            if (isOperation)
                operation = added.ContentId;
        }
    }

    const ItemCard& CardOf(TId itemId) const
    {
        return std::ranges::find(m_items, itemId, [](const auto& item) { return item.second.Id; })->second;
    }

    TFlowList Everything(TIndexKind kind, int pieces) const
    {
        TFlowList lines;
        for (const auto& [code, item] : m_items) {
            if (item.Kind == kind)
                lines.push_back({.VocabularyId = item.Id, .Count = pieces * QuantityScale, .Price = item.Price});
        }
        return lines;
    }

    static TFlowList MaterialsOf(TId order)
    {
        TFlowList lines;
        for (const CommisionRequestRow& row : LoadCommisionRequests(order)) {
            const TLimitItem& line = row.Content.Line;
            if (line.Pmr == TPmr::Material) {
                lines.push_back({.VocabularyId = line.VocabularyId,
                                 .Count = line.Count,
                                 .RequestId = line.Id,
                                 .RequirementItemId = line.VocabularyId,
                                 .ConvertedCount = line.Count});
            }
        }
        return lines;
    }

    // A quarter more, in whole units, at prices that creep up.
    TFlowList WithSpare(const TFlowList& materials, int week) const
    {
        TFlowList lines;
        for (const TFlowItem& line : materials) {
            lines.push_back({.VocabularyId = line.VocabularyId,
                             .Count = (line.Count * 5 / 4 / QuantityScale + 1) * QuantityScale,
                             .Price = RoundToHundredths(MulDiv(CardOf(line.VocabularyId).Price, 200 + week, 200))});
        }
        return lines;
    }

    // Each week's products are one batch, by which a sale is traced back to the week's materials.
    static TId ProductBatch(TId product, int week)
    {
        return OrThrow(InsertPart({.VocabularyId = product,
                                   .Code = QString("PARTIA-%1").arg(week + 1, 2, 10, QChar('0')),
                                   .PartName = QString("T%1/2026").arg(week + 1)}));
    }

    TId Buy(TStockType stock, const TFlowList& lines, int week = 0) const
    {
        return OrThrow(RegisterPZ({.DocType = TDocType::PZ,
                                   .StockId = FindStockByType(stock),
                                   .AgentId = m_suppliers[week % m_suppliers.size()],
                                   .Lines = lines}))
            .Id;
    }

    static TId Deliver(TId buyer, TId stockId, const TFlowItem& line)
    {
        return OrThrow(RegisterWZ({.DocType = TDocType::WZ, .StockId = stockId, .AgentId = buyer, .Lines = {line}})).Id;
    }

    TId Invoice(TId buyer, const TDatabaseIdArray& issues) const
    {
        return OrThrow(RegisterInvoice(InvoiceDraft(TInvoiceType::FV, buyer, issues))).Id;
    }

    // Of the documents' goods at list prices, in the base currency.
    NewInvoice InvoiceDraft(TInvoiceType type, TId buyer, const TDatabaseIdArray& issues, TRate rate = RateScale) const
    {
        const TDay today = GetSystemDate();
        SourceLines sources = LoadOrderFlowList({.DocumentIds = issues, .Rate = rate, .BuyerId = buyer});
        for (auto& line : sources)
            line.Terms.Price = CardOf(line.Item.Id).ListPrices.front();
        return {.Header = {.Type = type,
                           .InvoiceCodeId = m_salesSymbol,
                           .Code = SalesSymbol,
                           .RegDate = today,
                           .DocDate = today,
                           .VatDate = today,
                           .PayDate = today + PaymentDays,
                           .PayStyle = TPaymentForm::Transfer,
                           .BuyerId = buyer,
                           .ReceiverId = buyer,
                           .AccountId = m_account,
                           .EmployerId = m_salesperson},
                .Lines = BuildInvoiceLines({}, sources, PricingOf(type)),
                .DocumentIds = issues,
                .Sources = sources};
    }

    std::map<QString, ItemCard> m_items;
    TDatabaseIdArray m_suppliers;
    TDatabaseIdArray m_customers;
    TDatabaseIdArray m_workers;
    TId m_coater = 0;
    TId m_abroad = 0;
    TId m_passerBy = 0;
    TId m_euro = 0;
    TId m_cashBox = 0;
    TId m_goodsReceipt = 0;
    TId m_toolIssue = 0;
    TId m_coating = 0;
    TId m_advance = 0;
    TId m_account = 0;
    TId m_salesSymbol = 0;
    TId m_salesperson = 0;
    TId m_orderSymbol = 0;
};

// The bookkeeper's chart: the settlements with contractors, the warehouses, the purchases and the production orders.
void AddChartOfAccounts()
{
    const auto add = [](TId parent, const QString& code, const QString& name, TAccountKind kind = TAccountKind::Group,
                        TAccountOption option = TAccountOption::Plain) {
        return OrThrow(
            InsertAccount({.Parent = parent, .Kind = int(kind), .NodeOption = option, .Code = code, .Name = name}));
    };
    add(add(0, "200", "Rozrachunki z odbiorcami i dostawcami"), "K", "Kontrahenci", TAccountKind::Contractor,
        TAccountOption::Settlement);
    const TId stock = add(0, "310", "Materiały i towary");
    const TId rawMaterials = add(stock, "1", "Magazyn surowców", TAccountKind::Warehouse);
    const TId goods = add(stock, "2", "Magazyn towarów", TAccountKind::Warehouse);
    // The accounting export posts the warehouses' documents on them.
    Execute("update stock set AccountId=%d where StockType=%d", rawMaterials, TStockType::SUR);
    Execute("update stock set AccountId=%d where StockType in (%s)", goods,
            TStockTypes{TStockType::HAN, TStockType::WYG});
    add(add(0, "401", "Zużycie materiałów i energii"), "1", "Zakupy", TAccountKind::Purchase, TAccountOption::Result);
    const TId orders = add(add(0, "500", "Koszty produkcji"), "ZP", "Zlecenia produkcyjne",
                           TAccountKind::ProductionOrder, TAccountOption::Result);
    Execute("update commcode set AccountId=%d", orders);
}

// Each role's user may do the whole of that role's work without asking anyone else to log in: the rights of the
// windows it works in, and the warehouses, sales symbols and payment sources that it works with.
void GiveEachRoleItsWork()
{
    struct Role {
        QString Login;
        TRights Rights;
        std::function<bool(const UserAreaRow&)> Works;
    };
    const auto stockOf = [](std::initializer_list<TStockType> types) {
        std::vector<TId> ids;
        for (const TStockType type : types)
            ids.push_back(FindStockByType(type));
        return ids;
    };
    const std::vector<TId> shopStocks = stockOf({TStockType::HAN, TStockType::WYG});
    const auto ofKind = [](TAreaKind kind) {
        return std::function<bool(const UserAreaRow&)>([kind](const UserAreaRow& area) { return area.Kind == kind; });
    };
    const std::vector<Role> roles{
        // He starts and finishes the stocktaking, which is a manager's.
        {.Login = "tomasz",
         .Rights = {TRight::Stocktaking, TRight::Manager, TRight::ContractorsView, TRight::StockCardsEdit},
         .Works = ofKind(TAreaKind::Warehouse)},
        // She keeps the cash box: takes the receipts' cash, pays back what a correction refunds, reports the day.
        {.Login = "marta",
         .Rights = {TRight::ContractorsView, TRight::DocumentsView, TRight::StockCardsView,
                    TRight::SettlementsRegistration},
         .Works =
             [&](const UserAreaRow& area) {
                 return area.Kind == TAreaKind::InvoiceCode || area.Kind == TAreaKind::PaymentSource ||
                        (area.Kind == TAreaKind::Warehouse && std::ranges::count(shopStocks, area.Id) > 0);
             }},
        {.Login = "piotr",
         .Rights = {TRight::ProductionOrdersEdit, TRight::ProductionCardEdit, TRight::StockCardsView,
                    TRight::Operations},
         .Works = ofKind(TAreaKind::Warehouse)},
        {.Login = "ewa",
         .Rights = {TRight::VatRegister, TRight::ContractorsView},
         .Works = ofKind(TAreaKind::PaymentSource)},
    };
    for (const Role& role : roles) {
        const TId id = SelectValue("select Id from user where Name='%s'", role.Login);
        User user = *GetUser(id);
        user.Rights = user.Rights | role.Rights;
        std::vector<UserArea> areas;
        for (const UserAreaRow& area : LoadUserAreas(id)) {
            if (area.Granted || role.Works(area))
                areas.push_back({area.Kind, area.Id});
        }
        OrThrow(UpdateUser(user, std::nullopt, areas));
    }
}

TId IdWhere(SqlFormat<QString> select, const QString& code)
{
    const TId id = SelectValue(select, code);
    if (id == 0)
        throw Error("no " + code);
    return id;
}

// The firm's own people, linked to the salesperson's employee record and login, and the contacts of its partners, one
// of them gone; and what the office furniture customer has agreed for a few items. Added last, so that no document of
// the sample takes these terms.
void AddPeopleAndTerms()
{
    const auto agent = [](const char* code) { return IdWhere("select Id from agent where Code='%s'", code); };
    const auto item = [](const char* code) { return IdWhere("select Id from vocabulary4 where Code='%s'", code); };

    const TId marta = OrThrow(InsertPerson({.FirstName = "Lis",
                                            .Name = "Marta",
                                            .EMail = "m.lis@stolarnia.pl",
                                            .Phone2 = "601 200 300",
                                            .Position = "Sprzedawca"}));
    Employer seller = *GetEmployer(IdWhere("select Id from employer where Code='%s'", "LIS"));
    seller.PersonId = marta;
    OrThrow(UpdateEmployer(seller));
    User user = *GetUser(IdWhere("select Id from user where Name='%s'", "marta"));
    user.PersonId = marta;
    std::vector<UserArea> areas;
    for (const UserAreaRow& area : LoadUserAreas(user.Id)) {
        if (area.Granted)
            areas.push_back({area.Kind, area.Id});
    }
    OrThrow(UpdateUser(user, std::nullopt, areas));
    OrThrow(InsertPerson({.FirstName = "Wrona", .Name = "Tomasz", .Phone1 = "61 817 00 12", .Position = "Magazynier"}));

    const TId biuromax = agent("BIUROMAX");
    OrThrow(InsertPerson({.AgentId = biuromax,
                          .FirstName = "Biel",
                          .Name = "Anna",
                          .EMail = "a.biel@biuromax.pl",
                          .Phone1 = "22 640 11 20",
                          .Phone2 = "602 111 222",
                          .Position = "Dział zakupów",
                          .Info = "Zamówienia do 14:00"}));
    OrThrow(InsertPerson({.AgentId = biuromax,
                          .FirstName = "Czarnecki",
                          .Name = "Jan",
                          .Position = "Kierownik zakupów",
                          .Info = "Odszedł z firmy",
                          .Enabled = false}));
    OrThrow(InsertPerson({.AgentId = agent("DREWNEX"),
                          .FirstName = "Drewniak",
                          .Name = "Karol",
                          .EMail = "k.drewniak@drewnex.pl",
                          .Phone2 = "605 400 500",
                          .Fax = "61 296 10 11",
                          .Position = "Handlowiec"}));
    OrThrow(InsertPerson({.AgentId = agent("HOLZHAUS"),
                          .FirstName = "Brandt",
                          .Name = "Klaus",
                          .EMail = "einkauf@holzhaus.de",
                          .Position = "Einkauf"}));

    OrThrow(SaveAgentIndexConditions({biuromax, item("BIURKO")},
                                     {.Sign = "BX-100", .Price = 1'450 * MoneyScale, .General = true}));
    OrThrow(SaveAgentIndexConditions({biuromax, item("KRZESLO")}, {.Sign = "BX-210", .Discount = 50}));
    OrThrow(SaveAgentIndexConditions({biuromax, item("LAMPKA")}, {.Discount = 100}));
}

} // namespace

void CreateSampleFirm()
{
    const TDay start = Today() - (Weeks - 1) * 7;
    CreateDatabase(SampleUser, SamplePassword);
    CurrentUserId = AdministratorId;
    SetSystemDate(start);
    OpenBooks();
    Workshop workshop;
    for (int week = 0; week < Weeks; ++week)
        workshop.WorkWeek(week, start + week * 7);
    workshop.CountStock();
    workshop.TakeOrders();
    workshop.OrderFromSuppliers();
    workshop.AllotIncomingTimber();
    workshop.AskForOffers();
    workshop.EnterPurchaseInvoices();
    workshop.PlanPurchases();
    EquipWorkshop();
    KeepBooks();
    CloseCashMonths();
    AddChartOfAccounts();
    SetPostingSchemes();
    RegisterAcquisitions();
    GiveEachRoleItsWork();
    AddPeopleAndTerms();
}
