#include "shopfloor/panel/worker_panel.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "data/dictionaries/employees.h"
#include "data/dictionaries/warehouses.h"
#include "data/production/job_cards.h"
#include "data/production/operation_times.h"
#include "data/technology/machines.h"
#include "masterdata/partners/employee_list.h"
#include "shopfloor/labour/execution_line_dialog.h"
#include "shopfloor/panel/operation_card.h"
#include "shopfloor/planning/pending_board.h"
#include "ui/attached_files/attached_files.h"
#include "ui/controls.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// The rows of the panel: what the worker executed on the day, what is planned and still to do, and what he has
// finished and not yet registered.
constexpr int FinishedRow = AssignedRow;
constexpr int PlannedRow = ToAssignRow;
constexpr int StyledColumns = 10; // a row's kind shows from "Zlecenie" to "Czas wykonania", not in the codes after

// Detail operations as short as they can be written: "17" for 17,000 and "0,5" for 0,500.
QString ShortestDecimal(qint64 thousandths)
{
    QString text = FormatDecimal3(thousandths).remove(QChar(0x00A0));
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith(','))
        text.chop(1);
    return text;
}

PendingBoardShape PanelShape()
{
    return {
        .Name = "TAWorkerPanel",
        .Caption = "Terminal - operacje ...",
        .DateHint = "Generuj dokumenty RPN z podaną datą %1",
        .DocDateCaption = "Data Dokumentu",
        .InProgressHint = "Suma czasów operacji wykonanych w dniu pracy",
        .PendingCaption = "Czas kończenia",
        .PendingHint = "Suma czasów operacji zakończonych, jeszcze nie zarejestrowanych",
        .RestCaption = "Razem",
        .RestHint = "Suma czasów wykonanych i kończonych operacji",
        .GenerateHint = "Zarejestrowanie zakończonych operacji",
        .Series = DocumentSeries(TDocType::RPN),
        .Register = DocumentPerOrder(TDocType::RPN, RegisterRR),
        .SameRun = SameOrder,
        .RunOrder = ByOrder,
        .NotifiedType = TDocType::RPN,
        .OneDay = true,
        .InlineCaption = "Czas wykonania",
        .InfoHint = "Generuj dokumenty RPN z podanym opisem",
        .PendingRowKind = FinishedRow,
        .RegDateNotBehind = true,
    };
}

class TAWorkerPanel : public PendingLinesBoard {
public:
    static constexpr TRights RequiredRights{TRight::OperationIssue};

    TAWorkerPanel() : PendingLinesBoard(PanelShape())
    {
        m_stockId = GetSpecialStockId(TStockType::OPR);
        EEndDate->SetValue(Today());
        EDocDate->SetValue(Today());
        SetLines(NewLineList());
        // Larger type than other lists: the worker reads it standing at the machine.
        QFont large = VList->font();
        large.setPixelSize(14);
        VList->setFont(large);
        VList->SetRowHeight(24);
        SetPopupMenu(VList, {BtnAdd, BtnDelete, BtnEdit, BtnShortcut});
        VList->OnActivate += [this] {
            if (BtnEdit->IsEnabled())
                BtnEdit->Execute();
            else if (BtnAdd->IsEnabled())
                BtnAdd->Execute();
        };
        // What the filters chose before is gone at once, not merely marked as waiting to be read again.
        EEmployer->OnChange += [this] {
            CEmployer->SetValue(EEmployer->Item().Long);
            VList->SetRows({});
            FilterChanged(SettleMs);
        };
        ECommision->OnChange += [this] {
            COrder->SetValue(ECommision->Item().Long);
            VList->SetRows({});
        };
        EEndDate->OnChange += [this] { VList->SetRows({}); };
        KeepOneChecked({BtnMine, BtnOthers, BtnNone});
        for (TCheckBox* box : {BtnMine, BtnOthers, BtnNone})
            box->OnChange += [this] {
                VList->SetRows({});
                FilterChanged(SettleMs);
            };
    }

    void ChooseEmployer(TId employerId)
    {
        if (employerId > 0)
            EEmployer->SelectById(employerId);
    }

    // The worker's whole screen is his panel.
    void setVisible(bool visible) override
    {
        PendingLinesBoard::setVisible(visible);
        if (visible && !std::exchange(m_maximized, true))
            setWindowState(windowState() | Qt::WindowMaximized);
    }

protected:
    FormItem Form() override
    {
        return Column{
            Row{Column{Row{Captioned("&Pracownik", EEmployer).Warn([this] { return EEmployer->Value() <= 0; }),
                           Captioned("PI&N", EPin), Stretch{}},
                       CEmployer},
                Stretch{}, Column{BtnMine, BtnOthers, BtnNone}},
            Row{Captioned("&W dniu pracy", EEndDate).Hint("Dzień wykonywania operacji."),
                Captioned("&Zlecenie", ECommision).Width(24), COrder, Stretch{}},
            Captioned("&Lista operacji do wykonania", VList).Warn([this] { return IsReloadPending(); }).Grow(),
            SumsRow(),
            DatesRow(),
            Buttons{BtnAdd, BtnDelete, BtnEdit, Stretch{}, BtnOk, BtnShortcut, BtnStart},
        };
    }

