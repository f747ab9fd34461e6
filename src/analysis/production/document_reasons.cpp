#include "analysis/production/document_reasons.h"

#include "analysis/frame/analysis_window.h"
#include "analysis/production/document_reasons_queries.h"
#include "core/dates.h"
#include "data/dictionaries/employees.h"
#include "data/dictionaries/warehouses.h"
#include "masterdata/partners/employee_list.h"
#include "masterdata/stock/item_selector.h"
#include "ui/controls.h"
#include "ui/edits/index_mask_edit.h"
#include "ui/open_window.h"

namespace {

// What tells the two windows apart.
struct ReasonWindowShape {
    QString Name;
    QString Caption;
    TDocumentReason Reason;
    QString ReasonCodeTitle;
    QString ReasonNameTitle;
    QString SumCaption;
    // The three boxes, in the order in which one comes back when the one before it is cleared as the last.
    QString Flagged;
    QString NotFlagged;
    QString Unmarked;
    TIndexKinds PickedKinds;
    TId PickerStockId; // of the "Magazyn" picker
    bool ByEmployer = false;
};

// The rejects write their item codes in the list's font, the waste in fixed pitch.
ColumnOf<TDocumentReasonRecord> IndexColumn(const ReasonWindowShape& shape)
{
    auto column = Col::Code("Indeks", [](const TDocumentReasonRecord& row) { return row.Item.Code; });
    if (shape.ByEmployer)
        column.ListFont();
    return column;
}

ColumnsOf<TDocumentReasonRecord> ReasonColumns(const ReasonWindowShape& shape)
{
    using Row = TDocumentReasonRecord;
    ColumnsOf<Row> columns{Col::Code("Zlecenie", &Row::Order)};
    if (shape.ByEmployer)
        columns.push_back(Col::Text("Pracownik", &Row::Employee));
    for (ColumnOf<Row> column : ColumnsOf<Row>{
             Col::Code(shape.ReasonCodeTitle, &Row::ReasonCode),
             Col::Text(shape.ReasonNameTitle, &Row::ReasonName),
             IndexColumn(shape),
             Col::Text("Nazwa", [](const Row& row) { return row.Item.Name; }),
             Col::Text("Jm", [](const Row& row) { return row.Item.UnitCode; }).Tight(),
             Col::Quantity("Ilość", &Row::Count),
             Col::Price("Wartość", &Row::Value),
             Col::Date("Data", &Row::RegDate),
             Col::Code("Dokument", &Row::Document),
         })
        columns.push_back(std::move(column));
    return columns;
}

class DocumentReasonWindow : public AnalysisWindow<TDocumentReasonRecord> {
public:
    static constexpr TRights RequiredRights = TRight::QualityAnalyses;

protected:
    explicit DocumentReasonWindow(ReasonWindowShape shape)
        : AnalysisWindow({
              .Name = shape.Name,
              .Caption = shape.Caption,
              .MinimumSize = {760, 296},
              .FirstSize = {shape.ByEmployer ? 1140 : 1000, 500},
              .Columns = ReasonColumns(shape),
              .Load = [this] { return LoadDocumentReasons(Filter()); },
              .Sums = {{"ESumValue", shape.SumCaption, &TDocumentReasonRecord::Value}},
              .SumsShown = [this] { return !VList->IsEmpty(); },
          }),
          m_shape(std::move(shape)),
          // Only the rejects are by worker.
          EEmployer(m_shape.ByEmployer
                        ? new TAutoAdjust("EEmployer", {.Load = LoadWorkerLookup,
                                                        .Pick = PickWorker,
                                                        .Chars = 10,
                                                        .FixedPitch = true,
                                                        .Hint = "Pole do wprowadzenia symbolu pracownika"})
                        : nullptr),
          BtnFiltrR(new TCheckBox("BtnFiltrR", m_shape.Flagged, true)),
          BtnFiltrS(new TCheckBox("BtnFiltrS", m_shape.NotFlagged, true)),
          BtnFiltrT(new TCheckBox("BtnFiltrT", m_shape.Unmarked, true))
    {
        FormItems filters{Captioned("&Szablon wyrobu", EItem)};
        if (EEmployer != nullptr)
            filters.push_back(Captioned("&Pracownik", EEmployer).Width(24));
        AddFilter(Row{EPeriod, Row(filters), Stretch{}}, EPeriod);
        ReloadOn(EItem, DefaultDelayMs);
        if (EEmployer != nullptr)
            ReloadOn(EEmployer, DefaultDelayMs);
        const std::vector<TCheckBox*> boxes{BtnFiltrR, BtnFiltrS, BtnFiltrT};
        KeepOneCheckedInTurn(boxes);
        // Shown in the order of the window they belong to.
        const bool unmarkedFirst = m_shape.Reason == TDocumentReason::Waste;
        AddHeader(unmarkedFirst ? Row{BtnFiltrT, BtnFiltrS, BtnFiltrR, Stretch{}}
                                : Row{BtnFiltrR, BtnFiltrS, BtnFiltrT, Stretch{}});
        for (TCheckBox* box : boxes)
            ReloadOn(box, DefaultDelayMs);
    }

private:
    DocumentReasonFilter Filter() const
    {
        return {.Reason = m_shape.Reason,
                .From = EPeriod->From(),
                .To = EPeriod->To(),
                .Mask = EItem->Value(),
                .Flagged = BtnFiltrR->Value(),
                .NotFlagged = BtnFiltrS->Value(),
                .Unmarked = BtnFiltrT->Value(),
                .EmployerId = EEmployer != nullptr ? EEmployer->Value() : 0};
    }

