#include "masterdata/stock/stock_card_queries.h"

#include "core/numbers.h"
#include "core/sql/sql.h"
#include "data/items/item_sql.h"

std::vector<StockCard> LoadStockCards(TId stockId)
{
    std::vector<StockCard> cards = SelectAll<StockCard>(
        "select %s,M.StockId,D.CatNumber,D.PicNumber,M.Info from edge M %s where M.StockId=%d and U.Id is not null",
        ItemLabelColumns(), JoinItem("M.VocabularyId"), stockId);
    QHash<TId, StockCard*> byItem;
    for (StockCard& card : cards)
        byItem.insert(card.Id, &card);

    for (const auto& [itemId, count, price] :
         SelectAll<TId, TQuantity, TMoney>("select VocabularyId,Count,Price from content where StockId=%d", stockId)) {
        if (StockCard* card = byItem.value(itemId)) {
            card->Count += count;
            card->Value += StockValue(count, price);
        }
    }
    for (const auto& [itemId, count] : SelectAll<TId, TQuantity>(
             "select VocabularyId,sum(Count) from reservationwait where ExStockId=%d group by VocabularyId", stockId)) {
        if (StockCard* card = byItem.value(itemId))
            card->Reserved = count;
    }
    return cards;
}

std::optional<StockCardDetails> GetStockCardDetails(EdgeKey key)
{
    return SelectOne<StockCardDetails>(
        "select V.Code,T.Pkwiu,T.HPrice,T.MPrice,T.LPrice,R.Code,D.Price,M.MinState,M.MaxState,D.AlterName,"
        "(select group_concat(S.Code order by S.Code separator ', ') from edge E join stock S on S.Id=E.StockId"
        " where E.VocabularyId=D.Id)"
        " from edge M join vocabulary4 D on D.Id=M.VocabularyId left join catalogue T on T.VocabularyId=D.Id"
        " left join barcode R on R.VocabularyId=D.Id left join vat V on V.Id=T.VatId"
        " where M.StockId=%d and M.VocabularyId=%d",
        key.StockId, key.VocabularyId);
}

TId FindStockCardByBarCode(TId stockId, const QString& barCode)
{
    return SelectOne<TId>("select B.VocabularyId from barcode B join edge E on E.VocabularyId=B.VocabularyId"
                          " where E.StockId=%d and B.Code='%s' order by B.VocabularyId limit 1",
                          stockId, barCode)
        .value_or(0);
}
