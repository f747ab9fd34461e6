#include "shopfloor/planning/job_cards.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "data/dictionaries/employees.h"
#include "data/dictionaries/warehouses.h"
#include "data/production/job_cards.h"
#include "data/technology/machines.h"
#include "entries/shopfloor.h"
#include "shopfloor/labour/execution_line_dialog.h"
#include "shopfloor/planning/pending_board.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/open_window.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr QColor AssignedColor{0x00, 0x80, 0x00};
constexpr QColor WithdrawnColor{0xFF, 0x00, 0x00};
constexpr QColor ShiftColor{0x80, 0x80, 0x80};
constexpr int PanelStyledColumns = 10; // a row's kind shows from "Zlecenie" to "TPZ ...", not in the resources' codes

// The rows of the verification: booked lines, and those marked for withdrawal.
constexpr int BookedRow = 0;
constexpr int WithdrawnRow = 1;

// The columns of booked work, from the order to the execution time; `sign` gives withdrawn rows a negative count.
ColumnsOf<TPRItem> ExecutedColumns(const OrderCaptions& orders, const std::function<int(const TPRItem&)>& sign)
{
    ColumnsOf<TPRItem> columns = OrderStepColumns([&orders](const TPRItem& row) { return orders.Number(row); });
    std::ranges::move(ExecutedWorkColumns(sign), std::back_inserter(columns));
    return columns;
}

void AddResourceColumns(ColumnsOf<TPRItem>& columns, const QString& tpzCaption)
{
    columns.insert(columns.end(),
                   {
                       TpzColumn(tpzCaption).Hint("Wskazanie operacji przygotowawczo-zakończeniowych - TPZ"),
                       Col::Code("Pracownik", &TPRItem::EmployerCode),
                       Col::Code("Maszyna", &TPRItem::EngineCode),
                   });
}

PendingBoardShape PanelShape()
{
    return {
        .Name = "TAOvermanPanel",
        .Caption = "Obsługa kart pracy ...",
        .DateHint = "Generuj dokumenty RPN z podaną datą %1",
        .DocDateCaption = "Data Dokumentu",
        .InProgressHint = "Suma czasów realizacji operacji (RPN)",
        .PendingCaption = "Przypisanie",
        .PendingHint = "Suma dodawanych czasów realizacji operacji",
        .RestCaption = "W toku",
        .RestHint = "Suma czasów realizacji operacji w toku",
        .GenerateHint = "Zarejestrowanie przypisanych operacji ",
        .Series = DocumentSeries(TDocType::RPN),
        .Register = DocumentPerOrder(TDocType::RPN, RegisterRR),
        .SameRun = SameOrder,
        .RunOrder = ByOrder,
        .NotifiedType = TDocType::RPN,
        .OneDay = true,
        .InlineCaption = "Wykonanie",
        .InfoHint = "Generuj dokumenty PPN z podanym opisem",
        .RestBeforePending = true,
        .PendingRowKind = AssignedRow,
        .MinimumSize = {800, 500},
    };
}

class TAOvermanPanel : public PendingLinesBoard {
public:
    static constexpr TRights RequiredRights{TRight::WorkCards};

    TAOvermanPanel() : PendingLinesBoard(PanelShape())
    {
        m_stockId = GetSpecialStockId(TStockType::OPR);
        EEndDate->SetValue(GetSystemDate());
        SetLines(NewLineList());
        SetPopupMenu(VList, {BtnAdd, BtnDelete, BtnEdit, BtnCor});
        VList->OnActivate += [this] {
            if (BtnEdit->IsEnabled())
                BtnEdit->Execute();
            else if (BtnAdd->IsEnabled())
                BtnAdd->Execute();
        };
        BtnShowP->OnChange += [this] { ShowLoads(); };
    }

protected:
    FormItem Form() override
    {
        return Column{
            FilterRow(),
            Split(
                Qt::Vertical,
                {Column{Row{BtnShowP, BtnShowM, Stretch{}}, Captioned("Lista naliczeń", VOther).Grow()}.Grow(),
                 Captioned("&Lista operacji do wykonania", VList).Warn([this] { return IsReloadPending(); }).Grow(3)}),
            SumsRow(),
            DatesRow(),
            Buttons{BtnAdd, BtnDelete, BtnEdit, BtnCor, Stretch{}, BtnOk},
        };
    }

