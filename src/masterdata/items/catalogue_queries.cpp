#include "masterdata/items/catalogue_queries.h"

#include "core/sql/sql.h"
#include "data/items/item_sql.h"

ItemDetails GetItemDetails(TId itemId)
{
    return SelectValue<ItemDetails>(
        "select U.Code,T.HPrice,T.MPrice,T.LPrice,V.Code,T.Pkwiu,R.Code,"
        "(select group_concat(S.Code order by S.Code separator ', ') from edge E join stock S on S.Id=E.StockId"
        " where E.VocabularyId=D.Id),D.AlterName from vocabulary4 D left join barcode R on R.VocabularyId=D.Id"
        " left join unit U on U.Id=D.UnitId left join catalogue T on T.VocabularyId=D.Id"
        " left join vat V on V.Id=T.VatId where D.Id=%d",
        itemId);
}

std::vector<CatalogueLine> LoadCatalogueLines()
{
    return SelectAll<CatalogueLine>(
        "select A.WordType,%0:s,A.Name,B.Name,C.Name,D.Name,U.Code from %1:s order by A.WordType,%0:s",
        ItemCodeLevels(), ItemTables());
}
