// Every public writer of the data layer, failed at each of its statements in turn: it must report the failure and
// change nothing, and succeed when nothing fails. Writers is the list; EveryWriter.IsListed finds the writers in the
// sources and fails on one that the list lacks, and docs/all-or-nothing.md must say the same as the list.
//
// A row states the writer's name, how to call it, and what it needs first. A writer that needs a whole story of
// documents, or that is all-or-nothing in another sense, names the test that fails it instead.
#include "writer_scan.h"

#include "core/dates.h"
#include "core/session.h"
#include "data/admin/firm_settings.h"
#include "data/admin/messages.h"
#include "data/admin/number_series.h"
#include "data/admin/state.h"
#include "data/admin/users.h"
#include "data/admin/valuation.h"
#include "data/admin/working_date.h"
#include "data/costing/algorithm_items.h"
#include "data/costing/algorithms.h"
#include "data/costing/price_recalculation.h"
#include "data/dictionaries/contractors.h"
#include "data/dictionaries/currencies.h"
#include "data/dictionaries/employees.h"
#include "data/dictionaries/firm_accounts.h"
#include "data/dictionaries/persons.h"
#include "data/dictionaries/price_lists.h"
#include "data/dictionaries/properties.h"
#include "data/dictionaries/reason_codes.h"
#include "data/dictionaries/units.h"
#include "data/dictionaries/vat_rates.h"
#include "data/dictionaries/warehouses.h"
#include "data/documents/document_header.h"
#include "data/documents/document_rows.h"
#include "data/finance/account_plan.h"
#include "data/finance/account_schemes.h"
#include "data/finance/book_entries.h"
#include "data/finance/book_events.h"
#include "data/finance/intrastat_codes.h"
#include "data/finance/payment_sources.h"
#include "data/finance/purchase_invoices.h"
#include "data/finance/ue_invoices.h"
#include "data/items/batches.h"
#include "data/items/catalogue.h"
#include "data/items/stock_cards.h"
#include "data/items/trade_conditions.h"
#include "data/orders/customer_order_lines.h"
#include "data/orders/customer_orders.h"
#include "data/orders/offer_lines.h"
#include "data/orders/offer_requests.h"
#include "data/orders/offers.h"
#include "data/orders/order_generator.h"
#include "data/orders/reservation_list.h"
#include "data/orders/supplier_order_lines.h"
#include "data/orders/supplier_orders.h"
#include "data/production/fast_production.h"
#include "data/production/operation_times.h"
#include "data/production/order_card.h"
#include "data/production/order_editing.h"
#include "data/production/order_symbols.h"
#include "data/production/quality_checks.h"
#include "data/production/requirements.h"
#include "data/sales/fiscal_printers.h"
#include "data/sales/sales_symbols.h"
#include "data/schema/structure.h"
#include "data/schema/upgrade.h"
#include "data/stocktaking/stocktaking.h"
#include "data/technology/card_editing.h"
#include "data/technology/cards.h"
#include "data/technology/couplings.h"
#include "data/technology/machines.h"
#include "data/technology/operation_assignments.h"
#include "data/technology/replacements.h"
#include "support/database.h"
#include "support/items.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "support/orders.h"
#include "support/production.h"

#include <QFile>
#include <QRegularExpression>

#include <set>

