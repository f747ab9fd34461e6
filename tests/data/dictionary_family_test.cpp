// What every dictionary promises, tried on each of them.
#include "core/session.h"
#include "data/dictionaries/firm_accounts.h"
#include "data/dictionaries/properties.h"
#include "data/dictionaries/reason_codes.h"
#include "data/dictionaries/units.h"
#include "data/dictionaries/vat_rates.h"
#include "data/sales/sales_symbols.h"
#include "support/database.h"
#include "support/master_data.h"

namespace {

struct Family {
    const char* Table;
    std::function<Result<TId>()> Insert;
    std::function<Result<>(TId)> Update; // tries to change every field
    std::function<Result<>(TId)> Delete;
    const char* Columns;
    QString Inserted; // the columns after each write
    QString Updated;
    QString CodeTaken;
    QString Gone;
    QString InUse;
    QString Uses; // "table.Column ..."
};

void PrintTo(const Family& family, std::ostream* out)
{
    *out << family.Table;
}

Family Reasons(const char* table, const Dictionary<ReasonCode>& reasons, Family rest)
{
    rest.Table = table;
    rest.Insert = [&reasons] { return reasons.Insert({0, "A", "a", true, true}); };
    rest.Update = [&reasons](TId id) { return reasons.Update({id, "B", "b", false, false}); };
    rest.Delete = [&reasons](TId id) { return reasons.Delete(id); };
    return rest;
}

const Family Families[] = {
    {"unit",
     [] {
         return InsertUnit({0, "doba", "day", "Doby", 86400, true});
     },
     [](TId id) {
         return UpdateUnit({id, "zm", "sft", "Zmiany", 28800, false});
     },
     DeleteUnit, "Code,ExtCode,Name,Time,Enabled", "doba|day|Doby|86400|1", "doba|sft|Zmiany|28800|0",
     "Taka jednostka już istnieje", "Jednostka została skasowana", "Jednostka użyta jako podstawowa jednostka miary",
     "vocabulary4.UnitId"},
    {"vat",
     [] {
         return InsertVat({0, "7%", 70, "G", true});
     },
     [](TId id) {
         return UpdateVat({id, "stara", 90, "H", false});
     },
     DeleteVat, "Code,Percent,FisCode,Enabled", "7%|70|G|1", "stara|70|H|0", "Taka stawka już istnieje",
     "Stawka została skasowana", "Stawka vat jest użyta",
     "catalogue.VatId agent.VatId othervat.VatId ordercontent.VatId invoicecontent.VatId exinvoicecontent.VatId "
     "ueinvoicecontent.VatId orderrequest.VatId emorderrequest.VatId"},
    {"valut",
     [] {
         return InsertValut({0, "EUR", "Euro"});
     },
     [](TId id) {
         return UpdateValut({id, "USD", "Dolar"});
     },
     DeleteValut, "Code,Name,Base", "EUR|Euro|0", "EUR|Dolar|0", "Taka waluta już istnieje", "Waluta została skasowana",
     "Valuta użyta jako obowiązująca",
     "agent.ValutId ueinvoice.ValutId exinvoice.ValutId payment.ValutId imordercard.ValutId exordercard.ValutId "
     "pricelist.ValutId paymentcode.ValutId"},
    {"myaccount",
     [] {
         return InsertFirmAccount({0, "A", "11", "S", "O'Bank \\ %s", "Łódź"});
     },
     [](TId id) {
         return UpdateFirmAccount({id, "B", "22", "T", "Kasa", "Żary"});
     },
     DeleteFirmAccount, "Code,Account,Swift,Name,Address", "A|11|S|O'Bank \\ %s|Łódź", "A|22|T|Kasa|Żary",
     "Taki symbol konta już istnieje", "Konto zostało skasowane", "Konto jest użyte", "invoice.AccountId"},
    {"stock",
     [] {
         return InsertStock({0, "S2", "Blachy", TStockType::SUR, 4}, AdministratorId);
     },
     [](TId id) {
         return UpdateStock({id, "H2", "Sklep", TStockType::HAN, 5});
     },
     DeleteStock, "Code,Name,StockType,AccountId", "S2|Blachy|0|4", "S2|Sklep|3|5",
     "Magazyn o podanym kodzie juz istnieje", "Magazyn został skasowany", "Magazyn zawiera kartoteke",
     "edge.StockId remanent.StockId"},
    {"employer",
     [] {
         return InsertEmployer({0, 1, "A", "Kos", "Jan", "11", "p", "c", "s", "t", 1, 2, 3});
     },
     [](TId id) {
         return UpdateEmployer({id, 2, "B", "Lis", "Ewa", "22", "P", "C", "S", "T", 4, 5, 6});
     },
     DeleteEmployer, "PersonId,Code,FirstName,Name,PIN,Postal,City,Street,Contact,StakeL,StakeM,StakeH",
     "1|A|Kos|Jan|11|p|c|s|t|1|2|3", "2|A|Lis|Ewa|22|P|C|S|T|4|5|6", "Taki symboł pracownika już istnieje",
     "Pracownik został skasowany", "Pracownik użyty w dokumentach",
     "documentemployer.EmployerId invoice.EmployerId operationflow.EmployerId operationout.EmployerId"},
    {"agent", [] { return InsertAgent({.Supplier = true, .Code = "A", .Name = "a", .Days = 7}); },
     [](TId id) {
         return UpdateAgent({.Id = id, .Receiver = true, .Domestic = false, .Retail = true, .Code = "B", .Name = "b"},
                            {});
     },
     DeleteAgent, "S,R,L,H,Code,Name,Days", "1|0|1|0|A|a|7", "0|1|0|0|A|b|0", "Taki symboł kontrahenta już istnieje",
     "Kontrahent został skasowany", "Kontrahent użyty w dokumentach",
     "documentagent.AgentId bookcontent.AgentId invoice.AgentId invoice.PayAgentId ueinvoice.AgentId "
     "exinvoice.AgentId payment.AgentId ordercard.AgentId ordercard.PayAgentId ordercontent.AgentId "
     "exordercard.AgentId exordercontent.AgentId imordercard.AgentId emordercard.AgentId emordercard.PayAgentId "
     "commision.AgentId"},
    {"user", [] { return InsertUser({.Name = "ewa", .Info = "a", .Rights = TRight::FastProduction}, "x"); },
     [](TId id) { return UpdateUser({.Id = id, .Name = "ola", .Info = "b", .MsgNeed = TMessageKind::MP}, "y", {}); },
     DeleteUser, "Name,Info,Rights,MsgNeed", "ewa|a|72057594037927936|0", "ewa|b|0|68719476736",
     "Taki użytkownik już istnieje", "Użytkownik został skasowany", "Użytkownik jest przypisany do dokumentów",
     "document.UserId"},
    {"invoicecode",
     [] {
         return InsertInvoiceCode({0, "A", "a", 1, 2, 3, "COM1"}, AdministratorId);
     },
     [](TId id) {
         return UpdateInvoiceCode({id, "B", "b", 4, 5, 6, "COM2"});
     },
     DeleteInvoiceCode, "Code,Name,AgentId,PayCodeId,FisPrnId,Port", "A|a|1|2|3|COM1", "A|b|4|5|6|COM2",
     "Taki kod już istnieje", "Kod został skasowany", "Ten kod jest użyty", "invoice.InvoiceCodeId"},
    {"tagcards",
     [] {
         return InsertTagCard({0, "A", TTagKind::Agent, {}});
     },
     [](TId id) {
         return UpdateTagCard({id, "B", {}, TTagKind::Agent});
     },
     DeleteTagCard, "Code,UsableMask,MultiplyMask", "A|1|0", "A|0|1", "Taka nazwa grupy już istnieje",
     "Grupa została skasowana", "Grupa zawiera nazwy właściwości", "tagnames.TagCardsId"},
    {"tagnames",
     [] {
         return InsertTagName({0, 1, "A", "a"});
     },
     [](TId id) {
         return UpdateTagName({id, 2, "B", "b"});
     },
     DeleteTagName, "TagCardsId,Code,Info", "1|A|a", "1|A|b", "Taka nazwa tagu już istnieje",
     "Nazwa została skasowana"},
    Reasons("defect", DefectDictionary,
            {.Columns = "Code,Name,Flag,Enabled",
             .Inserted = "A|a|1|1",
             .Updated = "A|b|1|0",
             .CodeTaken = "Taki symbol defektu już istnieje",
             .Gone = "Symbol został skasowany",
             .InUse = "Kod jest użyty",
             .Uses = "operationout.DefectId documentdefect.DefectId"}),
    Reasons("waste", WasteDictionary,
            {.Columns = "Code,Name,Flag,Enabled",
             .Inserted = "A|a|1|1",
             .Updated = "A|b|1|0",
             .CodeTaken = "Taki symbol konta już istnieje",
             .Gone = "Kod został skasowany",
             .InUse = "Kod jest użyty",
             .Uses = "documentwaste.WasteId"}),
    Reasons("oprrepeat", OprRepeatDictionary,
            {.Columns = "Code,Name,Enabled",
             .Inserted = "A|a|1",
             .Updated = "A|b|0",
             .CodeTaken = "Taki symbol konta już istnieje",
             .Gone = "Kod został skasowany",
             .InUse = "Kod jest użyty",
             .Uses = "operationflow.OprRepeatId operationout.OprRepeatId"}),
    Reasons("breakcode", BreakCodeDictionary,
            {.Columns = "Code,Name",
             .Inserted = "A|a",
             .Updated = "A|b",
             .CodeTaken = "Takie kod już istnieje",
             .Gone = "Kod został skasowany",
             .InUse = "Ten kod jest użyty",
             .Uses = "operationout.BreakId"}),
};

class DictionaryFamily : public DatabaseTest, public testing::WithParamInterface<Family> {
protected:
    static QString Stored(TId id)
    {
        const Family& family = GetParam();
        return Rows("select %s from %s where Id=%d", Sql::Trusted(family.Columns), Sql::Trusted(family.Table), id)
            .join(';');
    }
};

} // namespace

