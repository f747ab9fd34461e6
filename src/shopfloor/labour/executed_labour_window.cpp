#include "shopfloor/labour/executed_labour_window.h"

#include "data/dictionaries/employees.h"
#include "data/production/labour_lines.h"
#include "data/technology/machines.h"
#include "masterdata/partners/employee_list.h"
#include "shopfloor/labour/execution_line_dialog.h"
#include "shopfloor/labour/labour_document_queries.h"
#include "shopfloor/labour/labour_document_window.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"

#include <algorithm>

namespace {

TPRList ExecutedLines(TId documentId)
{
    return LoadExecutedOperationList({.DocumentId = documentId});
}

// Takes planned lines of an order over, in whole or in part, with what was really done.
class TADocRR : public LabourDocumentWindow {
public:
    TADocRR(TId stockId, TId id)
        : LabourDocumentWindow(stockId, id,
                               {.Name = "TADocRR",
                                .Caption = "Dokument RPN - Realizacja zaplanowanej pracochłonności normatywnej ...",
                                .MinimumSize = {640, 480},
                                .DocType = TDocType::RPN,
                                .LatestDays = 0,
                                .OrderKinds = {TCommType::Product, TCommType::NonProduct, TCommType::NonProduction},
                                .OpenOrClosedOrders = true,
                                .AddsLines = false,
                                .LoadLines = ExecutedLines,
                                .Register = RegisterRR})
    {
        const auto isNew = [this] { return IsNew(); };
        AddToOrderRow(Captioned("&Pracownik", EEmployer).Visible(isNew));
        AddToOrderRow(FormItem(EEvery).Visible(isNew));
        AddToOrderRow(Stretch{});
        SetHint(EEvery, "Zaznaczone - bez filtrowania operacji dedykowanych\n"
                        "Nie zaznaczone - możliwość wskazania pracownika");
        SetSourcePane(Column{Captioned("&Operacje zaplanowane do realizacji", VOther).Name("GOther"),
                             Row{Stretch{}, BtnDrop, Stretch{}}.Name("LDrop")});
        EnableWhen(EEmployer, [this] { return !EEvery->Value(); });
        EEvery->OnChange += [this] {
            if (EEvery->Value())
                EEmployer->SetValue(0);
            ReloadPlanned();
        };
        EEmployer->OnChange += [this] { ReloadPlanned(); };
        VOther->OnActivate += [this] { TakeLine(); };
        VList->AcceptDropsFrom(*VOther, [this](int) { TakeLine(); });
        OnFirstShow += [this] { ReloadPlanned(); };
    }

protected:
    void OrderChanged() override { ReloadPlanned(); }

    bool ChangeLine(int index) override
    {
        if (index < 0)
            return false;
        TakeOutOwnTime(Lines[index]);
        return ExecuteContentRR({.CommisionId = CommisionId(),
                                 .StockId = Record.StockId,
                                 .Lines = &Lines,
                                 .Index = index,
                                 .EmployerDayTime = [this](TId id) { return m_employers.Of(id); },
                                 .EngineDayTime = [this](TId id) { return m_engines.Of(id); }});
    }

    void DescribeLines(std::vector<LabourRow>& rows) override
    {
        if (IsNew()) {
            m_employers.Reload(LoadEmployerDayLoad(Record.DocDate));
            m_engines.Reload(LoadEngineDayLoad(Record.DocDate));
        }
        for (LabourRow& row : rows) {
            TPRItem& line = row.Line;
            row.Hint = LabourLineHint(line);
            if (!IsNew())
                continue;
            // Drawn as on a PPN, though they do not bar registering.
            row.LacksPrice = line.Price <= 0 && !line.AcceptZeroPrice;
            row.LacksEngine = (line.Pmr & PmrEngine) && line.EngineId < 1;
            line.PlanState = line.Count < line.DisposedCount ? 1 : 0;
            Lines[row.Position - 1].PlanState = line.PlanState;
            AddOwnTime(line, 1);
        }
        VOther->viewport()->update();
    }

