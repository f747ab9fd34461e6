#include "data/items/trade_conditions.h"

#include "core/input_limits.h"
#include "core/sql/bulk.h"
#include "core/sql/one_moment.h"
#include "data/dictionaries/contractors.h"
#include "data/items/items.h"

namespace {

const QString AgentDeletedText = "Kontrahent został skasowany";

// A table that holds one value for a contractor and an item.
struct PairTable {
    SqlFormat<> Name;
    SqlFormat<> Column;
};

constexpr PairTable OtherVats{"othervat", "VatId"};
constexpr PairTable Discounts{"discount", "Discount"};
constexpr PairTable Prices{"agprice", "Price"};
constexpr PairTable Signs{"sign", "Sign"};

template <class T>
std::optional<T> GetPairValue(PairTable table, AgentItem key)
{
    return SelectOne<T>("select %s from %s where AgentId=%d and VocabularyId=%d", Sql(table.Column), Sql(table.Name),
                        key.AgentId, key.VocabularyId);
}

// An empty value removes the rows.
void SetPairValues(PairTable table, TId agentId, const TDatabaseIdArray& items, const Sql& value)
{
    if (value.IsEmpty() || items.empty()) {
        Execute("delete from %s where AgentId=%d and VocabularyId in (%s)", Sql(table.Name), agentId, items);
        return;
    }
    InsertRows(
        Sql("%s (AgentId,VocabularyId,%s)", Sql(table.Name), Sql(table.Column)), items,
        [&](TId item) { return Sql("%d,%d,%s", agentId, item, value); },
        Sql("on duplicate key update %s=values(%0:s)", Sql(table.Column)));
}

void SetPairNumber(PairTable table, AgentItem key, bool present, qint64 number)
{
    SetPairValues(table, key.AgentId, {key.VocabularyId}, SqlIf(present, Sql("%d", number)));
}

void SetSign(AgentItem key, const QString& sign)
{
    SetPairValues(Signs, key.AgentId, {key.VocabularyId}, SqlIf(!sign.isEmpty(), Sql("'%s'", sign)));
}

Result<> CheckBothExist(AgentItem key)
{
    if (!AgentExists(key.AgentId))
        return Refuse(AgentDeletedText);
    if (!IndexExists(key.VocabularyId))
        return Refuse(ComponentDeletedText);
    return {};
}

// Selects an ExPrice, then the further columns.
Sql SelectExPrices(const Sql& furtherColumns = {})
{
    return Sql("select R.AgentId,R.VocabularyId,R.UnitId,R.Price,R.MinValue,R.DivValue,R.DelayDay,S.Sign,"
               "R.Weight=(select min(Weight) from exprice where VocabularyId=R.VocabularyId)%s from exprice R "
               "left join sign S on S.VocabularyId=R.VocabularyId and S.AgentId=R.AgentId",
               furtherColumns);
}

std::vector<ExPriceRow> LoadExPriceRows(const Sql& condition)
{
    auto rows = SelectAll<ExPriceRow>(
        "%s %s join agent G on G.Id=R.AgentId left join unit P on P.Id=R.UnitId where %s order by %s,R.Weight,G.Id",
        SelectExPrices(Sql(",P.Code,%s,G.Code,G.Name", ItemLabelColumns())), JoinItem("R.VocabularyId"), condition,
        ItemCodeLevels());
    for (ExPriceRow& row : rows)
        row.AgentCode = ShownAgentCode(row.AgentCode);
    return rows;
}

// The lowest weight marks the main supplier.
qint64 SupplierWeight(const ExPrice& price)
{
    const auto [lowest, highest] = *SelectOne<qint64, qint64>(
        "select min(Weight),max(Weight) from exprice where VocabularyId=%d", price.VocabularyId);
    const auto current = GetPairValue<qint64>({"exprice", "Weight"}, {price.AgentId, price.VocabularyId});
    if (current && (*current == lowest) == price.IsMainSupplier)
        return *current;
    return price.IsMainSupplier ? lowest - 1 : highest + 1;
}

} // namespace

std::optional<TId> GetOtherVat(AgentItem key)
{
    return GetPairValue<TId>(OtherVats, key);
}

std::optional<TPercent> GetIndexDiscount(AgentItem key)
{
    return GetPairValue<TPercent>(Discounts, key);
}

std::optional<TMoney> GetAgentIndexPrice(AgentItem key)
{
    return GetPairValue<TMoney>(Prices, key);
}

QString GetIndexSign(AgentItem key)
{
    return GetPairValue<QString>(Signs, key).value_or(QString());
}

std::vector<AgentIndexConditionsRow> LoadAgentIndexConditions(TId agentId)
{
    using enum TIndexKind;
    return SelectAll<AgentIndexConditionsRow>(
        "select %s,S.Sign,V.Code,P.Price,R.Discount is not null,R.Discount,G.Discount from %s "
        "left join agent G on G.Id=%d "
        "left join agprice P on P.AgentId=G.Id and P.VocabularyId=D.Id "
        "left join discount R on R.AgentId=G.Id and R.VocabularyId=D.Id "
        "left join sign S on S.AgentId=G.Id and S.VocabularyId=D.Id "
        "left join othervat T on T.AgentId=G.Id and T.VocabularyId=D.Id "
        "left join vat V on V.Id=T.VatId where %s order by %s",
        ItemLabelColumns(), ItemTables(), agentId, ItemKindCondition({SemiProduct, Product, Goods}), ItemCodeLevels());
}

