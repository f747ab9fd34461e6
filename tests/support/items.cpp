#include "support/items.h"

#include "core/numbers.h"
#include "core/sql/sql.h"
#include "data/dictionaries/vat_rates.h"
#include "support/master_data.h"

namespace {

TId EnsureGroup(SqlFormat<> table, const Sql& place, const QString& code)
{
    if (const TId id = SelectValue("select Id from %s where %s and Code='%s'", Sql(table), place, code))
        return id;
    return Insert("insert into %s set %s,Code='%s',Name='Grupa %2:s'", Sql(table), place, code);
}

TId EnsureGroups(const TestItem& item)
{
    const QString path = item.Groups.isEmpty() ? ZeroPadInt(static_cast<int>(item.Kind), 2) + "-01-01" : item.Groups;
    const TId first = EnsureGroup("vocabulary1", Sql("WordType=%d", item.Kind), path.section('-', 0, 0));
    const TId second = EnsureGroup("vocabulary2", Sql("Parent=%d", first), path.section('-', 1, 1));
    return EnsureGroup("vocabulary3", Sql("Parent=%d", second), path.section('-', 2, 2));
}

} // namespace

TId AddItem(const TestItem& item)
{
    const QString code =
        item.Code.isEmpty() ? 'I' + ZeroPadInt(SelectValue("select max(Id) from vocabulary4") + 1, 3) : item.Code;
    const TId id = Insert("insert into vocabulary4 set "
                          "Parent=%d,Code='%s',Name='%s',AlterName='',CatNumber='',UnitId=%d,Price=%d,Deposit=1",
                          EnsureGroups(item), code, item.Name.isEmpty() ? "Indeks " + code : item.Name,
                          item.Unit.isEmpty() ? 0 : UnitId(item.Unit), item.Price);
    const TId vatId = item.VatId ? item.VatId : GetDefaultVatId();
    Execute("insert into catalogue set VocabularyId=%d,VatId=%d,Pkwiu='%s',HPrice=%d,MPrice=%d,LPrice=%d", id, vatId,
            item.Pkwiu, item.RetailPrice, item.WholesalePrice, item.MinimumPrice);
    return id;
}