namespace {

struct WriterCase {
    const char* Name;
    // Given what Prepare made, returns whether the writer succeeded, or raises.
    std::function<bool(TId prepared)> Write = {};
    std::function<TId()> Prepare = [] { return TId{0}; };
    // Instead of Write: the test that fails the writer at every statement, or NotYet.
    const char* TestedIn = nullptr;
};

constexpr char NotYet[] = "";
constexpr char ThisFile[] = "tests/data/every_writer_test.cpp";

// What the ledger's own tests fail at every statement, kind by kind.
constexpr char LedgerFailures[] = "tests/data/ledger/failures_test.cpp";
constexpr char WholeDatabase[] = "tests/data/backup_test.cpp";

WriterCase Elsewhere(const char* name, const char* test)
{
    return {.Name = name, .TestedIn = test};
}

template <class T>
bool Ok(const Result<T>& result)
{
    return result.has_value();
}

// Runs a writer that raises on failure.
bool Done(const std::function<void()>& write)
{
    write();
    return true;
}

// A writer that relies on its caller's lock, run as its callers run it.
bool Locked(const std::function<void()>& write)
{
    return Ok(LockedWrite("", [&]() -> Result<> {
        write();
        return {};
    }));
}

// Insert, Update and Delete of one dictionary; Update and Delete work on a record that Insert made.
template <class Record>
std::vector<WriterCase> RecordWriters(const char* insertName, Result<TId> (*insert)(const Record&),
                                      const char* updateName, Result<> (*update)(const Record&), const char* deleteName,
                                      Result<> (*remove)(TId), Record record)
{
    const auto prepare = [=] { return OrThrow(insert(record)); };
    return {
        {insertName, [=](TId) { return Ok(insert(record)); }},
        {updateName,
         [=](TId id) {
             Record changed = record;
             changed.Id = id;
             return Ok(update(changed));
         },
         prepare},
        {deleteName, [=](TId id) { return Ok(remove(id)); }, prepare},
    };
}

// With a purchase event, so that the invoice's ledger entry is written too.
TId PurchaseCode()
{
    Execute("insert into bookevent set Code='ZAK', Kind=1, Info='Zakup'");
    return OrThrow(InsertExInvoiceCode({.Code = "ZK"}));
}

InvoiceEx PurchaseInvoice(TId codeId)
{
    const TDay day = ToDay(2026, 3, 5);
    return {.AgentId = TestSupplier(),
            .Code = "F/17/26",
            .RegDate = day,
            .VatDate = day,
            .IncDate = day,
            .PayDate = day,
            .ValutId = GetBaseValutId(),
            .Brutto = 123'000,
            .Info = "Stal",
            .Lines = {
                {.ToBe = {
                     .CodeId = codeId, .Netto = 100'000, .PayVat = 23'000, .BackVat = 23'000, .VatId = VatId("23%")}}}};
}

TId UeInvoiceOfOneLine()
{
    return OrThrow(InsertUeInvoice(
        {.AgentId = TestSupplier(),
         .Code = "F/1/2026",
         .RegDate = ToDay(2026, 3, 10),
         .GetDate = ToDay(2026, 3, 10),
         .VatDate = ToDay(2026, 3, 10),
         .PayDate = ToDay(2026, 4, 9),
         .ValutId = GetBaseValutId(),
         .Recount = RateScale,
         .Lines = {{.ToBe = {.VocabularyId = AddItem(), .Count = 1'000, .Price = 10'000, .VatId = VatId("23%")}}}}));
}

ReasonCode Reason()
{
    return {.Code = "R1", .Name = "Powód"};
}

std::vector<WriterCase> DictionaryWriters()
{
    std::vector<WriterCase> rows;
    const auto add = [&](std::vector<WriterCase> more) { rows.insert(rows.end(), more.begin(), more.end()); };
    add(RecordWriters<ExInvoiceCode>("InsertExInvoiceCode", InsertExInvoiceCode, "UpdateExInvoiceCode",
                                     UpdateExInvoiceCode, "DeleteExInvoiceCode", DeleteExInvoiceCode,
                                     {.Code = "ZK", .Info = "Zakupy"}));
    add(RecordWriters<IntrastatCode>("InsertIntrastatCode", InsertIntrastatCode, "UpdateIntrastatCode",
                                     UpdateIntrastatCode, "DeleteIntrastatCode", DeleteIntrastatCode,
                                     {.Kind = TIntrastatKind::DeliveryTerms, .Code = "EXW", .Info = "Z zakładu"}));
    add(RecordWriters<Unit>("InsertUnit", InsertUnit, "UpdateUnit", UpdateUnit, "DeleteUnit", DeleteUnit,
                            {.Code = "kpl", .Name = "Komplet"}));
    add(RecordWriters<Vat>("InsertVat", InsertVat, "UpdateVat", UpdateVat, "DeleteVat", DeleteVat,
                           {.Code = "7%", .Percent = 700}));
    add(RecordWriters<Valut>("InsertValut", InsertValut, "UpdateValut", UpdateValut, "DeleteValut", DeleteValut,
                             {.Code = "CHF", .Name = "Frank szwajcarski"}));
    add(RecordWriters<Person>("InsertPerson", InsertPerson, "UpdatePerson", UpdatePerson, "DeletePerson", DeletePerson,
                              {.FirstName = "Nowak", .Name = "Anna"}));
    add(RecordWriters<Employer>(
        "InsertEmployer", InsertEmployer, "UpdateEmployer", UpdateEmployer, "DeleteEmployer", DeleteEmployer,
        {.Code = "P1", .FirstName = "Nowak", .Name = "Jan", .PIN = EmployerPinFor(TEmployerKind::Production, "1234")}));
    add(RecordWriters<ReasonCode>("InsertDefect", InsertDefect, "UpdateDefect", UpdateDefect, "DeleteDefect",
                                  DeleteDefect, Reason()));
    add(RecordWriters<ReasonCode>("InsertWaste", InsertWaste, "UpdateWaste", UpdateWaste, "DeleteWaste", DeleteWaste,
                                  Reason()));
    add(RecordWriters<ReasonCode>("InsertOprRepeat", InsertOprRepeat, "UpdateOprRepeat", UpdateOprRepeat,
                                  "DeleteOprRepeat", DeleteOprRepeat, Reason()));
    add(RecordWriters<ReasonCode>("InsertBreakCode", InsertBreakCode, "UpdateBreakCode", UpdateBreakCode,
                                  "DeleteBreakCode", DeleteBreakCode, Reason()));
    add(RecordWriters<RecalcConst>("InsertRecalcConst", InsertRecalcConst, "UpdateRecalcConst", UpdateRecalcConst,
                                   "DeleteRecalcConst", DeleteRecalcConst, {.Code = "N1", .Value = 150}));
    add(RecordWriters<Algoritm>("InsertAlgoritm", InsertAlgoritm, "UpdateAlgoritm", UpdateAlgoritm, "DeleteAlgoritm",
                                DeleteAlgoritm, {.Code = "A1", .FormulaE = "!SUR"}));
    add(RecordWriters<CommCode>("InsertCommCode", InsertCommCode, "UpdateCommCode", UpdateCommCode, "DeleteCommCode",
                                DeleteCommCode, {.Code = "ZX", .Name = "Zlecenia", .CommType = TCommType::Product}));
    add(RecordWriters<Machine>("InsertEngine", InsertEngine, "UpdateEngine", UpdateEngine, "DeleteEngine", DeleteEngine,
                               {.Code = "M1", .Name = "Tokarka"}));
    // A machine that performs one operation, the default one of another.
    const auto newMachine = [] {
        const TId machine = OrThrow(InsertEngine({.Code = "M1"}));
        OrThrow(AssignOperations({TResourceKind::Engine, machine}, {}));
        return machine;
    };
    const auto firstOperation = [] { return TDatabaseIdArray{SelectValue("select min(Id) from vocabulary4")}; };
    const auto newAlgorithm = [] {
        AddItem({.Kind = TIndexKind::Product});
        return OrThrow(InsertAlgoritm({.Code = "A1"}));
    };
    add({
        {"AssignOperations",
         [](TId machine) {
             return Ok(AssignOperations({TResourceKind::Engine, machine}, {}));
         },
         [] {
             AddItem({.Kind = TIndexKind::Operation});
             return OrThrow(InsertEngine({.Code = "M1"}));
         }},
        {"RemoveOperations",
         [=](TId machine) {
             return Ok(RemoveOperations({TResourceKind::Engine, machine}, firstOperation()));
         },
         [=] {
             AddItem({.Kind = TIndexKind::Operation});
             return newMachine();
         }},
        {"MakeDefaultEngine", [=](TId machine) { return Ok(MakeDefaultEngine(machine, firstOperation())); },
         [=] {
             AddItem({.Kind = TIndexKind::Operation});
             return newMachine();
         }},
        {"ReleaseDefaultEngine", [=](TId machine) { return Ok(ReleaseDefaultEngine(machine, firstOperation())); },
         [=] {
             AddItem({.Kind = TIndexKind::Operation});
             const TId machine = newMachine();
             OrThrow(MakeDefaultEngine(machine, firstOperation()));
             return machine;
         }},
        {"AssignAlgoritmItems", [](TId algorithm) { return Ok(AssignAlgoritmItems(algorithm, {})); }, newAlgorithm},
        {"RemoveAlgoritmItems", [=](TId) { return Ok(RemoveAlgoritmItems(firstOperation())); },
         [=] {
             const TId algorithm = newAlgorithm();
             OrThrow(AssignAlgoritmItems(algorithm, {}));
             return algorithm;
         }},
    });
    add(RecordWriters<Account>("InsertAccount", InsertAccount, "UpdateAccount", UpdateAccount, "DeleteAccount",
                               DeleteAccount, {.Code = "100", .Name = "Kasa"}));
    add(RecordWriters<AccountScheme>("InsertAccountScheme", InsertAccountScheme, "UpdateAccountScheme",
                                     UpdateAccountScheme, "DeleteAccountScheme", DeleteAccountScheme,
                                     {.Kind = TSchemeKind::PZ, .What = TValueKind::Value, .Account1Id = -2}));
    add(RecordWriters<FirmAccount>("InsertFirmAccount", InsertFirmAccount, "UpdateFirmAccount", UpdateFirmAccount,
                                   "DeleteFirmAccount", DeleteFirmAccount,
                                   {.Code = "B1", .Account = "12 1234 5678", .Name = "Bank"}));
    add(RecordWriters<TFisPrnRec>("InsertFisPrn", InsertFisPrn, "UpdateFisPrn", UpdateFisPrn, "DeleteFisPrn",
                                  DeleteFisPrn, {.Code = "D1"}));
    add(RecordWriters<TagCard>("InsertTagCard", InsertTagCard, "UpdateTagCard", UpdateTagCard, "DeleteTagCard",
                               DeleteTagCard, {.Code = "Kolor", .UsableMask = {TTagKind::Agent}}));
    add(RecordWriters<Agent>(
        "InsertAgent", [](const Agent& agent) { return InsertAgent(agent); }, "UpdateAgent",
        [](const Agent& agent) { return UpdateAgent(agent, {}); }, "DeleteAgent", DeleteAgent,
        {.Supplier = true, .Code = "K1", .Name = "Kontrahent"}));

    const auto stock = [] { return Stock{.Code = "MAG2", .Name = "Drugi", .StockType = TStockType::SUR}; };
    const auto newStock = [=] { return OrThrow(InsertStock(stock(), CurrentUserId)); };
    const auto symbol = [] { return InvoiceCode{.Code = "S1", .Name = "Sprzedaż"}; };
    const auto newSymbol = [=] { return OrThrow(InsertInvoiceCode(symbol(), CurrentUserId)); };
    const auto source = [] { return PaymentCode{.Code = "K1", .Info = "Kasa", .ValutId = GetBaseValutId()}; };
    const auto newSource = [=] { return OrThrow(InsertPaymentCode(source(), {}, CurrentUserId)); };
    const auto list = [] { return PriceList{.Name = "Specjalny", .ValutId = GetBaseValutId()}; };
    const auto newList = [=] { return OrThrow(InsertPriceList(list())); };
    const auto name = [](TId cardId) { return TagName{.TagCardsId = cardId, .Code = "Czerwony"}; };
    const auto newCard = [] { return InsertTagCardRow({.Code = "Kolor", .UsableMask = {TTagKind::Agent}}); };
    const auto newName = [=] { return OrThrow(InsertTagName(name(newCard()))); };
    const auto batch = [](TId itemId) { return Batch{.VocabularyId = itemId, .Code = "P1", .PartName = "2026/1"}; };
    const auto newBatch = [=] { return OrThrow(InsertPart(batch(AddItem()))); };
    add({
        {"InsertStock", [=](TId) { return Ok(InsertStock(stock(), CurrentUserId)); }},
        {"UpdateStock",
         [=](TId id) {
             Stock changed = stock();
             changed.Id = id;
             return Ok(UpdateStock(changed));
         },
         newStock},
        {"DeleteStock", [](TId id) { return Ok(DeleteStock(id)); }, newStock},
        {"InsertStockRow", [=](TId) { return Locked([&] { InsertStockRow(stock()); }); }},
        {"InsertInvoiceCode", [=](TId) { return Ok(InsertInvoiceCode(symbol(), CurrentUserId)); }},
        {"UpdateInvoiceCode",
         [=](TId id) {
             InvoiceCode changed = symbol();
             changed.Id = id;
             return Ok(UpdateInvoiceCode(changed));
         },
         newSymbol},
        {"DeleteInvoiceCode", [](TId id) { return Ok(DeleteInvoiceCode(id)); }, newSymbol},
        {"InsertPaymentCode", [=](TId) { return Ok(InsertPaymentCode(source(), {}, CurrentUserId)); }},
        {"UpdatePaymentCode",
         [=](TId id) {
             PaymentCode changed = source();
             changed.Id = id;
             return Ok(UpdatePaymentCode(changed));
         },
         newSource},
        {"DeletePaymentCode", [](TId id) { return Ok(DeletePaymentCode(id)); }, newSource},
        {"InsertPriceList",
         [=](TId) {
             return Ok(InsertPriceList(list(), {RetailPriceList, 1'100'000}));
         }},
        {"UpdatePriceList",
         [=](TId id) {
             PriceList changed = list();
             changed.Id = id;
             return Ok(UpdatePriceList(changed, {WholesalePriceList, RateScale}));
         },
         newList},
        {"DeletePriceList", [](TId id) { return Ok(DeletePriceList(id)); }, newList},
        {"InsertTagCardRow", [](TId) { return Locked([] { InsertTagCardRow({.Code = "Kolor"}); }); }},
        {"InsertTagName", [=](TId cardId) { return Ok(InsertTagName(name(cardId))); }, newCard},
        {"UpdateTagName",
         [=](TId id) {
             TagName changed = name(SelectValue("select TagCardsId from tagnames where Id=%d", id));
             changed.Id = id;
             changed.Info = "jasny";
             return Ok(UpdateTagName(changed));
         },
         newName},
        {"DeleteTagName", [](TId id) { return Ok(DeleteTagName(id)); }, newName},
        {"InsertPart", [=](TId itemId) { return Ok(InsertPart(batch(itemId))); }, [] { return AddItem(); }},
        {"UpdatePart",
         [=](TId id) {
             Batch changed = batch(SelectValue("select VocabularyId from part where Id=%d", id));
             changed.Id = id;
             changed.SerialNumber = "S/1";
             return Ok(UpdatePart(changed));
         },
         newBatch},
        {"DeletePart", [](TId id) { return Ok(DeletePart(id)); }, newBatch},
        {"InsertUnitRow", [](TId) { return Locked([] { InsertUnitRow({.Code = "kpl"}); }); }},
        {"InsertVatRow", [](TId) { return Locked([] { InsertVatRow({.Code = "7%", .Percent = 700}); }); }},
        {"InsertValutRow", [](TId) { return Locked([] { InsertValutRow({.Code = "CHF"}); }); }},
    });
    return rows;
}

std::vector<WriterCase> AdminWriters()
{
    const auto newUser = [] { return OrThrow(InsertUser({.Name = "ewa"}, "haslo")); };
    return {
        {"InsertUser",
         [](TId stockId) {
             return Ok(InsertUser({.Name = "ewa"}, "haslo", {{TAreaKind::Warehouse, stockId}}));
         },
         [] { return StockOf(TStockType::SUR); }},
        {"UpdateUser",
         [](TId id) {
             return Ok(
                 UpdateUser({.Id = id, .Info = "magazyn"}, "nowe", {{TAreaKind::Warehouse, StockOf(TStockType::SUR)}}));
         },
         newUser},
        {"DeleteUser", [](TId id) { return Ok(DeleteUser(id)); },
         [=] {
             const TId id = newUser();
             SendTextMessage(id, AdministratorId, "Do widzenia");
             return id;
         }},
        {"SendMessage",
         [](TId) { return Done([] { SendMessage(AdministratorId, {AdministratorId}, TMessageKind::Text, "x"); }); }},
        {"SendTextMessage", [](TId) { return Done([] { SendTextMessage(AdministratorId, AdministratorId, "x"); }); }},
        {"SendTextMessageToMany",
         [](TId user) { return Done([&] {
                            SendTextMessageToMany(AdministratorId, {AdministratorId, user}, "x");
                        }); },
         newUser},
        {"NotifyUsers", [](TId) { return Done([] { NotifyUsers(TMessageKind::Text, "Zmiana"); }); }},
        {"NotifyUsersOfRecord", [](TId) { return Done([] { NotifyUsersOfRecord(TMessageKind::Text, 5); }); }},
        {"NotifyUsersOfIds", [](TId) { return Done([] {
                                           NotifyUsersOfIds(TMessageKind::Text, {5, 6});
                                       }); }},
        {"NotifyDocument", [](TId) { return Done([] { NotifyDocument(TDocType::PZ, 5); }); }},
        {"SetStateValue", [](TId) { return Done([] { SetStateValue(StateKeys::OrderNumber, 12); }); }},
        {"ResetCounterGroup", [](TId) { return Done([] { ResetCounterGroup(StateGroups::DocumentNumbers); }); },
         [] { return NextDocumentNumber(TDocType::PZ); }},
        {"NextSeriesNumber", [](TId) { return Done([] { NextSeriesNumber(StateKeys::OrderNumber); }); }},
        {"NextDocumentNumber", [](TId) { return Done([] { NextDocumentNumber(TDocType::WZ); }); }},
        {"ReleaseInvoiceNumber",
         [](TId number) {
             return ReleaseInvoiceNumber({StateGroups::CorrectionNumbers, 0}, number);
         },
         [] {
             return NextSeriesNumber({StateGroups::CorrectionNumbers, 0});
         }},
        {"SetStartingNumber",
         [](TId) {
             return Ok(SetStartingNumber({StateGroups::CorrectionNumbers, 0}, 50));
         }},
        {"SetSystemDate", [](TId) { return Done([] { SetSystemDate(ToDay(2026, 3, 11)); }); }},
        {"VerifyStateIntegrity", [](TId) { return VerifyStateIntegrity(); },
         [] { return Execute("delete from state where Id=1 and Sub=-1"); }},
        {"ResetStateChecksum", [](TId) { return Done([] { ResetStateChecksum(ProgramVersion); }); }},
        {"SaveValuationMethods",
         [](TId) {
             return Ok(SaveValuationMethods({{TIndexKind::RawMaterial, TValuation::Lifo}}));
         }},
        {"SetStaticValues",
         [](TId) {
             return Ok(SetStaticValues({{TStaticKey::City, "00-001 Warszawa"}, {TStaticKey::Street, "Polna 1"}}));
         }},
        {"MoveWorkingDate",
         [](TId) {
             return Ok(MoveWorkingDate({ToDay(2026, 3, 10), ToDay(2026, 3, 11)}));
         }},
        {"SetRemanentState", [](TId) { return Done([] { SetRemanentState(ToDay(2026, 3, 10)); }); }},
    };
}

std::vector<WriterCase> ItemWriters()
{
    const auto group = [] { return CatalogueGroup{.Key = {1, 0}, .Code = "09", .Name = "Różne"}; };
    const auto newGroup = [=] { return OrThrow(InsertCatalogueGroup(group())); };
    return {
        {"InsertCatalogueGroup", [=](TId) { return Ok(InsertCatalogueGroup(group())); }},
        {"RenameCatalogueGroup",
         [](TId id) {
             return Ok(RenameCatalogueGroup({1, id}, "Inne"));
         },
         newGroup},
        {"DeleteCatalogueNode",
         [](TId id) {
             return Ok(DeleteCatalogueNode({1, id}));
         },
         newGroup},
        {"SetEdgeMinState",
         [](TId itemId) {
             return Ok(SetEdgeMinState(StockOf(TStockType::SUR), {{itemId, 5'000}}));
         },
         [] { return AddItem(); }},
        {"DeleteEdge",
         [](TId itemId) {
             return Ok(DeleteEdge({StockOf(TStockType::SUR), itemId}));
         },
         [] {
             const TId itemId = AddItem();
             OrThrow(SetEdgeMinState(StockOf(TStockType::SUR), {{itemId, 5'000}}));
             return itemId;
         }},
        {"ReplaceRecalculatedPrices",
         [](TId itemId) {
             std::vector<TIndexAlgoritmRecord> items{{.VocabularyId = itemId, .Computed = {1'000, 1'100, -3, 1'300}}};
             return Ok(ReplaceRecalculatedPrices(items, TReplaceMode::All));
         },
         [] { return AddItem(); }},
        {"SaveExPrice",
         [](TId itemId) {
             return Ok(SaveExPrice({.AgentId = TestSupplier(), .VocabularyId = itemId, .Price = 12'000}));
         },
         [] {
             TestSupplier();
             return AddItem();
         }},
        {"SetAgentDiscounts", [](TId itemId) { return Ok(SetAgentDiscounts(TestReceiver(), {itemId}, 500)); },
         [] {
             TestReceiver();
             return AddItem();
         }},
        Elsewhere("SaveAgentIndexConditions", "tests/data/trade_conditions_test.cpp"),
        Elsewhere("RegisterGeneratorProposals", "tests/data/production/total_generator_test.cpp"),
        Elsewhere("RegisterGeneratorNeeds", "tests/data/production/total_generator_test.cpp"),
        Elsewhere("DeleteExPrice", "tests/data/trade_conditions_test.cpp"),
        Elsewhere("SaveItemCard", "tests/data/catalogue_data_test.cpp"),
    };
}

TId ItemCoded(const QString& code)
{
    return SelectValue("select Id from vocabulary4 where Code='%s'", code);
}

TId Warehouse()
{
    return StockOf(TStockType::SUR);
}

// A PZ of 10 of a new item, which is counted as 9 when `counted`.
TId Received()
{
    return Receive(Warehouse(), AddItem(), 10'000, 10'000);
}

TId Counted()
{
    const TId itemId = AddItem();
    Receive(Warehouse(), itemId, 10'000, 10'000);
    OrThrow(InsertRemanentEntry({.StockId = Warehouse(),
                                 .VocabularyId = itemId,
                                 .Count = 9'000,
                                 .DetailId = SelectValue("select max(Id) from detail")}));
    return itemId;
}

DocumentEdit EditOf(TId documentId)
{
    return {.Id = documentId, .DocDate = ToDay(2026, 3, 9), .Info = "Uwagi"};
}

std::vector<WriterCase> DocumentWriters()
{
    return {
        {"UpdateDocumentHeader", [](TId id) { return Ok(UpdateDocumentHeader(EditOf(id))); }, Received},
        {"UpdateDocumentAgent", [](TId id) { return Ok(UpdateDocumentAgent(EditOf(id), TestReceiver())); },
         [] {
             TestReceiver();
             return Received();
         }},
        {"UpdateDocumentEmployer",
         [](TId id) { return Ok(UpdateDocumentEmployer(EditOf(id), SelectValue("select max(Id) from employer"))); },
         [] {
             AddEmployee("P1");
             return Received();
         }},
        {"UpdateDocumentEmployerDefect",
         [](TId id) {
             return Ok(UpdateDocumentEmployerDefect(EditOf(id), SelectValue("select max(Id) from employer"),
                                                    SelectValue("select max(Id) from defect")));
         },
         [] {
             AddEmployee("P1");
             OrThrow(InsertDefect(Reason()));
             return Received();
         }},
        {"UpdateDocumentHeaderWaste",
         [](TId id) { return Ok(UpdateDocumentHeaderWaste(EditOf(id), SelectValue("select max(Id) from waste"))); },
         [] {
             OrThrow(InsertWaste(Reason()));
             return Received();
         }},
        {"UpdateDocumentExtention", [](TId id) { return Ok(UpdateDocumentExtention(EditOf(id), "Dodatek")); },
         Received},
        {"UpdateTransferHeader", [](TId id) { return Ok(UpdateTransferHeader(EditOf(id))); },
         [] {
             const TId itemId = AddItem();
             Receive(Warehouse(), itemId, 10'000, 10'000);
             return Post({.DocType = TDocType::MMMinus,
                          .StockId = Warehouse(),
                          .TargetStockId = AddStock("MAG2", TStockType::SUR),
                          .Lines = {LineOf(itemId, 1'000)}});
         }},
        {"InsertDocumentRow",
         [](TId) {
             return Locked([] { InsertDocumentRow({.DocType = TDocType::PZ, .StockId = Warehouse(), .Number = 9}); });
         }},
        {"InsertRemanentEntry",
         [](TId itemId) {
             return Ok(InsertRemanentEntry({.StockId = Warehouse(),
                                            .VocabularyId = itemId,
                                            .Count = 9'000,
                                            .DetailId = SelectValue("select max(Id) from detail")}));
         },
         [] {
             const TId itemId = AddItem();
             Receive(Warehouse(), itemId, 10'000, 10'000);
             return itemId;
         }},
        {"UpdateRemanentEntry",
         [](TId) {
             const TId id = SelectValue("select max(Id) from remanent");
             return Ok(UpdateRemanentEntry({.Id = id,
                                            .StockId = Warehouse(),
                                            .VocabularyId = SelectValue("select VocabularyId from remanent"),
                                            .Count = 8'000,
                                            .DetailId = SelectValue("select DetailId from remanent")}));
         },
         Counted},
        {"DeleteRemanentEntry",
         [](TId) { return Ok(DeleteRemanentEntry(SelectValue("select max(Id) from remanent"))); }, Counted},
        {"MarkRemanentPortionMissing",
         [](TId) { return Ok(MarkRemanentPortionMissing(SelectValue("select max(Id) from detail"))); },
         [] { return Received(); }},
        {"AcceptRemanentItem", [](TId itemId) { return Ok(AcceptRemanentItem(Warehouse(), itemId)); }, Counted},
        {"WithdrawRemanentItem", [](TId itemId) { return Ok(WithdrawRemanentItem(Warehouse(), itemId)); }, Counted},
        {"InsertInvoiceEx", [](TId codeId) { return Ok(InsertInvoiceEx(PurchaseInvoice(codeId))); },
         [] {
             TestSupplier();
             return PurchaseCode();
         }},
        {"UpdateInvoiceEx",
         [](TId invoiceId) {
             InvoiceEx invoice = *GetInvoiceEx(invoiceId);
             TInvoiceExData added{.ToBe = invoice.Lines.front().ToBe};
             added.ToBe.Netto = 50'000;
             invoice.Lines.front().ToBe.Netto = 0;
             invoice.Lines.push_back(added);
             return Ok(UpdateInvoiceEx(invoice));
         },
         [] { return OrThrow(InsertInvoiceEx(PurchaseInvoice(PurchaseCode()))); }},
        {"DeleteInvoiceEx", [](TId invoiceId) { return Ok(DeleteInvoiceEx(invoiceId)); },
         [] { return OrThrow(InsertInvoiceEx(PurchaseInvoice(PurchaseCode()))); }},
        {"InsertUeInvoice",
         [](TId itemId) {
             return Ok(InsertUeInvoice(
                 {.AgentId = TestSupplier(),
                  .Code = "F/1/2026",
                  .RegDate = ToDay(2026, 3, 10),
                  .GetDate = ToDay(2026, 3, 10),
                  .VatDate = ToDay(2026, 3, 10),
                  .PayDate = ToDay(2026, 4, 9),
                  .ValutId = GetBaseValutId(),
                  .Recount = RateScale,
                  .Lines = {
                      {.ToBe = {.VocabularyId = itemId, .Count = 1'000, .Price = 10'000, .VatId = VatId("23%")}}}}));
         },
         [] {
             TestSupplier();
             return AddItem();
         }},
        {"InsertIntrastatLine",
         [](TId invoiceId) {
             return Ok(InsertIntrastatLine({.UeinvoiceId = invoiceId, .Weight = 1'000, .Netto = 10'000}));
         },
         [] { return UeInvoiceOfOneLine(); }},
        {"UpdateIntrastatLine",
         [](TId lineId) {
             return Ok(UpdateIntrastatLine(
                 {.Id = lineId, .UeinvoiceId = SelectValue("select UeinvoiceId from intrastat"), .Netto = 20'000}));
         },
         [] { return OrThrow(InsertIntrastatLine({.UeinvoiceId = UeInvoiceOfOneLine(), .Netto = 10'000})); }},
        {"DeleteIntrastatLine", [](TId lineId) { return Ok(DeleteIntrastatLine(lineId)); },
         [] { return OrThrow(InsertIntrastatLine({.UeinvoiceId = UeInvoiceOfOneLine(), .Netto = 10'000})); }},
        {"UpdateUeInvoice",
         [](TId invoiceId) {
             UeInvoice invoice = *LoadUeInvoice(invoiceId);
             invoice.Code = "F/2/2026";
             invoice.Lines.front().ToBe.Count = 0;
             invoice.Lines.push_back({.ToBe = {.VocabularyId = invoice.Lines.front().ToBe.VocabularyId,
                                               .Count = 2'000,
                                               .Price = 10'000,
                                               .VatId = VatId("23%")}});
             return Ok(UpdateUeInvoice(invoice));
         },
         [] { return UeInvoiceOfOneLine(); }},
    };
}

std::vector<WriterCase> ProductionWriters()
{
    const auto frame = [] { return AddFrameCard().Frame; };
    const auto steelLine = [] { return AddFrameCard().SteelLine; };
    const auto order = [] {
        const FrameCard card = AddFrameCard();
        AddReplacement(card.SteelLine, card.Screw, 2'000);
        return AddCommision({.ProductId = card.Frame, .Count = 10'000});
    };
    const auto coupling = [] {
        const TId first = AddItem({.Kind = TIndexKind::Product, .Code = "P1"});
        AddItem({.Kind = TIndexKind::Product, .Code = "P2"});
        return OrThrow(InsertCompaund({.Code = "S1", .SourceItemId = first}, {first, 1}));
    };
    const auto limitOf = [](TId lineId) { return SelectValue("select LimitId from limitcontent where Id=%d", lineId); };
    return {
        {"AddLimitLine",
         [](TId frameId) {
             return Ok(AddLimitLine(*GetLimit(FindLimit(frameId)),
                                    {.VocabularyId = ItemCoded("SRUBA"), .Count = 2'000, .Weight = 9}));
         },
         frame},
        {"UpdateLimitLine",
         [](TId lineId) {
             TLimitItem line = *GetLimitLine(lineId);
             line.Count = 13'000;
             return Ok(UpdateLimitLine(line));
         },
         steelLine},
        {"DeleteLimitLines", [=](TId lineId) { return Ok(DeleteLimitLines(limitOf(lineId), {lineId})); }, steelLine},
        {"MultiplyLimitLines",
         [=](TId lineId) { return Ok(MultiplyLimitLines(limitOf(lineId), {lineId}, 2 * RateScale)); }, steelLine},
        {"SetLimitLinesParent", [](TId lineId) { return Ok(SetLimitLinesParent({lineId}, 0)); }, steelLine},
        {"DeleteLimitReplacement",
         [](TId lineId) {
             return Ok(DeleteLimitReplacement({lineId, ItemCoded("SRUBA")}));
         },
         [] {
             const FrameCard card = AddFrameCard();
             AddReplacement(card.SteelLine, card.Screw, 2'000);
             return card.SteelLine;
         }},
        {"InsertCompaund",
         [](TId) {
             const TId first = ItemCoded("P1");
             return Ok(InsertCompaund({.Code = "S1", .SourceItemId = first}, {first, 1}));
         },
         [] {
             AddItem({.Kind = TIndexKind::Product, .Code = "P1"});
             return TId{0};
         }},
        {"AddCompaundItem",
         [](TId id) {
             return Ok(AddCompaundItem(id, {ItemCoded("P2"), 2}));
         },
         coupling},
        {"UpdateCompaundItem",
         [](TId id) {
             return Ok(UpdateCompaundItem(id, {ItemCoded("P1"), 3}));
         },
         coupling},
        {"DeleteCompaundItem",
         [](TId id) {
             return Ok(DeleteCompaundItem({id, ItemCoded("P2")}));
         },
         [=] {
             const TId id = coupling();
             OrThrow(AddCompaundItem(id, {ItemCoded("P2"), 2}));
             return id;
         }},
        {"InsertCommision",
         [](TId frameId) {
             return Ok(InsertCommision(
                 {.CommCodeId = CommCodeOf(TCommType::Product), .Code = "A", .VocabularyId = frameId, .Count = 10'000},
                 false));
         },
         [=] {
             CommCodeOf(TCommType::Product);
             return frame();
         }},
        {"UpdateCommision",
         [](TId id) {
             return Ok(UpdateCommision({.Id = id,
                                        .CommCodeId = CommCodeOf(TCommType::Product),
                                        .Code = "B",
                                        .VocabularyId = ItemCoded("RAMA"),
                                        .Count = 20'000},
                                       false));
         },
         order},
        {"DeleteCommision", [](TId id) { return Ok(DeleteCommision(id)); }, order},
        {"RebuildCommisionCard", [](TId id) { return Ok(RebuildCommisionCard(id)); }, order},
        {"SaveQualityVerdict",
         [](TId flowId) { return Ok(SaveQualityVerdict({.FlowId = flowId, .DefectId = 1, .DefectCount = 500})); },
         [] {
             Execute("insert into operationout set FlowId=77,Pmr=1");
             Execute("insert into defect set Id=1, Code='RYSA', Name='Rysa'");
             return TId{77};
         }},
        {"StampOperationDefaultTime", [](TId flowId) { return Ok(StampOperationDefaultTime(flowId)); },
         [] {
             Execute("insert into operationflow set FlowId=77");
             return TId{77};
         }},
        {"UpdateCommisionRequestCount",
         [](TId id) { return Ok(UpdateCommisionRequestCount(RequestOf(id, ItemCoded("STAL")), 30'000)); }, order},
        {"ApplyCommisionReplacement",
         [](TId id) { return Ok(ApplyCommisionReplacement(RequestOf(id, ItemCoded("STAL")), ItemCoded("SRUBA"))); },
         order},
        {"BuildCommisionRequests",
         [](TId id) {
             return Locked([&] {
                 BuildCommisionRequests(
                     {.VocabularyId = ItemCoded("RAMA"), .CommisionId = id, .DeleteOld = true, .Quantity = 8'000});
             });
         },
         order},
        {"RegisterFastCommision",
         [](TId id) {
             return Ok(RegisterFastCommision({.CommisionId = id, .ItemId = ItemCoded("RAMA"), .Quantity = 4'000}));
         },
         [] {
             const FrameCard card = AddFrameCard();
             Receive(StockOf(TStockType::SUR), {LineOf(card.Steel, 10'000, 42'000), LineOf(card.Screw, 20'000, 1'500)});
             return AddCommision({.ProductId = card.Frame, .Count = 10'000});
         }},
        {"RunUpgradeProcedures", [](TId) { return Done([] { RunUpgradeProcedures(PackVersion(3, 4, 4)); }); }},
    };
}

// Failed at every statement by tests that have the stories these writers need.
std::vector<WriterCase> FailedElsewhere()
{
    std::vector<WriterCase> rows = {
        Elsewhere("CreateDatabase", WholeDatabase),
        Elsewhere("WriteBackup", WholeDatabase),
        Elsewhere("RestoreBackup", WholeDatabase),
        // An upgrade is not undone but resumed at its failed step, each step all or nothing.
        Elsewhere("RunUpgradeSteps", "tests/data/upgrade_test.cpp"),
        Elsewhere("MigrateTechnologyCards", "tests/data/upgrade_test.cpp"),
        Elsewhere("SeedPropertyCards", "tests/data/upgrade_test.cpp"),
        Elsewhere("RegisterSupplierReceipt", "tests/data/ledger/supplier_receipt_test.cpp"),
        Elsewhere("RegisterInvoice", "tests/data/sales/invoices_test.cpp"),
        Elsewhere("UpdateInvoiceHeader", "tests/data/sales/invoices_test.cpp"),
        Elsewhere("RegisterInvoiceCorrection", "tests/data/sales/invoices_test.cpp"),
        Elsewhere("CancelInvoice", "tests/data/sales/invoices_test.cpp"),
        Elsewhere("InsertPayment", "tests/data/sales/invoices_test.cpp"),
        Elsewhere("UpdatePayment", "tests/data/finance/payments_test.cpp"),
        Elsewhere("DeletePayment", "tests/data/finance/payments_test.cpp"),
        Elsewhere("RegisterCashReport", "tests/data/finance/cash_reports_test.cpp"),
        Elsewhere("DeleteCashReport", "tests/data/finance/cash_reports_test.cpp"),
        Elsewhere("MarkBlockExported", "tests/data/exports/block_export_data_test.cpp"),
        Elsewhere("SetLimitCount", "tests/data/technology_test.cpp"),
        Elsewhere("ExpandLimitLines", "tests/data/technology_test.cpp"),
        Elsewhere("CopyLimit", "tests/data/technology_test.cpp"),
        Elsewhere("SaveLimitReplacement", "tests/data/technology_test.cpp"),
        Elsewhere("RebuildCommisionRequestsForItem", "tests/data/technology_test.cpp"),
        Elsewhere("ChangeLimitGroup", "tests/production/cards_test.cpp"),
        Elsewhere("FinishRemanent", "tests/data/ledger/stocktaking_test.cpp"),
        Elsewhere("RegisterLabour", "tests/data/labour_documents_test.cpp"),
        Elsewhere("RegisterPR", "tests/data/labour_documents_test.cpp"),
        Elsewhere("RegisterPRQ", "tests/data/labour_documents_test.cpp"),
        Elsewhere("RegisterRR", "tests/data/labour_documents_test.cpp"),
        Elsewhere("RegisterRRQ", "tests/data/labour_documents_test.cpp"),
        Elsewhere("CancelRRDocuments", "tests/data/labour_documents_test.cpp"),
        Elsewhere("RegisterShiftInterval", "tests/data/production/shift_bookings_test.cpp"),
        Elsewhere("DeleteShiftInterval", "tests/data/production/shift_bookings_test.cpp"),
    };
    for (const char* ledger : {"RegisterDocument", "RegisterCorrection", "RegisterPZ",  "RegisterPZQ", "RegisterPK",
                               "RegisterWZZ",      "RegisterWZZQ",       "RegisterWZ",  "RegisterWZQ", "RegisterPZZ",
                               "RegisterPZZQ",     "RegisterRW",         "RegisterRWQ", "RegisterZW",  "RegisterZWQ",
                               "RegisterPPW",      "RegisterPPWQ",       "RegisterRWN", "RegisterZWN", "RegisterMW",
                               "RegisterMWQ",      "RegisterMP",         "RegisterMPQ", "RegisterMM",  "RegisterINW"})
        rows.push_back(Elsewhere(ledger, LedgerFailures));
    return rows;
}

std::vector<WriterCase> OrderWriters()
{
    const auto agent = [] {
        AddRecipient("handlowiec", TMessageKind::CustomerOrder);
        return AddAgent("ALFA");
    };
    const auto order = [] {
        const TId itemId = AddItem();
        const TId id = AddOrder(AddAgent("ALFA"), {{.ItemId = itemId, .Count = 5'000}});
        AddReservation({.OrderId = id, .ExStockId = StockOf(TStockType::HAN), .VocabularyId = itemId, .Count = 1'000});
        return id;
    };
    // With two lines, of which a copy must take both or none.
    const auto offer = [] {
        const TId agentId = AddAgent("ALFA");
        const TId id = OrThrow(InsertOffer({.Code = "OF", .AgentId = agentId, .PayAgentId = agentId}));
        for (const TId itemId : {AddItem(), AddItem()})
            Execute("insert into emorderrequest set OrderId=%d, VocabularyId=%d, Count=1000, Info='a'", id, itemId);
        return id;
    };
    return {
        {"InsertCustomerOrder",
         [](TId agentId) {
             return Ok(InsertCustomerOrder({.Code = "ZO", .AgentId = agentId, .PayAgentId = agentId, .Info = "a"}));
         },
         agent},
        {"UpdateCustomerOrder",
         [](TId id) { return Ok(UpdateCustomerOrder({.Id = id, .AgentCode = "Z/1", .Info = "b", .Closed = true})); },
         order},
        {"DeleteCustomerOrder", [](TId id) { return Ok(DeleteCustomerOrder(id)); }, order},
        {"InsertGeneratedOrders",
         [](TId agentId) {
             const TId itemId = SelectValue("select max(Id) from vocabulary4");
             return Ok(InsertGeneratedOrders({{.AgentId = agentId, .Lines = {{itemId, 1'000, 10'000, 1}}},
                                              {.AgentId = agentId, .Lines = {{itemId, 2'000, 10'000, 1}}}},
                                             "GEN"));
         },
         [] {
             AddRecipient("zaopatrzeniowiec", TMessageKind::SupplierOrder);
             AddItem();
             return AddAgent("BETA");
         }},
        {"InsertSupplierOrder",
         [](TId agentId) {
             return Ok(
                 InsertSupplierOrder({.Code = "ZD", .AgentId = agentId, .SendDate = ToDay(2025, 3, 10), .Info = "a"}));
         },
         [] {
             AddRecipient("tomasz", TMessageKind::SupplierOrder);
             return AddAgent("BETA");
         }},
        {"UpdateSupplierOrder",
         [](TId id) {
             return Ok(UpdateSupplierOrder(
                 {.Id = id, .SendDate = ToDay(2025, 3, 10), .AcceptDate = ToDay(2025, 3, 14), .Info = "b"}));
         },
         [] { return AddExOrder(AddAgent("BETA"), {}); }},
        {"DeleteSupplierOrder", [](TId id) { return Ok(DeleteSupplierOrder(id)); },
         [] {
             const TId itemId = AddItem();
             const TId id = AddExOrder(AddAgent("BETA"), {{.ItemId = itemId, .Count = 5'000}});
             AddReservation({.OrderId = AddOrder(AddAgent("ALFA"), {{.ItemId = itemId, .Count = 5'000}}),
                             .ExOrderId = id,
                             .VocabularyId = itemId,
                             .Count = 1'000});
             return id;
         }},
        {"InsertReservation",
         [](TId orderId) {
             const TId itemId = SelectValue("select VocabularyId from orderrequest where OrderId=%d", orderId);
             return Ok(InsertReservation(
                 {.OrderId = orderId, .ExStockId = StockOf(TStockType::HAN), .VocabularyId = itemId, .Count = 2'000}));
         },
         [=] {
             const TId orderId = order();
             Receive(StockOf(TStockType::HAN),
                     SelectValue("select VocabularyId from orderrequest where OrderId=%d", orderId), 3'000, 10'000);
             return orderId;
         }},
        {"UpdateReservation",
         [](TId id) { return Ok(UpdateReservation({.Id = id, .Priority = 3, .Count = 500, .Info = "b"})); },
         [=] { return order(), SelectValue("select max(Id) from reservationwait"); }},
        {"DeleteReservation", [](TId id) { return Ok(DeleteReservation(id)); },
         [=] { return order(), SelectValue("select max(Id) from reservationwait"); }},
        {"InsertOffer",
         [](TId agentId) { return Ok(InsertOffer({.Code = "OF", .AgentId = agentId, .PayAgentId = agentId})); }, agent},
        {"UpdateOffer", [](TId id) { return Ok(UpdateOffer({.Id = id, .AgentCode = "Z/1", .Info = "b"})); }, offer},
        {"DeleteOffer", [](TId id) { return Ok(DeleteOffer(id)); }, offer},
        {"CopyOfferToOffer",
         [](TId id) { return Ok(CopyOfferToOffer(id, SelectValue("select max(Id) from emordercard"))); },
         [offer] {
             const TId id = offer();
             const TId agentId = SelectValue("select AgentId from emordercard where Id=%d", id);
             OrThrow(InsertOffer({.Code = "KOPIA", .AgentId = agentId, .PayAgentId = agentId}));
             return id;
         }},
        {"CopyOfferToOrder", [](TId id) { return Ok(CopyOfferToOrder(id, SelectValue("select Id from ordercard"))); },
         [offer] {
             const TId id = offer();
             AddOrder(SelectValue("select AgentId from emordercard where Id=%d", id), {});
             return id;
         }},
        {"SetUserSignature", [](TId id) { return Ok(SetUserSignature(id, "Jan Nowak")); },
         [] { return AddUser("jan", {}); }},
        {"InsertCustomerOrderLine",
         [](TId id) {
             const TId itemId = SelectValue("select max(Id) from vocabulary4");
             return Ok(InsertCustomerOrderLine({.OrderId = id, .ItemId = itemId, .Count = 1'000, .Info = "c"}));
         },
         [order] {
             const TId id = order();
             AddItem();
             return id;
         }},
        {"UpdateCustomerOrderLine",
         [](TId id) {
             const TId itemId = SelectValue("select VocabularyId from orderrequest where OrderId=%d", id);
             return Ok(UpdateCustomerOrderLine({.OrderId = id, .ItemId = itemId, .Count = 500, .Info = "d"}));
         },
         order},
        {"DeleteCustomerOrderLines",
         [](TId id) {
             const TId itemId = SelectValue("select VocabularyId from orderrequest where OrderId=%d", id);
             return Ok(DeleteCustomerOrderLines(id, {itemId}));
         },
         order},
        {"InsertOfferLine",
         [](TId id) {
             const TId itemId = SelectValue("select max(Id) from vocabulary4");
             return Ok(InsertOfferLine({.OrderId = id, .ItemId = itemId, .Count = 1'000, .Info = "c"}));
         },
         [offer] {
             const TId id = offer();
             AddItem();
             return id;
         }},
        {"UpdateOfferLine",
         [](TId id) {
             const TId itemId = SelectValue("select min(VocabularyId) from emorderrequest where OrderId=%d", id);
             return Ok(UpdateOfferLine({.OrderId = id, .ItemId = itemId, .Count = 500, .Info = "d"}));
         },
         offer},
        {"DeleteOfferLines",
         [](TId id) {
             return Ok(
                 DeleteOfferLines(id, SelectAll<TId>("select VocabularyId from emorderrequest where OrderId=%d", id)));
         },
         offer},
    };
}

// A supplier order with a line of 5 and reservations of 3 and 2 against it, so that lowering the line cuts one.
std::vector<WriterCase> SupplierLineWriters()
{
    const auto exOrder = [] {
        const TId itemId = AddItem();
        const TId id = AddExOrder(AddAgent("BETA"), {{.ItemId = itemId, .Count = 5'000}});
        const TId orderId = AddOrder(AddAgent("ALFA"), {{.ItemId = itemId, .Count = 5'000}});
        AddReservation({.Priority = 2, .OrderId = orderId, .ExOrderId = id, .VocabularyId = itemId, .Count = 3'000});
        AddReservation({.Priority = 1, .OrderId = orderId, .ExOrderId = id, .VocabularyId = itemId, .Count = 2'000});
        return id;
    };
    const auto itemOf = [](TId id) {
        return SelectValue("select VocabularyId from exorderrequest where OrderId=%d", id);
    };
    return {
        {"InsertExOrderLine",
         [](TId id) {
             const TId itemId = SelectValue("select max(Id) from vocabulary4");
             return Ok(InsertExOrderLine({.OrderId = id, .ItemId = itemId, .Count = 1'000, .Price = 10'000}));
         },
         [exOrder] {
             const TId id = exOrder();
             AddItem();
             return id;
         }},
        {"UpdateExOrderLine",
         [itemOf](TId id) {
             return Ok(UpdateExOrderLine({.OrderId = id, .ItemId = itemOf(id), .Count = 4'000, .Price = 10'000}, {}));
         },
         exOrder},
        {"DeleteExOrderLines", [itemOf](TId id) { return Ok(DeleteExOrderLines(id, {itemOf(id)})); }, exOrder},
    };
}

// A request with two lines, of which a copy must take both or none.
std::vector<WriterCase> OfferRequestWriters()
{
    const auto supplier = [] {
        AddRecipient("zaopatrzenie", TMessageKind::SupplierOrder);
        return AddAgent("BETA");
    };
    const auto request = [] {
        const TId id = OrThrow(InsertOfferRequest({.Code = "ZAP", .AgentId = AddAgent("BETA"), .Info = "a"}));
        for (const TId itemId : {AddItem(), AddItem()})
            OrThrow(InsertOfferRequestLine({.OrderId = id, .ItemId = itemId, .Count = 1'000, .UnitId = UnitId("szt")}));
        return id;
    };
    const auto firstItem = [](TId id) {
        return TId(SelectValue("select min(VocabularyId) from imorderrequest where OrderId=%d", id));
    };
    return {
        {"InsertOfferRequest",
         [](TId agentId) { return Ok(InsertOfferRequest({.Code = "ZAP", .AgentId = agentId, .Info = "a"})); },
         supplier},
        {"UpdateOfferRequest",
         [](TId id) {
             const TId agentId = SelectValue("select AgentId from imordercard where Id=%d", id);
             return Ok(UpdateOfferRequest({.Id = id, .AgentId = agentId, .SendDate = ToDay(2025, 3, 10), .Info = "b"}));
         },
         request},
        {"DeleteOfferRequest", [](TId id) { return Ok(DeleteOfferRequest(id)); }, request},
        {"CopyOfferRequestToRequest",
         [](TId id) { return Ok(CopyOfferRequestToRequest(id, SelectValue("select max(Id) from imordercard"))); },
         [request] {
             const TId id = request();
             OrThrow(InsertOfferRequest({.Code = "KOPIA", .AgentId = SelectValue("select AgentId from imordercard")}));
             return id;
         }},
        {"CopyOfferRequestToExOrder",
         [](TId id) { return Ok(CopyOfferRequestToExOrder(id, SelectValue("select Id from exordercard"))); },
         [request] {
             const TId id = request();
             AddExOrder(SelectValue("select AgentId from imordercard where Id=%d", id), {});
             return id;
         }},
        {"InsertOfferRequestLine",
         [](TId id) {
             const TId itemId = SelectValue("select max(Id) from vocabulary4");
             return Ok(
                 InsertOfferRequestLine({.OrderId = id, .ItemId = itemId, .Count = 2'000, .UnitId = UnitId("szt")}));
         },
         [request] {
             const TId id = request();
             AddItem();
             return id;
         }},
        {"UpdateOfferRequestLine",
         [firstItem](TId id) {
             return Ok(UpdateOfferRequestLine(
                 {.OrderId = id, .ItemId = firstItem(id), .Count = 3'000, .Price = 10'000, .UnitId = UnitId("szt")}));
         },
         request},
        {"DeleteOfferRequestLines", [firstItem](TId id) { return Ok(DeleteOfferRequestLines(id, {firstItem(id)})); },
         request},
    };
}

std::vector<WriterCase> LedgerWriters()
{
    const auto newEvent = [] { return OrThrow(InsertBookEvent({.Code = "ZAK", .Kind = TBookEventKind::Purchase})); };
    const auto entry = [](TId eventId) {
        return BookEntry{.Month = 3,
                         .Year = 2026,
                         .DocDate = ToDay(2026, 3, 5),
                         .BookEventId = eventId,
                         .Amounts = {.P10 = 100'000},
                         .Code = "F/1",
                         .Info = "Stal"};
    };
    const auto newEntry = [=] { return OrThrow(InsertBookEntry(entry(newEvent()))); };
    std::vector<WriterCase> rows = RecordWriters<BookEvent>(
        "InsertBookEvent", InsertBookEvent, "UpdateBookEvent", UpdateBookEvent, "DeleteBookEvent", DeleteBookEvent,
        {.Code = "SPR", .Kind = TBookEventKind::Revenue, .Info = "Sprzedaż"});
    rows.insert(rows.end(),
                {
                    {"InsertBookEntry", [=](TId eventId) { return Ok(InsertBookEntry(entry(eventId))); }, newEvent},
                    {"UpdateBookEntry",
                     [=](TId id) {
                         BookEntry changed = *LoadBookEntry(id);
                         changed.Month = 4;
                         changed.Info = "Stal profilowa";
                         return Ok(UpdateBookEntry(changed));
                     },
                     newEntry},
                    {"DeleteBookEntry", [](TId id) { return Ok(DeleteBookEntry(id)); }, newEntry},
                    {"SaveBookSettings",
                     [](TId eventId) {
                         return Ok(SaveBookSettings({.Numbering = TBookNumbering::YearlyByDocDate,
                                                     .SalesEventId = eventId,
                                                     .PurchaseEventId = eventId}));
                     },
                     newEvent},
                    {"CloseBookMonth",
                     [](TId) {
                         return Ok(CloseBookMonth({2026, 2}, "tajne1"));
                     }},
                });
    return rows;
}

std::vector<WriterCase> Writers()
{
    std::vector<WriterCase> rows;
    for (auto part : {DictionaryWriters(), AdminWriters(), ItemWriters(), DocumentWriters(), ProductionWriters(),
                      OrderWriters(), SupplierLineWriters(), OfferRequestWriters(), LedgerWriters(), FailedElsewhere()})
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

std::vector<WriterCase> FailedHere()
{
    std::vector<WriterCase> rows = Writers();
    std::erase_if(rows, [](const WriterCase& writer) { return !writer.Write; });
    return rows;
}

QString SourceFolder()
{
    return VARNEL_SOURCE_FOLDER;
}

class AllOrNothing : public DatabaseTest, public testing::WithParamInterface<WriterCase> {};

} // namespace

TEST_P(AllOrNothing, AtEveryStatement)
{
    const WriterCase& writer = GetParam();
    const TId prepared = writer.Prepare();
    ExpectAllOrNothing([&] { return writer.Write(prepared); });
}

INSTANTIATE_TEST_SUITE_P(Writers, AllOrNothing, testing::ValuesIn(FailedHere()),
                         [](const testing::TestParamInfo<WriterCase>& info) { return std::string(info.param.Name); });

TEST(EveryWriter, IsListed)
{
    const std::map<QString, QString> found = FindPublicWriters(SourceFolder());
    ASSERT_GT(found.size(), 100u) << "the writers are not found in " << SourceFolder().toStdString();
    std::set<QString> listed;
    for (const WriterCase& writer : Writers()) {
        EXPECT_TRUE(listed.insert(writer.Name).second) << writer.Name << " is listed twice";
        EXPECT_TRUE(found.contains(writer.Name))
            << writer.Name << " is no public writer of src/data any more: rename or remove its row in Writers() of "
            << ThisFile << " and in docs/all-or-nothing.md";
    }
    for (const WriterCase& writer : Writers()) {
        if (writer.Write || !*writer.TestedIn)
            continue;
        QFile test(SourceFolder() + "/../" + writer.TestedIn);
        const QByteArray code = test.open(QIODevice::ReadOnly) ? test.readAll() : QByteArray();
        EXPECT_TRUE(code.contains("ExpectAllOrNothing") || code.contains("FailingStatement"))
            << writer.Name << " is said to be failed in " << writer.TestedIn << ", which fails no statement";
    }
    for (const auto& [name, header] : found) {
        EXPECT_TRUE(listed.contains(name))
            << name.toStdString() << ", declared in src/" << header.toStdString()
            << ", writes but has no row in Writers() of " << ThisFile
            << ": add one that calls it with what it needs, so that it is failed at every statement, and its line to"
               " docs/all-or-nothing.md";
    }
}

TEST(EveryWriter, IsInTheList)
{
    QFile page(SourceFolder() + "/../docs/all-or-nothing.md");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
    const QString text = QString::fromUtf8(page.readAll());
    std::map<QString, QString> documented;
    static const QRegularExpression row(R"(^\| `(\w+)` \| ([^|]*?) \|)", QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match : row.globalMatch(text))
        documented[match.captured(1)] = match.captured(2);
    for (const WriterCase& writer : Writers()) {
        const QString test = writer.Write ? ThisFile : writer.TestedIn;
        const QString where = test.isEmpty() ? "not yet" : "`" + test + "`";
        EXPECT_EQ(documented[writer.Name], where)
            << "docs/all-or-nothing.md should have the row | `" << writer.Name << "` | " << where.toStdString() << " |";
        documented.erase(writer.Name);
    }
    for (const auto& [name, where] : documented)
        ADD_FAILURE() << "docs/all-or-nothing.md lists " << name.toStdString() << ", which Writers() lacks";
}
