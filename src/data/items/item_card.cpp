#include "data/items/item_card.h"

#include "core/numbers.h"
#include "core/sql/one_moment.h"
#include "core/sql/sql.h"
#include "data/dictionaries/vat_rates.h"
#include "data/items/catalogue.h"
#include "data/items/item_sql.h"

namespace {

void ReadListPrices(ItemCard& card)
{
    std::vector<Sql> columns;
    for (TId list = 0; list <= LastPriceList; ++list)
        columns.push_back(GetPriceListColumn(list));
    card.ListPrices = SelectValue<decltype(card.ListPrices)>("select %s from catalogue where VocabularyId=%d",
                                                             Sql::Join(columns, ","), card.Id);
}

void ReadFurtherUnits(ItemCard& card)
{
    for (const auto& [position, unit] : SelectAll<int, FurtherUnit>(
             "select Pos,UnitId,Nominator,Denominator from recount where VocabularyId=%d and Pos in (1,2)", card.Id))
        card.FurtherUnits[position - 1] = unit;
}

Sql ItemFields(const ItemCard& card)
{
    return Sql("Name='%s',AlterName='%s',CatNumber='%s',PicNumber='%s',Info='%s',Char1='%s',Char2='%s',Char3='%s',"
               "Price=%d,UnitId=%d,Deposit=%d",
               card.Name, card.AlterName, card.CatNumber, card.PicNumber, card.Info, card.Chars[0], card.Chars[1],
               card.Chars[2], card.Price, card.UnitId, card.Deposit);
}

// These two complete the card with what only the database can tell.
void InsertItemRow(ItemCard& card)
{
    OrThrow(CheckNewSymbol({ItemLevel - 1, card.GroupId}, card.StoredCode()));
    card.Id =
        Insert("insert into vocabulary4 set Parent=%d,Code='%s',%s", card.GroupId, card.StoredCode(), ItemFields(card));
    if (card.VatId < 1)
        card.VatId = GetDefaultVatId();
    if (card.UnitId == 0)
        card.FurtherUnits = {};
}

void UpdateItemRow(ItemCard& card)
{
    if (!Exists("select Id from vocabulary4 where Id=%d", card.Id))
        throw Error(SymbolDeletedText);
    Execute("update vocabulary4 set %s where Id=%d", ItemFields(card), card.Id);
    if (card.VatId < 1)
        card.VatId = SelectValue("select min(Id) from vat where Enabled=1");
}

void WritePrices(const ItemCard& card)
{
    Sql fields("VatId=%d,Pkwiu='%s',LPrice=%d", card.VatId, card.Pkwiu, RoundToHundredths(card.MinimumPrice));
    for (TId list = 0; list <= LastPriceList; ++list)
        fields += Sql(",%s=%d", GetPriceListColumn(list), RoundToHundredths(card.ListPrices[list]));

    if (Exists("select VocabularyId from catalogue where VocabularyId=%d", card.Id))
        Execute("update catalogue set %s where VocabularyId=%d", fields, card.Id);
    else if (card.VatId > 0 || !card.Pkwiu.isEmpty() || card.MinimumPrice > 0 || std::ranges::max(card.ListPrices) > 0)
        Execute("insert into catalogue set VocabularyId=%d,%s", card.Id, fields);
}

void WriteBarCode(const ItemCard& card)
{
    Execute("delete from barcode where VocabularyId=%d", card.Id);
    if (!card.BarCode.isEmpty())
        Execute("insert into barcode set VocabularyId=%d,Code='%s'", card.Id, card.BarCode);
}

void WriteStockCard(const ItemCard& card)
{
    if (card.StockId == 0)
        return;
    Execute("replace into edge set VocabularyId=%d,StockId=%d,MinState=%d,MaxState=%d,Info='%s'", card.Id, card.StockId,
            card.StockCard.MinState, card.StockCard.MaxState, card.StockCard.Info);
}

// Written anew, since a unit that moves to the other position would meet itself in the unique key.
void WriteFurtherUnits(const ItemCard& card)
{
    Execute("delete from recount where VocabularyId=%d", card.Id);
    int position = 0;
    for (const FurtherUnit& unit : card.FurtherUnits) {
        if (unit.UnitId > 0)
            Execute("insert into recount set VocabularyId=%d,Pos=%d,UnitId=%d,Nominator=%d,Denominator=%d", card.Id,
                    ++position, unit.UnitId, unit.Nominator, unit.Denominator);
    }
}

void WriteTable(const QString& table, void (*write)(const ItemCard&), const ItemCard& card)
{
    try {
        write(card);
    } catch (const EQuery&) {
        throw Error("Coś źle z tablicą " + table);
    }
}

std::optional<ItemCard> ReadItemCard(TId id)
{
    auto card = SelectOne<ItemCard>(
        "select D.Id,D.Parent,A.WordType,concat(A.Code,'-',B.Code,'-',C.Code,'-'),trim(left(D.Code,%0:d)),"
        "trim(substring(D.Code,%0:d+1)),D.Name,D.AlterName,D.CatNumber,D.PicNumber,D.Info,D.Char1,D.Char2,D.Char3,"
        "D.UnitId,D.Price,greatest(D.Deposit,1),R.Code,T.VatId,T.Pkwiu,T.LPrice from %s"
        " left join catalogue T on T.VocabularyId=D.Id left join barcode R on R.VocabularyId=D.Id where D.Id=%d",
        ItemCodeLength, ItemTables(), id);
    if (!card)
        return {};
    card->FurtherUnits = {};
    ReadListPrices(*card);
    ReadFurtherUnits(*card);
    return card;
}

} // namespace

QString ItemCard::StoredCode() const
{
    return Code.leftJustified(ItemCodeLength + ItemExtensionLength - Extension.size()) + Extension;
}

std::optional<ItemCard> GetItemCard(TId id)
{
    // The card, its list prices and its further units, which one write saves, of one moment.
    return ReadAtOneMoment([id] { return ReadItemCard(id); });
}

Result<TId> SaveItemCard(const ItemCard& card)
{
    const Sql locks("vocabulary3 write,vocabulary4 write,catalogue write,barcode write,edge write,recount write,"
                    "vat write");
    return LockedWrite(locks, [&]() -> Result<TId> {
        ItemCard saved = card;
        (card.Id == 0 ? InsertItemRow : UpdateItemRow)(saved);
        WriteTable("catalogue", WritePrices, saved);
        WriteTable("barcode", WriteBarCode, saved);
        WriteTable("edge", WriteStockCard, saved);
        WriteTable("recount", WriteFurtherUnits, saved);
        return saved.Id;
    });
}