    void PickItem()
    {
        const auto source = static_cast<ItemSource>(EItem->Button()->Value());
        const std::optional<TId> id =
            SearchItem(source, {.StockId = m_shape.PickerStockId, .Kinds = m_shape.PickedKinds});
        if (const std::optional<Item> item = id ? GetItem(*id) : std::nullopt)
            EItem->SetItemCode(item->Code);
        EItem->setFocus();
        EItem->selectAll();
    }

    ReasonWindowShape m_shape;
    PeriodFilter* EPeriod = new PeriodFilter(FirstDayOfYear(YearOf(Today())), Today(),
                                             {.From = "&Od daty", .To = "D&o daty", .Warning = PeriodWarning::Never});
    IndexMaskEdit* EItem =
        new IndexMaskEdit("EItem", {.Button = {.Click = [this] { PickItem(); }, .Modes = ItemSourceModes()}});
    TAutoAdjust* EEmployer;
    TCheckBox* BtnFiltrR;
    TCheckBox* BtnFiltrS;
    TCheckBox* BtnFiltrT;
};

class TAAnalizeDocumentWaste : public DocumentReasonWindow {
public:
    TAAnalizeDocumentWaste()
        : DocumentReasonWindow({
              .Name = "TAAnalizeDocumentWaste",
              .Caption = "Analiza przyczyn powstania odpadów ...",
              .Reason = TDocumentReason::Waste,
              .ReasonCodeTitle = "Kod odpadu",
              .ReasonNameTitle = "Nazwa przyczyny odpadu",
              .SumCaption = "Razem wartość",
              .Flagged = "Technologiczne",
              .NotFlagged = "&Nie technologiczne",
              .Unmarked = "Nie&oznaczone",
              // The waste warehouse holds raw materials.
              .PickedKinds = {TIndexKind::RawMaterial, TIndexKind::SemiProduct, TIndexKind::Product},
              .PickerStockId = GetSpecialStockId(TStockType::ODP),
          })
    {
    }
};

class TAAnalizeDocumentDefect : public DocumentReasonWindow {
public:
    TAAnalizeDocumentDefect()
        : DocumentReasonWindow({
              .Name = "TAAnalizeDocumentDefect",
              .Caption = "Analiza przyczyn powstania Wyrobów Niezgodnych ...",
              .Reason = TDocumentReason::Defect,
              .ReasonCodeTitle = "Kod braku",
              .ReasonNameTitle = "Nazwa przyczyny braku",
              .SumCaption = "Razem koszt",
              .Flagged = "N&aprawialne",
              .NotFlagged = "&Nie naprawialne",
              .Unmarked = "Nie &oznaczone",
              .PickedKinds = {TIndexKind::SemiProduct, TIndexKind::Product},
              .PickerStockId = FindStockByType(TStockType::BRA),
              .ByEmployer = true,
          })
    {
    }
};

} // namespace

void ShowAnalizeDocumentWaste()
{
    ShowSingle<TAAnalizeDocumentWaste>();
}

void ShowAnalizeDocumentDefect()
{
    ShowSingle<TAAnalizeDocumentDefect>();
}