    void ReadDatabase() override
    {
        const TDay day = EndDate();
        EngineLoads = LoadEngineDayLoad(day);
        EmployerLoads = LoadEmployerDayLoad(day);
        m_executed = LoadExecutedOperationList({.Day = day, .Centre = Centre()});
        m_planned = LoadPlannedOperationList({.Centre = Centre(), .ClosedOrdersToo = true});
        m_orders.Read({&m_executed, &m_planned, &Pending});
    }

    TPRList BuildRows() override
    {
        JobCardRows built = BuildJobCardRows(m_executed, m_planned, Pending);
        for (const TPRItem& assignment : Pending)
            AddAssignedLoad(EmployerLoads, EngineLoads, assignment, 1);
        m_sums = built;
        ShowLoads();
        return std::move(built.Rows);
    }

    void ShowSums(const TPRList&) override
    {
        SetSum(EEndInlineSum, m_sums.Executed);
        SetSum(EEndWaitingSum, m_sums.Waiting);
        if (Pending.empty())
            EEndNewestSum->SetValue({});
        else
            SetSum(EEndNewestSum, m_sums.Assigned, true);
    }

private:
    ListView<TPRItem>* NewLineList()
    {
        ColumnsOf<TPRItem> columns = ExecutedColumns(m_orders, [](const TPRItem&) { return 1; });
        std::ranges::move(InProgressColumns("DetaloOperacja (Ilość z operacji) - zaplanowana do wykonania",
                                            "Planowany czas wykonania "),
                          std::back_inserter(columns));
        AddResourceColumns(columns, "TPZ ...");
        columns.push_back(MarkColumn());
        StyleLeadingColumns(columns, PanelStyledColumns, PendingRowStyle);
        return Remember(new ListView<TPRItem>(
            "VList", std::move(columns), {.ByIndex = true, .Hint = [this](const TPRItem& row) { return Hint(row); }}));
    }

    QString Hint(const TPRItem& row) const
    {
        const TQuantity amount = row.RowKind == ToAssignRow ? row.DisposedCount : row.Count;
        return LabourLineHint(
            row, m_orders.ProductName(row), amount,
            {.Employer = BoardLoad(EmployerLoads, row.EmployerId), .Engine = BoardLoad(EngineLoads, row.EngineId)});
    }

    void ShowLoads() { ShowLoadList(VOther, BtnShowP->Value(), BtnShowP->Value() ? EmployerLoads : EngineLoads); }

    bool FocusedKind(int kind) const
    {
        const TPRItem* row = FocusedRow();
        return row && row->RowKind == kind && !IsReloadPending();
    }

    // The execution line dialog on assignment `index`, with the day loads as the panel keeps them.
    bool BookPending(int index, bool) override
    {
        return ExecuteContentRR({.CommisionId = Pending[index].CommisionId,
                                 .StockId = m_stockId,
                                 .Lines = &Pending,
                                 .Index = index,
                                 .EmployerDayTime = [this](TId id) { return BoardLoad(EmployerLoads, id); },
                                 .EngineDayTime = [this](TId id) { return BoardLoad(EngineLoads, id); }});
    }

    // A new assignment proposes what is left of the planned line, its times not yet known; it stays only when saved.
    void Assign()
    {
        TPRItem line = *FocusedRow();
        line.Count = line.DisposedCount;
        line.TimeStart = -1;
        line.Time = -1;
        line.RowKind = 0;
        line.PlanState = 0;
        AddPending(std::move(line), VList);
    }

    // The dialog's day loads leave the edited assignment out: just what it added.
    void TakeOutLoad(const TPRItem& line) override { AddAssignedLoad(EmployerLoads, EngineLoads, line, -1); }

    void Verify()
    {
        if (ExecuteOvermanKor)
            ExecuteOvermanKor(ESlot->Value(), EndDate());
        Reload();
        FocusControl(VList);
    }

    TId m_stockId = 0;
    TPRList m_executed;
    TPRList m_planned;
    OrderCaptions m_orders;
    JobCardRows m_sums;

    TRadioButton* BtnShowP = new TRadioButton("BtnShowP", "&Pracownicy", true);
    TRadioButton* BtnShowM = new TRadioButton("BtnShowM", "&Maszyny");
    ListView<TChargeNodeItem>* VOther = Remember(
        NewLoadList({.Stored = "Naliczono", .Pending = "Przypisano", .PendingColor = AssignedColor, .Rest = "Razem"}));

