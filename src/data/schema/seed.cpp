#include "data/schema/seed.h"

#include "core/dates.h"
#include "core/definitions/kinds.h"
#include "core/definitions/seeds.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/admin/users.h"
#include "data/dictionaries/currencies.h"
#include "data/dictionaries/price_lists.h"
#include "data/dictionaries/properties.h"
#include "data/dictionaries/units.h"
#include "data/dictionaries/vat_rates.h"
#include "data/dictionaries/warehouses.h"

namespace {

void SeedAdministrator(const QString& name, const QString& password)
{
    User user;
    user.Name = name;
    user.Info = "Administrator Systemu";
    user.MsgNeed = {TMessageKind::Text};
    OrThrow(InsertUser(user, password));
}

void SeedDictionaries()
{
    for (const TStockType type : DefStockTable.Codes())
        InsertStockRow({.Code = DefStockTable[type].Symbol, .Name = DefStockTable[type].Name, .StockType = type});
    for (const TUnitInfo& unit : UnitInfoTable) {
        InsertUnitRow({.Code = unit.Code,
                       .ExtCode = unit.ExtCode,
                       .Name = unit.Name,
                       .Time = unit.Time,
                       .Enabled = unit.Enabled});
    }
    const TValutInfo& base = ValutInfoTable.front();
    SetBaseValut(InsertValutRow({.Code = base.Code, .Name = base.Name}));
    for (const TVatInfo& vat : VatInfoTable)
        InsertVatRow({.Code = vat.Code, .Percent = vat.Percent, .FisCode = vat.FisCode});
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
    const TId valutId = GetBaseValutId();
    InsertPriceListRow({.Id = RetailPriceList, .Name = "Detaliczny", .ValutId = valutId});
    InsertPriceListRow({.Id = WholesalePriceList, .Name = "Hurtowy", .ValutId = valutId});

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
        InsertTagCardRow({.Code = code, .UsableMask = TTagKind::Agent});
}