    void ReadDatabase() override
    {
        const TDay day = EndDate();
        EngineLoads = LoadEngineDayLoad(day);
        EmployerLoads = LoadEmployerDayLoad(day);
        m_executed.clear();
        m_planned.clear();
        if (const TId worker = EEmployer->Value(); worker > 0) {
            m_executed = LoadExecutedOperationList({.Day = day, .EmployerId = worker});
            m_planned =
                LoadPlannedOperationList({.CommisionId = ChosenOrder(),
                                          .Worker = WorkerAssignment{.EmployerId = worker,
                                                                     .Operations = LoadEmployerOperations(worker),
                                                                     .Mine = BtnMine->Value(),
                                                                     .Others = BtnOthers->Value(),
                                                                     .Unassigned = BtnNone->Value()}});
        }
        m_orders.Read({&m_executed, &m_planned, &Pending});
    }

    TPRList BuildRows() override
    {
        JobCardRows built = BuildJobCardRows(m_executed, m_planned, Pending);
        for (TPRItem& row : built.Rows) {
            if (row.RowKind == FinishedRow)
                row.StartStamp = std::max<TSeconds>(row.TimeStart, 0);
        }
        for (const TPRItem& line : Pending)
            AddAssignedLoad(EmployerLoads, EngineLoads, line, 1);
        m_sums = built;
        return std::move(built.Rows);
    }

    void ShowSums(const TPRList&) override
    {
        SetSum(EEndInlineSum, m_sums.Executed);
        if (Pending.empty())
            EEndNewestSum->SetValue({});
        else
            SetSum(EEndNewestSum, m_sums.Assigned, true);
        if (m_sums.Executed > 0 || !Pending.empty())
            SetSum(EEndWaitingSum, m_sums.Executed + m_sums.Assigned, true);
        else
            EEndWaitingSum->SetValue({});
        // The worker who has finished work keeps his name until it is registered or given up.
        const bool locked = !Pending.empty();
        EEmployer->SetReadOnly(locked);
        EEmployer->setFocusPolicy(locked ? Qt::NoFocus : Qt::StrongFocus);
        EEmployer->Button()->setEnabled(!locked);
    }

    bool MayGenerate() override
    {
        if (CheckEmployerPin(EEmployer->Value(), EPin->Value().trimmed()))
            return true;
        ShowMsgDialog("Nie odpowiedni PIN", MsgKind::Error);
        return false;
    }

    void Generated(const QStringList&) override { ShowCheckGenerate(EEmployer->Value(), EndDate()); }

private:
    static constexpr int SettleMs = 500;

    ListView<TPRItem>* NewLineList()
    {
        ColumnsOf<TPRItem> columns = OrderStepColumns([this](const TPRItem& row) { return m_orders.Number(row); });
        std::ranges::move(
            InProgressColumns("DetaloOperacja (Ilość z operacji) zaplanowana do wykonania", "Planowany czas wykonania"),
            std::back_inserter(columns));
        columns.push_back(TpzColumn("TPZ").Hint("Wskazanie operacji przygotowawczo zakończeniowych - TPZ"));
        std::ranges::move(ExecutedWorkColumns([](const TPRItem&) { return 1; }), std::back_inserter(columns));
        for (const int detailOperations : {3, 6, 7})
            columns[detailOperations].Format(ShortestDecimal);
        // The worker finds his operations by name, and his work by the time he booked.
        columns[2].SortBy(&TPRItem::Name);
        columns[9].SortBy([](const TPRItem& row) { return std::max<TSeconds>(row.Time, 0); });
        columns[6].Hint("DetaloOperacja (Ilość z operacji) zrealizowana w dniu... ");
        columns.push_back(Col::Code("Pracownik", &TPRItem::EmployerCode));
        columns.push_back(Col::Code("Maszyna", &TPRItem::EngineCode));
        columns.push_back(MarkColumn());
        columns.push_back(Col::Duration("Start", &TPRItem::StartStamp)
                              .OnlyIf([](const TPRItem& row) { return row.StartStamp > 0; })
                              .ListFont());
        StyleLeadingColumns(columns, StyledColumns, PendingRowStyle);
        return Remember(new ListView<TPRItem>(
            "VList", std::move(columns), {.ByIndex = true, .Hint = [this](const TPRItem& row) { return Hint(row); }}));
    }

    QString Hint(const TPRItem& row) const
    {
        const TQuantity amount = row.RowKind == PlannedRow ? row.DisposedCount : row.Count;
        return LabourLineHint(
            row, m_orders.ProductName(row), amount,
            {.Employer = BoardLoad(EmployerLoads, row.EmployerId), .Engine = BoardLoad(EngineLoads, row.EngineId)});
    }

    bool FocusedKind(int kind) const
    {
        const TPRItem* row = FocusedRow();
        return row && row->RowKind == kind && !IsReloadPending();
    }