    Command* BtnAdd = AddCommand({.Name = "BtnAdd",
                                  .Caption = "Przypisz",
                                  .Key = Qt::Key_Insert,
                                  .Icon = Icon::Add,
                                  .MenuCaption = "Dodaj",
                                  .Scope = VList,
                                  .Enabled = [this] { return FocusedKind(ToAssignRow); },
                                  .Run = [this] { Assign(); }});
    Command* BtnDelete = AddCommand({.Name = "BtnDelete",
                                     .Caption = "Wycofaj",
                                     .Key = Qt::Key_Delete,
                                     .Icon = Icon::Delete,
                                     .Hint = "Wycofanie przypisanych opearcji pracownikowi",
                                     .MenuCaption = "Usuń",
                                     .Scope = VList,
                                     .Enabled = [this] { return FocusedKind(AssignedRow); },
                                     .Run = [this] { WithdrawPending(); }});
    Command* BtnEdit = AddCommand({.Name = "BtnEdit",
                                   .Caption = "Edytuj",
                                   .Key = Qt::Key_Space,
                                   .Icon = Icon::Edit,
                                   .Scope = VList,
                                   .Enabled = [this] { return FocusedKind(AssignedRow); },
                                   .Run = [this] { EditPending(); }});
    Command* BtnCor = AddCommand({.Name = "BtnCor",
                                  .Caption = "Weryfikuj",
                                  .Key = Qt::Key_F8,
                                  .Icon = Icon::Correct,
                                  .Hint = "Weryfikacja i wycofanie  zarejestrowanych opearcji ",
                                  .Run = [this] { Verify(); }});
};

PendingBoardShape VerificationShape()
{
    return {
        .Name = "TAOvermanKor",
        .Caption = "Weryfikacja kart pracy ...",
        .DateHint = {},
        .DocDateCaption = "Data Dokumentu",
        .InProgressHint = "Suma czasów realizacji operacji (RPN)",
        .PendingCaption = "Do wycofania",
        .PendingHint = "Suma czasów realizacji wycofywanych operacji",
        .RestCaption = "Róźnica",
        .RestHint = "Suma czasów realizacji operacji po akceptacji wycofania",
        .GenerateHint = {},
        .Series = DocumentSeries(CorrectionDocType),
        .Register = CorrectionPerDocument(TDocType::RPN, RegisterRRQ),
        .SameRun = SameOrderAndDocument,
        .RunOrder = ByOrderAndDocument,
        .Notifies = false,
        .OneDay = true,
        .InlineCaption = "Naliczono",
        .PendingRowKind = WithdrawnRow,
    };
}

constexpr int StyledColumns = 8; // from "Zlecenie" to "TPZ..."

CellStyle VerificationRowStyle(const TPRItem& row)
{
    if (row.RowKind == WithdrawnRow)
        return {.Bold = true, .Italic = true, .Color = WithdrawnColor};
    if (row.Shift > 0)
        return {.Italic = true, .Color = ShiftColor};
    return {};
}

class TAOvermanKor : public PendingLinesBoard {
public:
    static constexpr TRights RequiredRights{TRight::WorkCards};

    TAOvermanKor() : PendingLinesBoard(VerificationShape())
    {
        EEndDate->SetValue(Today());
        SetLines(NewLineList());
        SetPopupMenu(VList, {BtnDelete});
        VList->OnActivate += [this] {
            if (BtnDelete->IsEnabled())
                BtnDelete->Execute();
        };
        BtnShowP->OnChange += [this] { ShowLoads(); };
    }

    void Choose(TId slotId, TDay day)
    {
        ESlot->SelectById(slotId, true);
        EEndDate->SetValue(day);
        Reload();
    }

protected:
    FormItem Form() override
    {
        return Column{
            FilterRow(),
            Split(
                Qt::Vertical,
                {Column{Row{BtnShowP, BtnShowM, Stretch{}}, Captioned("Lista naliczeń", VOther).Grow()}.Grow(),
                 Captioned("&Lista operacji do wykonania", VList).Warn([this] { return IsReloadPending(); }).Grow(3)}),
            SumsRow(),
            DatesRow(),
            Buttons{BtnDelete, Stretch{}, BtnOk},
        };
    }

    void ReadDatabase() override
    {
        const TDay day = EndDate();
        EmployerLoads = LoadEmployerDayLoad(day);
        EngineLoads = LoadEngineDayLoad(day);
        m_booked = LoadExecutedOperationList({.Day = day, .Centre = Centre()});
        m_orders.Read({&m_booked, &Pending});
    }

