// The window in which one item is counted, portion by portion.
#include "core/numbers.h"
#include "data/items/items.h"
#include "data/stocktaking/comparison.h"
#include "masterdata/stock/portion_columns.h"
#include "masterdata/stock/sum_edit.h"
#include "ui/controls.h"
#include "ui/lists/list_view.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"
#include "ui/standard_commands.h"
#include "warehouse/stocktaking/entry_dialogs.h"
#include "warehouse/stocktaking/stocktaking_windows.h"

#include <algorithm>

namespace {

using Portion = TDetailContentItem;

TQuantity CountedOf(const Portion& row)
{
    return row.Count + row.Difference;
}

TMoney ValueOf(const Portion& row)
{
    return MulDiv(CountedOf(row), row.Price, QuantityScale);
}

bool IsOutsideBook(const Portion& row)
{
    return row.DetailId == 0 && row.EntryId != 0;
}

CellStyle DifferenceStyle(const Portion& row)
{
    return row.Difference == 0 ? CellStyle{}
                               : CellStyle{.Bold = true, .Color = row.Difference < 0 ? Qt::red : Qt::blue};
}

ColumnsOf<Portion> CountedColumns()
{
    return PortionColumns({
        Col::Quantity("Ilość", &CountedOf).StyleBy(&DifferenceStyle),
        Col::Price("Cena", &Portion::Price).StyleBy(&DifferenceStyle),
        Col::Price("Wartość", &ValueOf).StyleBy(&DifferenceStyle),
    });
}

class TARemanentEdit : public Window {
public:
    static constexpr TRights RequiredRights{TRight::Stocktaking};

    TARemanentEdit(TId stockId, TId itemId, TDocType docType)
        : Window("TARemanentEdit",
                 docType == TDocType::INW ? "Spis inwentaryzacjyjny : indeks ..." : "Remanent magazynu : indeks ...",
                 {730, 305}),
          m_stockId(stockId), m_itemId(itemId), m_docType(docType)
    {
        const auto hasRow = [this] { return VList->HasFocusedRow(); };
        Command* BtnAdd = AddCommand(AddRecordCommand({}, [this] { Add(); }));
        Command* BtnEdit = AddCommand(EditCommand(hasRow, [this] { Edit(); }));
        Command* BtnDelete = AddCommand(DeleteCommand(hasRow, [this] { Delete(); }));
        Command* BtnOk = AddCommand({.Name = "BtnOk",
                                     .Caption = "Akceptuj",
                                     .Key = Qt::CTRL | Qt::Key_Return,
                                     .Icon = Icon::Accept,
                                     .Enabled = [this] { return std::ranges::none_of(VList->Rows(), IsOutsideBook); },
                                     .Run = [this] { Accept(); }});
        const Item item = GetItem(itemId).value_or(Item{});
        SetFirstSize({900, 400});
        SetLayout(Column{
            Captioned(QString(item.Code).replace("&", "&&"), VList),
            Row{Captioned("Razem ilość", ESumCount), new TLabel("CUnit", item.Unit.Code),
                new TLabel("CName", item.Name, LabelStyle::Bold), Stretch{}, Captioned("Razem wartość", ESumValue)},
            Buttons{BtnAdd, BtnEdit, BtnDelete, Stretch{}, BtnOk, AddCancelCommand("Zamknij")},
        });
        SetPopupMenu(VList, {BtnAdd, BtnEdit, BtnDelete});
        VList->OnActivate += [BtnEdit] { BtnEdit->Execute(); };
        Reload();
    }

private:
    void Reload()
    {
        VList->SetRows(LoadCountedPortions(m_stockId, m_itemId));
        StockFigures sum;
        for (const Portion& row : VList->Rows())
            sum += {CountedOf(row), ValueOf(row)};
        ESumCount->SetValue(VList->IsEmpty() ? QString() : FormatDecimal3(sum.Count));
        ESumValue->SetValue(VList->IsEmpty() ? QString() : FormatDecimal4(sum.Value));
    }

    void Add()
    {
        while (ExecuteRemanentContent(m_docType, {.StockId = m_stockId, .VocabularyId = m_itemId}))
            Reload();
    }

    void Edit()
    {
        const Portion row = *VList->Focused();
        const auto execute = row.DetailId != 0 ? ExecuteRemanentContentQ : ExecuteRemanentContent;
        execute(m_docType,
                {.Id = row.EntryId, .StockId = m_stockId, .VocabularyId = m_itemId, .DetailId = row.DetailId});
        Reload();
    }

    void Delete()
    {
        const Portion row = *VList->Focused();
        CheckResult(row.EntryId != 0 ? DeleteRemanentEntry(row.EntryId) : MarkRemanentPortionMissing(row.DetailId));
        Reload();
    }

    void Accept()
    {
        if (CheckResult(AcceptRemanentItem(m_stockId, m_itemId)))
            accept();
    }

    const TId m_stockId;
    const TId m_itemId;
    const TDocType m_docType;
    ListView<Portion>* VList =
        Remember(new ListView<Portion>("VList", CountedColumns(), {.ByIndex = true, .SortColumn = Unsorted}));
    TextEdit* ESumCount = NewSumEdit("ESumCount");
    TextEdit* ESumValue = NewSumEdit("ESumValue");
};

} // namespace

bool ExecuteRemanentEdit(TId stockId, TId itemId)
{
    return RunModal<TARemanentEdit>(stockId, itemId, CurrentRemanentType()) != nullptr;
}
