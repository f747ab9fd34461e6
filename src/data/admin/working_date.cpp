#include "data/admin/working_date.h"

#include "core/dates.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/admin/users.h"
#include "data/documents/document_rows.h"
#include "data/items/item_sql.h"
#include "data/stocktaking/stocktaking.h"

namespace {

struct Lot {
    TId ItemId = 0;
    TQuantity Count = 0;
    TMoney Price = 0;
};

void InsertBalance(TDocType type, TId stockId, TDay date, const std::vector<Lot>& lots)
{
    const TId documentId =
        InsertDocumentRow({.DocType = type, .StockId = stockId, .Number = 1, .RegDate = date, .DocDate = date});
    std::vector<FlowRow> rows;
    for (const Lot& lot : lots)
        rows.push_back({.DocumentId = documentId,
                        .VocabularyId = lot.ItemId,
                        .Count = type == TDocType::BZ ? -lot.Count : lot.Count,
                        .Price = lot.Price});
    InsertFlowRows(rows);
}

void InsertBalances(const DateChange& change)
{
    for (const TId stockId : SelectAll<TId>("select Id from stock where StockType<>%d order by Id", TStockType::USL)) {
        const auto lots =
            SelectAll<Lot>("select D.Id,content.Count,content.Price from content %s where content.StockId=%d "
                           "order by %s,content.Id",
                           JoinItemLevels("content.VocabularyId"), stockId, ItemCodeLevels());
        InsertBalance(TDocType::BZ, stockId, change.From, lots);
        InsertBalance(TDocType::BO, stockId, change.To, lots);
    }
}

void RestartNumbering()
{
    using namespace StateKeys;
    using namespace StateGroups;
    for (const StateKey counter : {OrderNumber, CommisionNumber, ExOrderNumber, ImOrderNumber, EmOrderNumber})
        SetStateValue(counter, 1);
    for (const int group :
         {DocumentNumbers, InvoiceNumbers, CorrectionNumbers, CashInNumbers, CashOutNumbers, CashReportNumbers})
        ResetCounterGroup(group);
}

// The stocktaking is looked at here, under the lock: it may have begun since the window was opened.
bool IsAuthorised(const DateChange& change)
{
    if (change.AdminPassword)
        return CheckAdminPassword(change.AdminPassword->trimmed());
    return !change.ChangesMonth() && GetRemanentState() == 0;
}

} // namespace

bool DateChange::ChangesYear() const
{
    return YearOf(From) != YearOf(To);
}

bool DateChange::ChangesMonth() const
{
    return FirstDayOfMonth(From) != FirstDayOfMonth(To);
}

Result<> MoveWorkingDate(const DateChange& change)
{
    if (const Result<> checked = CheckRecordDay(change.To, "Nowa data"); !checked)
        return checked;
    if (change.To <= change.From)
        return Refuse("Nowa data musi być późniejsza niż data systemu");
    const Sql locks("state write, user write, stock write, content write, document write, flow write, %s",
                    ItemReadLocks());
    return LockedWrite(locks, [&]() -> Result<> {
        if (GetSystemDate() != change.From)
            return Refuse("Datę systemową zmieniono z innego stanowiska");
        if (!IsAuthorised(change))
            return Refuse("Niepoprawnie wpisano haslo administratora");
        if (change.ChangesYear()) {
            InsertBalances(change);
            RestartNumbering();
        }
        SetSystemDate(change.To);
        return {};
    });
}
