#include "analysis/production/work_state.h"

#include "analysis/frame/analysis_filters.h"
#include "analysis/frame/analysis_window.h"
#include "analysis/production/work_state_queries.h"
#include "core/numbers.h"
#include "data/admin/messages.h"
#include "data/production/production_orders.h"
#include "report/print_composite.h"
#include "ui/controls.h"
#include "ui/edits/index_mask_edit.h"
#include "ui/message_dialog.h"
#include "ui/rules.h"
#include "ui/standard_commands.h"
#include "warehouse/frame/order_field.h"

namespace {

const QColor Red(0xFF, 0, 0);

LookupOptions WorkStateOrderLookup()
{
    LookupOptions options =
        CommisionLookup({.Open = true,
                         .Closed = true,
                         .WithAgent = false,
                         .Kinds = {TCommType::Product, TCommType::NonProduct, TCommType::NonProduction}});
    // The picker offers only the orders for a product.
    options.Pick =
        CommisionLookup({.Open = true, .Closed = true, .WithAgent = false, .Kinds = {TCommType::Product}}).Pick;
    return options;
}

void PrintWorkState(const WorkStateFilter& filter, const QString& mask, const TWorkFlowList& rows)
{
    using namespace Rpt;
    QString order = "Wszystkie";
    if (filter.CommisionId > 0)
        order = GetCommisionNumber(filter.CommisionId);
    else if (filter.Open != filter.Closed)
        order = filter.Open ? "Otwarte" : "Zamknięte";
    Table table{TextColumn("Zlecenie\nNazwa"), CodeColumn("Indeks"),          ShortColumn("J.m."),
                QuantityColumn("Wg normy"),    QuantityColumn("Zaplanowano"), QuantityColumn("W toku")};
    for (const TWorkFlowRecord& row : rows)
        table.Add({Stack{row.OrderText, row.Name}, row.Code, row.UnitCode, row.NormCount, row.Planned,
                   row.InProgress > 0 ? Block(row.InProgress) : Block(QString())});
    Preview(TableReport(
        "Analiza stanu prac",
        {{"Zlecenie: ", order}, {"Filtr na indeksy: ", Text(QString(mask).replace(QChar(0x2022), ' ')).Mono()}},
        std::move(table), {.SkipEmpty = true, .Continuation = "Kontynuacja \"analizy stanu prac\" ..."}));
}

class TAAnalizeWorkFlow : public AnalysisWindow<TWorkFlowRecord> {
public:
    static constexpr TRights RequiredRights = TRight::ProductionReports;

    TAAnalizeWorkFlow()
        : AnalysisWindow({
              .Name = "TAAnalizeWorkFlow",
              .Caption = "Analiza stanu prac ...",
              .MinimumSize = {440, 296},
              .FirstSize = {900, 500},
              .ListCaption = "&Lista prac",
              .StaleColor = StaleListRed,
              .RefreshCaption = "Odśwież",
              .Columns = Columns(),
              .List = {.ByIndex = true, .SortColumn = 0},
              .Load = [this] { return LoadWorkState(Filter()); },
              .Export = false,
              .Print = [this] { PrintWorkState(Filter(), EIndex->text(), VList->Rows()); },
          })
    {
        AddFilter(Row{Captioned("&Filtr na indeksy", EIndex), Captioned("&Zlecenie", ECommision).Width(20),
                      Column{BtnFilterA, BtnFilterC}, Stretch{}},
                  EIndex);
        ReloadOn(ECommision, DefaultDelayMs);
        ReloadOn(BtnFilterA, DefaultDelayMs);
        ReloadOn(BtnFilterC, DefaultDelayMs);
        KeepOneChecked(BtnFilterA, BtnFilterC);
        EnableWhen(BtnFilterA, [this] { return ECommision->Value() <= 0; });
        EnableWhen(BtnFilterC, [this] { return ECommision->Value() <= 0; });
        AddButton(SendCommand({}, [this] {
            NotifyUsers(TMessageKind::WorkProgress, WorkStateMessageText(Filter()));
            VList->setFocus();
        }));
    }

    void ApplyMessage(const WorkStateFilter& filter)
    {
        EIndex->SetValue(filter.Mask);
        ECommision->SetValue(filter.CommisionId);
        BtnFilterA->SetValue(filter.Open);
        BtnFilterC->SetValue(filter.Closed);
    }

private:
    static ColumnsOf<TWorkFlowRecord> Columns()
    {
        const CellStyle boldRed{.Bold = true, .Color = Red};
        return {
            Col::Code("Zlecenie", &TWorkFlowRecord::OrderText)
                .SortBy(&TWorkFlowRecord::OrderText)
                .ThenBy(&TWorkFlowRecord::StageKey),
            Col::Code("Etap", &TWorkFlowRecord::Stage).Right().SortBy(&TWorkFlowRecord::StageKey),
            Col::Code("TPZ ...", [](const TWorkFlowRecord& row) { return row.SetUpKind(); })
                .Centered()
                .SortBy([](const TWorkFlowRecord& row) { return qint64(row.NoMul) * 2 + qint64(row.UnitTimed); }),
            Col::Code("Indeks", &TWorkFlowRecord::Code),
            Col::Text("Nazwa", &TWorkFlowRecord::Name),
            Col::Text("J.m.", &TWorkFlowRecord::UnitCode).Tight(),
            Col::Quantity("Wg normy", &TWorkFlowRecord::NormCount),
            Col::Quantity("Zaplanowano", &TWorkFlowRecord::Planned).StyleBy([boldRed](const TWorkFlowRecord& row) {
                return row.OverPlanned() ? boldRed : CellStyle{};
            }),
            Col::Quantity("W toku", &TWorkFlowRecord::InProgress)
                .OnlyIf([](const TWorkFlowRecord& row) { return row.InProgress > 0; })
                .Style(boldRed),
            Col::Code("Zaczęto", [](const TWorkFlowRecord& row) { return row.DefaultTime > 0 ? "*" : ""; })
                .Centered()
                .SortBy(&TWorkFlowRecord::DefaultTime)
                .Style({.Bold = true}),
        };
    }

    WorkStateFilter Filter() const
    {
        return {.Mask = EIndex->Value(),
                .CommisionId = ECommision->Value(),
                .Open = BtnFilterA->Value(),
                .Closed = BtnFilterC->Value()};
    }

    IndexMaskEdit* EIndex = new IndexMaskEdit("EIndex");
    TAutoAdjust* ECommision = new TAutoAdjust("ECommision", WorkStateOrderLookup());
    TCheckBox* BtnFilterA = new TCheckBox("BtnFilterA", "O&twarte", true);
    TCheckBox* BtnFilterC = new TCheckBox("BtnFilterC", "&Zamknięte");
};

} // namespace

void ShowAnalizeWorkFlow()
{
    ShowSingle<TAAnalizeWorkFlow>();
}

void ExecuteAnalizeWorkFlowFromMessage(const QString& text)
{
    const auto filter = ParseWorkStateMessage(text);
    if (!filter) {
        ShowError("Wiadomość o stanie prac jest niepełna.");
        return;
    }
    const auto window = BuildWindow<TAAnalizeWorkFlow>();
    if (!window)
        return;
    window->ApplyMessage(*filter);
    window->ShowModal();
}