TEST_P(DictionaryFamily, AddsChangesAndDeletesOnlyWhatNothingUses)
{
    const Family& family = GetParam();
    const TId id = OrThrow(family.Insert());
    EXPECT_EQ(Stored(id), family.Inserted);
    EXPECT_EQ(RefusalOf(family.Insert()), family.CodeTaken);

    EXPECT_TRUE(Succeeded(family.Update(id)));
    EXPECT_EQ(Stored(id), family.Updated);

    for (const QString& use : family.Uses.split(' ', Qt::SkipEmptyParts)) {
        const Sql table = Sql::Trusted(use.section('.', 0, 0));
        const Sql reference("%s=%d", Sql::Trusted(use), id);
        Execute("set statement sql_mode='' for replace into %s set %s", table, reference);
        EXPECT_EQ(RefusalOf(family.Delete(id)), family.InUse) << use;
        Execute("delete from %s where %s", table, reference);
    }

    EXPECT_TRUE(Succeeded(family.Delete(id)));
    EXPECT_EQ(Stored(id), "");
    EXPECT_EQ(RefusalOf(family.Update(id)), family.Gone);
}

INSTANTIATE_TEST_SUITE_P(Each, DictionaryFamily, testing::ValuesIn(Families), testing::PrintToStringParamName());