AgentIndexConditions GetAgentIndexConditions(AgentItem key)
{
    return ReadAtOneMoment([key] {
        const std::optional<TPercent> discount = GetIndexDiscount(key);
        return AgentIndexConditions{.VatId = GetOtherVat(key).value_or(0),
                                    .Sign = GetIndexSign(key),
                                    .Price = GetAgentIndexPrice(key).value_or(0),
                                    .General = !discount,
                                    .Discount = discount.value_or(0)};
    });
}

Result<> SaveAgentIndexConditions(AgentItem key, const AgentIndexConditions& conditions)
{
    // A price that is not above 0 removes the contract price, and the general discount leaves the item's.
    if (Result<> checked = FirstRefusal(
            {CheckLimit(std::max<TMoney>(conditions.Price, 0), InputLimits::Amount, "Cena"),
             conditions.General ? Result<>{} : CheckLimit(conditions.Discount, InputLimits::Discount, "Rabat")});
        !checked)
        return checked;
    return LockedWrite("vocabulary4 D write,agent write,othervat write,discount write,sign write,agprice write", [&] {
        return CheckBothExist(key).map([&] {
            SetPairNumber(OtherVats, key, conditions.VatId > 0, conditions.VatId);
            SetPairNumber(Discounts, key, !conditions.General, conditions.Discount);
            SetPairNumber(Prices, key, conditions.Price > 0, conditions.Price);
            SetSign(key, conditions.Sign);
        });
    });
}

Result<> SetAgentDiscounts(TId agentId, const TDatabaseIdArray& items, TPercent discount)
{
    if (discount >= 0)
        if (Result<> checked = CheckLimit(discount, InputLimits::Discount, "Rabat"); !checked)
            return checked;
    return LockedWrite("agent write,discount write", [&]() -> Result<> {
        if (!AgentExists(agentId))
            return Refuse(AgentDeletedText);
        SetPairValues(Discounts, agentId, items, SqlIf(discount >= 0, Sql("%d", discount)));
        return {};
    });
}

std::optional<ExPrice> GetExPrice(AgentItem key)
{
    return SelectOne<ExPrice>("%s where R.AgentId=%d and R.VocabularyId=%d", SelectExPrices(), key.AgentId,
                              key.VocabularyId);
}

std::optional<ExPrice> GetMainSupplierPrice(TId vocabularyId)
{
    return SelectOne<ExPrice>("%s where R.VocabularyId=%d order by R.Weight,R.AgentId limit 1", SelectExPrices(),
                              vocabularyId);
}

qint64 CountItemSuppliers(TId vocabularyId)
{
    return SelectValue("select count(*) from exprice where VocabularyId=%d", vocabularyId);
}

std::vector<ExPriceRow> LoadAgentExPrices(TId agentId)
{
    return LoadExPriceRows(Sql("R.AgentId=%d", agentId));
}

std::vector<ExPriceRow> LoadIndexSuppliers(TId vocabularyId)
{
    using enum TIndexKind;
    return LoadExPriceRows(
        Sql("R.VocabularyId=%d and %s", vocabularyId, ItemKindCondition({RawMaterial, Goods, Tool})));
}

Result<> SaveExPrice(const ExPrice& price)
{
    if (Result<> checked = FirstRefusal({CheckLimit(price.Price, InputLimits::OrderPrice, "Cena"),
                                         CheckLimit(price.DivValue, InputLimits::SupplierPackCount, "Pak."),
                                         CheckLimit(price.MinValue, InputLimits::SupplierPackCount, "Min. Ilość"),
                                         CheckLimit(price.DelayDay, InputLimits::DeliveryDays, "Dni")});
        !checked)
        return checked;
    const AgentItem key{price.AgentId, price.VocabularyId};
    return LockedWrite("vocabulary4 D write,agent write,exprice write,sign write", [&] {
        return CheckBothExist(key).map([&] {
            Execute("replace into exprice set AgentId=%d,VocabularyId=%d,UnitId=%d,Price=%d,MinValue=%d,DivValue=%d,"
                    "DelayDay=%d,Weight=%d",
                    price.AgentId, price.VocabularyId, price.UnitId, price.Price, price.MinValue, price.DivValue,
                    price.DelayDay, SupplierWeight(price));
            SetSign(key, price.Sign);
        });
    });
}

Result<> DeleteExPrice(AgentItem key)
{
    return LockedWrite("exprice write,sign write", [&]() -> Result<> {
        Execute("delete from exprice where AgentId=%d and VocabularyId=%d", key.AgentId, key.VocabularyId);
        SetSign(key, {});
        return {};
    });
}
