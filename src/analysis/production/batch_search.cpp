#include "analysis/frame/analysis_window.h"
#include "analysis/production/batch_trace.h"
#include "analysis/production/batch_trace_rules.h"
#include "data/items/batches.h"
#include "entries/analyses.h"
#include "entries/warehouse.h"
#include "masterdata/stock/item_selector.h"
#include "ui/controls.h"

namespace {

// Everything that is stocked and received: materials, products, goods, tools and external services.
const TIndexKinds ReceivedKinds{TIndexKind::RawMaterial, TIndexKind::SemiProduct, TIndexKind::Product,
                                TIndexKind::Goods,       TIndexKind::Tool,        TIndexKind::ExternalService};

ColumnsOf<TRecordItem> BatchColumns()
{
    const CellStyle mono{.FixedPitch = true};
    return {
        Col::Code("Symbol", &TRecordItem::PartCode),
        Col::Code("Numer partii", &TRecordItem::PartName),
        Col::Code("Numer serii", &TRecordItem::SerialNumber),
        Col::Date("Data przyd.", &TRecordItem::UseTerm).Style(mono),
        Col::Date("Data użycia", &TRecordItem::RegDate).Style(mono),
        Col::Code("Dokument", &TRecordItem::DocNumber),
    };
}

// "Analiza identyfikacji partii": the batches under which an item came in, and their origin and trace. It asks no
// right of its own.
class TAAnalizePart : public AnalysisWindow<TRecordItem> {
public:
    TAAnalizePart()
        : AnalysisWindow({
              .Name = "TAAnalizePart",
              .Caption = "Analiza identyfikacji partii ...",
              .MinimumSize = {465, 271},
              .FirstSize = {760, 420},
              .Columns = BatchColumns(),
              .List = {.Id = &TRecordItem::PartId,
                       .Hint =
                           [](const TRecordItem& row) {
                               return row.Barcode.isEmpty() ? QString() : row.PartCode + "\n" + row.Barcode;
                           },
                       .MultiSelect = true,
                       .SortColumn = Unsorted},
              .Load = [this] { return Load(); },
              .View = [](const TRecordItem& row) { return OpenDocument(row.DocumentId); },
              .CanView = [this](const TRecordItem&) { return OpenDocument && VList->SelectedIndexes().size() == 1; },
              .Export = false,
          })
    {
        CItemName->setObjectName("CItemName");
        CItemName->setMinimumHeight(EItem->sizeHint().height());
        CItemName->setMinimumWidth(240);
        AddFilter(EPeriod, EPeriod);
        AddFilter(Row{Captioned("Indeks", EItem).Warn([this] { return EItem->Value() == 0; }).Width(24),
                      Captioned(" ", CItemName).Grow()},
                  EItem);
        AddSelectionButton("BtnComeFrom", "Pochodzenie", Qt::Key_F6, Icon::Left, ExecuteAnalizeComeFrom);
        AddSelectionButton("BtnContented", "Śledzenie", Qt::Key_F7, Icon::Right, ExecuteAnalizeContented);
    }

private:
    std::vector<TRecordItem> Load() const
    {
        if (EItem->Value() == 0)
            return {};
        return GroupBatchReceipts(
            LoadPartAnalysis({.VocabularyId = EItem->Value(), .FromDate = EPeriod->From(), .ToDate = EPeriod->To()}));
    }

    // The receipt lines of every selected batch, at once.
    TDatabaseIdArray SelectedLines() const
    {
        TDatabaseIdArray ids;
        for (const int index : VList->SelectedIndexes())
            for (const TId id : VList->At(index).FlowIds)
                ids.push_back(id);
        return ids;
    }

    void AddSelectionButton(const QString& name, const QString& caption, QKeyCombination key, Icon icon,
                            const Entry<void(const TDatabaseIdArray&)>& entry)
    {
        AddButton({.Name = name,
                   .Caption = caption,
                   .Key = key,
                   .Icon = icon,
                   .Enabled = [this, &entry] { return entry && !VList->SelectedIndexes().empty(); },
                   .Run =
                       [this, &entry] {
                           if (const TDatabaseIdArray ids = SelectedLines(); !ids.empty())
                               entry(ids);
                           VList->setFocus();
                       }});
    }

    PeriodFilter* EPeriod =
        new PeriodFilter(0, 0, {.From = "&Od daty", .To = "D&o daty", .Warning = PeriodWarning::Never});
    ItemEdit* EItem = new ItemEdit("EItem", {.Kinds = ReceivedKinds});
    TLabel* CItemName = EItem->NewNameLabel();
};

} // namespace

void ShowAnalizePart()
{
    ShowSingle<TAAnalizePart>();
}
