#include "data/production/labour_card_operations.h"

#include "core/numbers.h"
#include "core/sql/sql.h"
#include "data/items/item_sql.h"
#include "data/production/labour_rules.h"

namespace {

struct CardOperationRow {
    ItemLabel Item;
    QString SlotName;
    TQuantity Count = 0;
    TQuantity Done = 0;
    TQuantity Waste = 0;
    TMoney Price = 0;
    TId RequestId = 0;
    qint64 Weight = 0;
    qint64 Ext = 0;
    bool NoMul = false;
    int Pmr = 0;
    TSeconds UnitTime = 0;
    TId UnitId = 0;
};

QString LevelPattern(const QString& code)
{
    return code.trimmed().isEmpty() ? QStringLiteral("%") : EscapeLikePattern(code.trimmed());
}

} // namespace

TPRList LoadCardOperations(const CardOperationFilter& filter)
{
    const TQuantity orderCount = SelectValue("select Count from commision where Id=%d", filter.CommisionId);
    const auto rows = SelectAll<CardOperationRow>(
        "select %s,C.Name,R.Count,R.Done,R.Waste,D.Price,R.Id,R.Weight,R.Ext,R.NoMul,R.Pmr,ifnull(U.Time,0),D.UnitId "
        "from commisionrequest R %s where R.CommisionId=%d and R.Done<R.Count and R.Weight<=%d and C.Code like '%s' "
        "and B.Code like '%s' and A.Code like '%s' and A.WordType=%d order by R.Weight,R.Id",
        ItemLabelColumns(), JoinItem("R.VocabularyId"), filter.CommisionId, filter.LastStep,
        LevelPattern(filter.LevelC), LevelPattern(filter.LevelB), LevelPattern(filter.LevelA),
        int(TIndexKind::Operation));

    TPRList operations;
    operations.reserve(rows.size());
    for (const CardOperationRow& row : rows) {
        const TQuantity open = row.Count - row.Done;
        operations.push_back({
            .Id = row.Item.Id,
            .RequestId = row.RequestId,
            .VocabularyId = row.Item.Id,
            .UnitId = row.UnitId,
            .OprNominator = row.NoMul ? 1000 : orderCount,
            .OprDenominator = row.Count,
            .UnitTime = row.UnitTime,
            .Count = open,
            .EmployerCount = EmployerShareOfOpen(row.Waste, open, row.Count),
            .DisposedCount = open,
            .Price = row.Price,
            .Code = row.Item.Code,
            .Name = row.Item.Name,
            .UnitCode = row.Item.UnitCode,
            .SlotName = row.SlotName,
            .StepText = QString::number(row.Weight) + NumberToLetterSuffix(row.Ext),
            .Pmr = row.Pmr,
            .NoMul = row.NoMul,
        });
    }
    return operations;
}