    // The execution line dialog on finished line `index`, for the worker who is logged in.
    bool BookPending(int index, bool) override
    {
        return ExecuteContentRR({.CommisionId = Pending[index].CommisionId,
                                 .StockId = m_stockId,
                                 .Lines = &Pending,
                                 .Index = index,
                                 .EmployerDayTime = [this](TId id) { return BoardLoad(EmployerLoads, id); },
                                 .EngineDayTime = [this](TId id) { return BoardLoad(EngineLoads, id); },
                                 .LockEmployer = true});
    }

    void Start()
    {
        const TPRItem row = *FocusedRow();
        if (!CheckResult(StampOperationDefaultTime(row.Id)))
            return;
        PrintOperationCard(row.CommisionId, row.Id, EEmployer->Value());
        Reload();
        FocusControl(VList);
    }

    // A finished operation proposes all that is left of it, from its start when it was started; it stays only when
    // saved.
    void Finish()
    {
        TPRItem line = *FocusedRow();
        line.Count = line.DisposedCount;
        line.EmployerId = EEmployer->Value();
        line.EmployerCode = EEmployer->Item().Short;
        line.TimeStart = line.StartStamp > 0 ? line.StartStamp : -1;
        line.Time = -1;
        line.StartStamp = 0;
        line.RowKind = 0;
        line.PlanState = 0;
        AddPending(std::move(line), VList);
    }

    // The dialog's day loads leave the edited assignment out: just what it added.
    void TakeOutLoad(const TPRItem& line) override { AddAssignedLoad(EmployerLoads, EngineLoads, line, -1); }

    QStringList AttachmentValues() const
    {
        const TPRItem* row = FocusedRow();
        if (!row || row->RowKind == ExecutedRow)
            return {};
        return {QString::number(row->CommisionId), m_orders.Number(*row), QString::number(row->VocabularyId), row->Code,
                row->StepText};
    }

    TId m_stockId = 0;
    bool m_maximized = false;
    TPRList m_executed;
    TPRList m_planned;
    OrderCaptions m_orders;
    JobCardRows m_sums;

    TAutoAdjust* EEmployer = new TAutoAdjust("EEmployer", {.Load = LoadWorkerLookup,
                                                           .Pick = PickWorker,
                                                           .Chars = 10,
                                                           .FixedPitch = true,
                                                           .Hint = "Pole do wprowadzenia symbolu pracownika"});
    TextEdit* EPin = new TextEdit("EPin", {.MaxLength = 8, .Password = true, .Chars = 10});
    TLabel* CEmployer = new TLabel("CEmployer", {}, LabelStyle::Heading);
    TLabel* COrder = new TLabel("COrder", {}, LabelStyle::Heading);
    TCheckBox* BtnMine = new TCheckBox("BtnMine", "Przydzielone &mnie", true);
    TCheckBox* BtnOthers = new TCheckBox("BtnOthers", "Przydzielone &innym");
    TCheckBox* BtnNone = new TCheckBox("BtnNone", "Ni&e przydzielone");

    Command* BtnAdd = AddCommand({.Name = "BtnAdd",
                                  .Caption = "Zakończ",
                                  .Key = Qt::Key_Insert,
                                  .Icon = Icon::Add,
                                  .Hint = "Zakończenie operacji",
                                  .MenuCaption = "Dodaj",
                                  .Scope = VList,
                                  .Enabled = [this] { return FocusedKind(PlannedRow); },
                                  .Run = [this] { Finish(); }});
    Command* BtnDelete = AddCommand({.Name = "BtnDelete",
                                     .Caption = "Wycofaj",
                                     .Key = Qt::Key_Delete,
                                     .Icon = Icon::Delete,
                                     .Hint = "Wycofanie zakończonej operacji",
                                     .MenuCaption = "Usuń",
                                     .Scope = VList,
                                     .Enabled = [this] { return FocusedKind(FinishedRow); },
                                     .Run = [this] { WithdrawPending(); }});
    Command* BtnEdit = AddCommand({.Name = "BtnEdit",
                                   .Caption = "Edytuj",
                                   .Key = Qt::Key_Space,
                                   .Icon = Icon::Edit,
                                   .Hint = "Edycja zakończonej operacji",
                                   .Scope = VList,
                                   .Enabled = [this] { return FocusedKind(FinishedRow); },
                                   .Run = [this] { EditPending(); }});
    Command* BtnStart = AddCommand({.Name = "BtnStart",
                                    .Caption = "Start",
                                    .Key = Qt::Key_F11,
                                    .Icon = Icon::Operation,
                                    .Hint = "Rozpoczęcie operacji i wydruk karty operacji",
                                    .Enabled = [this] { return FocusedKind(PlannedRow); },
                                    .Run = [this] { Start(); }});
    Command* BtnShortcut =
        AddAttachedFiles(this, TShortcutGroup::ProductionOrder, [this] { return AttachmentValues(); });
};

} // namespace

void ExecuteWorkerPanel()
{
    ExecuteWorkerPanelFor(0);
}

void ExecuteWorkerPanelFor(TId employerId)
{
    if (const auto window = BuildWindow<TAWorkerPanel>()) {
        window->ChooseEmployer(employerId);
        window->ShowModal();
    }
}