    TPRList BuildRows() override
    {
        TPRList rows;
        for (TPRItem row : m_booked) {
            row.RowKind = BookedRow;
            rows.push_back(std::move(row));
        }
        for (std::size_t i = 0; i < Pending.size(); ++i) {
            TPRItem row = Pending[i];
            row.RowKind = WithdrawnRow;
            row.RowIndex = int(i);
            AddWithdrawnLoad(row);
            rows.push_back(std::move(row));
        }
        ShowLoads();
        return rows;
    }

    void ShowSums(const TPRList& rows) override
    {
        TSeconds booked = 0;
        TSeconds withdrawn = 0;
        for (const TPRItem& row : rows)
            (row.RowKind == BookedRow ? booked : withdrawn) += row.Time;
        SetSum(EEndInlineSum, booked);
        if (Pending.empty())
            EEndNewestSum->SetValue({});
        else
            SetSum(EEndNewestSum, withdrawn, true);
        EEndWaitingSum->SetValue(booked > 0 ? SecondsToTimeText(booked - withdrawn) : QString());
    }

private:
    ListView<TPRItem>* NewLineList()
    {
        ColumnsOf<TPRItem> columns =
            ExecutedColumns(m_orders, [](const TPRItem& row) { return row.RowKind == WithdrawnRow ? -1 : 1; });
        AddResourceColumns(columns, "TPZ...");
        StyleLeadingColumns(columns, StyledColumns, VerificationRowStyle);
        return Remember(new ListView<TPRItem>(
            "VList", std::move(columns), {.ByIndex = true, .Hint = [this](const TPRItem& row) { return Hint(row); }}));
    }

    // A withdrawal takes its whole time off its employee and its machine.
    void AddWithdrawnLoad(const TPRItem& row)
    {
        if (LoadsEmployer(row.Pmr)) {
            if (TChargeNodeItem* load = FindLoad(EmployerLoads, row.EmployerId))
                load->Pending += row.Time;
        }
        if (LoadsEngine(row.Pmr)) {
            if (TChargeNodeItem* load = FindLoad(EngineLoads, row.EngineId))
                load->Pending += row.Time;
        }
    }

    // The loads that the hint names are those that stand once the marked lines are withdrawn.
    QString Hint(const TPRItem& row) const
    {
        return LabourLineHint(row, m_orders.ProductName(row), row.Count,
                              {.Employer = StandingLoad(EmployerLoads, row.EmployerId),
                               .Engine = StandingLoad(EngineLoads, row.EngineId)});
    }

    void ShowLoads() { ShowLoadList(VOther, BtnShowP->Value(), BtnShowP->Value() ? EmployerLoads : EngineLoads); }

    // Lines booked on a shift by the terminal are withdrawn there, not here.
    bool CanToggle() const
    {
        const TPRItem* row = FocusedRow();
        return row && row->Shift == 0 && !IsReloadPending();
    }

    TPRList m_booked;
    OrderCaptions m_orders;

    TRadioButton* BtnShowP = new TRadioButton("BtnShowP", "&Pracownicy", true);
    TRadioButton* BtnShowM = new TRadioButton("BtnShowM", "&Maszyny");
    ListView<TChargeNodeItem>* VOther = Remember(NewLoadList({.Stored = "Naliczono",
                                                              .Pending = "Do wycofania",
                                                              .PendingColor = WithdrawnColor,
                                                              .Rest = "Różnica",
                                                              .Sign = -1,
                                                              .RestNeedsStored = true,
                                                              .InfoBackground = true}));
    Command* BtnDelete = AddCommand({.Name = "BtnDelete",
                                     .Caption = "Wycofaj",
                                     .Key = Qt::Key_Delete,
                                     .Icon = Icon::Delete,
                                     .MenuCaption = "Usuń",
                                     .Scope = VList,
                                     .Enabled = [this] { return CanToggle(); },
                                     .Run = [this] { ToggleWithdrawal(WithdrawnRow, BookedRow); }});
};

} // namespace

void ShowOvermanPanel()
{
    ShowSingle<TAOvermanPanel>();
}

void ExecuteOvermanKorFor(TId slotId, TDay day)
{
    if (const auto window = BuildWindow<TAOvermanKor>()) {
        window->Choose(slotId, day);
        window->ShowModal();
    }
}
