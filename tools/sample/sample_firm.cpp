#include "sample_firm.h"

#include "sample_tables.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "core/session.h"
#include "data/admin/firm_settings.h"
#include "data/admin/state.h"
#include "data/admin/working_date.h"
#include "data/dictionaries/contractors.h"
#include "data/dictionaries/currencies.h"
#include "data/dictionaries/employees.h"
#include "data/dictionaries/firm_accounts.h"
#include "data/dictionaries/units.h"
#include "data/dictionaries/warehouses.h"
#include "data/documents/register.h"
#include "data/finance/payment_sources.h"
#include "data/items/catalogue.h"
#include "data/items/item_card.h"
#include "data/production/order_card.h"
#include "data/production/order_editing.h"
#include "data/production/order_symbols.h"
#include "data/sales/invoice_sources.h"
#include "data/sales/invoice_writes.h"
#include "data/sales/sales_symbols.h"
#include "data/schema/seed.h"
#include "data/technology/card_editing.h"

#include <algorithm>

namespace {

constexpr int Weeks = 13;
constexpr int PaymentDays = 14;
constexpr auto SalesSymbol = "M";
constexpr auto WorkerPin = "1234";
constexpr TMoney Hundredth = MoneyScale / 100;

TId UnitNamed(const QString& code)
{
    const std::vector<Unit> units = LoadUnitList();
    const auto found = std::ranges::find(units, code, &Unit::Code);
    if (found == units.end())
        throw Error("no unit " + code);
    return found->Id;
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
                                           .ValutId = GetBaseValutId()})));
    }
    return ids;
}

void GoTo(TDay day)
{
    OrThrow(MoveWorkingDate({GetSystemDate(), day, SamplePassword}));
}

class Workshop {
public:
    Workshop()
    {
        AddFirm();
        for (const SampleGroup& group : SampleGroups)
            AddItems(group);
        for (const SampleCard& card : SampleCards)
            AddCard(card);
        Buy(TStockType::HAN, Everything(TIndexKind::Goods, 60));
        Buy(TStockType::NAR, Everything(TIndexKind::Tool, 3));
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
        Buy(TStockType::SUR, WithSpare(materials, week), week);
        if (week == Weeks - 1)
            return;

        OrThrow(RegisterRW({.DocType = TDocType::RW,
                            .StockId = FindStockByType(TStockType::SUR),
                            .CommisionId = order,
                            .Lines = materials}));
        GoTo(firstDay + 2);
        const TId finished = FindStockByType(TStockType::WYG);
        OrThrow(RegisterPPW({.DocType = TDocType::PW,
                             .StockId = finished,
                             .CommisionId = order,
                             .Lines = {{.VocabularyId = product, .Count = count, .Price = CardOf(product).Price}}}));
        GoTo(firstDay + 3);
        const TFlowList goods = Everything(TIndexKind::Goods, 4);
        const TId buyer = m_customers[week % m_customers.size()];
        Invoice(buyer, {Deliver(buyer, finished, {.VocabularyId = product, .Count = count - QuantityScale}),
                        Deliver(buyer, FindStockByType(TStockType::HAN), goods[week % goods.size()])});
    }

private:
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
        OrThrow(InsertPaymentCode({.Code = "KASA", .Info = "Kasa główna", .ValutId = GetBaseValutId()}, {},
                                  AdministratorId));
        OrThrow(InsertUnit({.Code = "m2", .Name = "Metry kwadratowe"}));
        m_orderSymbol = OrThrow(InsertCommCode({.Code = "ZP", .Name = "Produkcja", .CommType = TCommType::Product}));
        m_salesSymbol = OrThrow(InsertInvoiceCode({.Code = SalesSymbol, .Name = "Sprzedaż mebli"}, AdministratorId));
        m_salesperson = OrThrow(InsertEmployer(
            {.Code = "LIS", .FirstName = "Lis", .Name = "Marta", .PIN = EmployerPinFor(TEmployerKind::Sales, {})}));
        m_suppliers = AddContractors(SampleSuppliers, true);
        m_customers = AddContractors(SampleCustomers, false);
        for (const auto& [surname, firstName] :
             {std::pair{"Kowal", "Jan"}, {"Nowak", "Ewa"}, {"Sikora", "Piotr"}, {"Mazur", "Adam"}}) {
            OrThrow(InsertEmployer({.Code = QString(surname).toUpper(),
                                    .FirstName = surname,
                                    .Name = firstName,
                                    .PIN = EmployerPinFor(TEmployerKind::Production, WorkerPin),
                                    .StakeL = 38 * MoneyScale}));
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

    void Buy(TStockType stock, const TFlowList& lines, int week = 0) const
    {
        OrThrow(RegisterPZ({.DocType = TDocType::PZ,
                            .StockId = FindStockByType(stock),
                            .AgentId = m_suppliers[week % m_suppliers.size()],
                            .Lines = lines}));
    }

    static TId Deliver(TId buyer, TId stockId, const TFlowItem& line)
    {
        return OrThrow(RegisterWZ({.DocType = TDocType::WZ, .StockId = stockId, .AgentId = buyer, .Lines = {line}})).Id;
    }

    void Invoice(TId buyer, const TDatabaseIdArray& issues) const
    {
        const TDay today = GetSystemDate();
        SourceLines sources = LoadOrderFlowList({.DocumentIds = issues, .BuyerId = buyer});
        for (auto& line : sources)
            line.Terms.Price = CardOf(line.Item.Id).ListPrices.front();
        OrThrow(RegisterInvoice({.Header = {.Type = TInvoiceType::FV,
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
                                 .Lines = BuildInvoiceLines({}, sources, PricingOf(TInvoiceType::FV)),
                                 .DocumentIds = issues,
                                 .Sources = sources}));
    }

    std::map<QString, ItemCard> m_items;
    TDatabaseIdArray m_suppliers;
    TDatabaseIdArray m_customers;
    TId m_account = 0;
    TId m_salesSymbol = 0;
    TId m_salesperson = 0;
    TId m_orderSymbol = 0;
};

} // namespace

void CreateSampleFirm()
{
    const TDay start = Today() - (Weeks - 1) * 7;
    CreateDatabase(SampleUser, SamplePassword);
    CurrentUserId = AdministratorId;
    SetSystemDate(start);
    Workshop workshop;
    for (int week = 0; week < Weeks; ++week)
        workshop.WorkWeek(week, start + week * 7);
}
