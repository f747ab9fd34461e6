#include "data/schema/seed.h"

#include "core/dates.h"
#include "core/definitions/kinds.h"
#include "core/definitions/seeds.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"

namespace {

void SeedAdministrator(const QString& name, const QString& password)
{
    Execute("insert into user set Name='%s', Passwd=password('%s'), PersonName='', Phone='', Signature='',"
            " Info='Administrator Systemu', MsgNeed=1, Enabled=1",
            name, password);
}

void SeedDictionaries()
{
    for (const TStockType type : DefStockTable.Codes())
        Execute("insert into stock set Code='%s', Name='%s', StockType=%d", DefStockTable[type].Symbol,
                DefStockTable[type].Name, type);
    for (const TUnitInfo& unit : UnitInfoTable)
        Execute("insert into unit set Code='%s', ExtCode='%s', Name='%s', Time=%d, Enabled=%d", unit.Code, unit.ExtCode,
                unit.Name, unit.Time, unit.Enabled);
    for (const TValutInfo& valut : ValutInfoTable)
        Execute("insert into valut set Code='%s', Name='%s', Base=%d", valut.Code, valut.Name, valut.Base);
    for (const TVatInfo& vat : VatInfoTable)
        Execute("insert into vat set FisCode='%s', Code='%s', Percent=%d, Enabled=1", vat.FisCode, vat.Code,
                vat.Percent);
    SeedPriceLists();
    SeedPropertyCards();
}

// A working date in the past year makes the first login ask for the real one.
void SeedState()
{
    SetStateValue(StateKeys::SystemDate, LastDayOfYear(YearOf(Today()) - 1));
    for (const TIndexKind kind : DefIndexTable.Codes())
        SetStateValue({StateGroups::Valuation, static_cast<int>(kind)},
                      static_cast<int>(DefIndexTable[kind].Valuation));
    SetStateValue(StateKeys::Version, ProgramVersion);
}

} // namespace

void CreateDatabase(const QString& adminName, const QString& password, const SchemaProgress& progress)
{
    CreateAllTables({}, progress);
    OrThrow(LockedWrite("", [&]() -> Result<> {
        SeedAdministrator(adminName, password);
        SeedDictionaries();
        SeedState();
        return {};
    }));
}

void SeedPriceLists()
{
    Execute("insert into pricelist (Id,Name,ValutId) values (0,'Detaliczny',%0:d),(1,'Hurtowy',%0:d)",
            SelectValue("select Id from valut where Base=1"));

    for (const char* table : {"sign", "othervat", "agprice", "discount", "exprice"}) {
        Execute("delete from %0:s using %0:s left join agent G on G.Id=%0:s.AgentId where G.Id is null",
                Sql::Trusted(table));
    }
    Execute("delete from sign using sign left join exprice R on R.AgentId=sign.AgentId"
            " and R.VocabularyId=sign.VocabularyId where R.AgentId is null");
}

void SeedPropertyCards()
{
    for (const char* code : {"Rejon", "Branża"})
        Execute("insert into tagcards set UsableMask=1, MultiplyMask=0, Code='%s'", code);
}