    // A document booked by the shift terminal keeps the day of its shifts.
    bool DocDateFixed() const override
    {
        return std::ranges::any_of(Lines, [](const TPRItem& line) { return line.Shift > 0; });
    }

private:
    void ReloadPlanned()
    {
        if (!IsNew() || CommisionId() == 0) {
            VOther->SetRows({});
            return;
        }
        PlannedLineFilter filter{.CommisionId = CommisionId(), .ClosedOrdersToo = true, .Standing = true};
        if (!EEvery->Value())
            filter.EmployerId = EEmployer->Value();
        VOther->SetRows(LoadPlannedOperationList(filter));
    }

    void AddOwnTime(const TPRItem& line, int sign)
    {
        if (line.Time <= 0)
            return;
        if (line.Pmr & PmrEmployer)
            m_employers.Add(line.EmployerId, sign * line.Time);
        if (line.Pmr & PmrEngine)
            m_engines.Add(line.EngineId, sign * line.Time);
    }
    void TakeOutOwnTime(const TPRItem& line) { AddOwnTime(line, -1); }

    int LineOf(TId id) const
    {
        const auto found = std::ranges::find(Lines, id, &TPRItem::Id);
        return found == Lines.end() ? -1 : int(found - Lines.begin());
    }

    // A planned line not taken yet is booked whole unless the dialog says otherwise; one taken is edited again.
    void TakeLine()
    {
        const TPRItem* planned = VOther->Focused();
        if (!IsNew() || !planned)
            return;
        TPRItem line = *planned;
        line.Count = std::min(planned->DisposedCount, planned->Count);
        line.DefectId = 0;
        line.DefectCount = 0;
        line.TimeStart = line.Time = -1;
        TakeOver(LineOf(planned->Id), line);
    }

    TAutoAdjust* EEmployer = new TAutoAdjust(
        "EEmployer",
        {.Load = LoadWorkerLookup, .Pick = PickWorker, .Chars = 10, .Hint = "Pole do wprowadzenia symbolu pracownika"});
    TCheckBox* EEvery = new TCheckBox("EEvery", "&Każdy", true);
    ListView<TPRItem>* VOther =
        Remember(LabourSourceList([this](const TPRItem& line) { return LineOf(line.Id) >= 0; }, true));
    Command* BtnDrop = AddCommand(LabourDropCommand([this] { return IsNew(); }, VOther, [this] { TakeLine(); }));
    LoadBook m_employers;
    LoadBook m_engines;
};

// The lines of the corrected RPN that still stand, but those booked in shifts by the terminal.
TPRList StandingExecutedLines(TId documentId)
{
    TPRList lines = LoadExecutedOperationList({.DocumentId = documentId, .Lines = TLabourLines::Disposed});
    std::erase_if(lines, [](const TPRItem& line) { return line.Shift > 0; });
    return lines;
}

class TADocRRQ : public LabourCorrectionWindow {
public:
    static constexpr TRights RequiredRights{TRight::DocumentsView, TRight::DocumentsEdit, TRight::Invoicing};

    TADocRRQ(TId id, TId correctedId)
        : LabourCorrectionWindow(id, correctedId,
                                 {.Correction = true,
                                  .Name = "TADocRRQ",
                                  .Caption = "Dokument KOR RPN - Korekta rozchódu pracochłonności normatywnej ...",
                                  .MinimumSize = {640, 450},
                                  .DocType = TDocType::RPN,
                                  .LatestDays = 0,
                                  .LoadLines = LoadLabourDocumentLines,
                                  .Register = RegisterRRQ},
                                 StandingExecutedLines)
    {
    }
};

} // namespace

std::optional<TId> EditDocRR(TId stockId, TId id)
{
    return RunEditor<TADocRR>(stockId, id);
}

std::optional<TId> EditDocRRQ(TId id, bool isNew)
{
    return isNew ? RunEditor<TADocRRQ>(TId(0), id) : RunEditor<TADocRRQ>(id, TId(0));
}
