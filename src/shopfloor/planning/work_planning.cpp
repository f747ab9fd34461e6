#include "shopfloor/planning/work_planning.h"

#include "core/numbers.h"
#include "core/sql/read_beside.h"
#include "data/dictionaries/warehouses.h"
#include "entries/production.h"
#include "entries/shopfloor.h"
#include "shopfloor/labour/planning_line_dialog.h"
#include "shopfloor/planning/pending_board.h"
#include "ui/colors.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

namespace {

// The kinds of the rows of the line list.
constexpr int InProgressRow = 0;
constexpr int ToPlanRow = 1;
constexpr int PendingRow = 2;

constexpr QColor UnplannedColor{0x80, 0x00, 0x00};
constexpr int StyledColumns = 8; // a row's kind shows from "Zlecenie" to "TPZ ...", not in the resources' codes

TSeconds AmountTime(const TPRItem& row, TQuantity amount)
{
    return WorkTime(amount, row.UnitTime);
}

PendingBoardShape PlanningShape()
{
    return {
        .Name = "TAWorkPlaning",
        .Caption = "Planowanie operacyjne ...",
        .DateHint = "Generuj dokumenty PPN z podaną datą %1",
        .DocDateCaption = "Data &Dokumentu",
        .InProgressHint = "Suma zaplanowanych czasów operacji (PPN-RPN)",
        .PendingCaption = "Czas w planie",
        .PendingHint = {},
        .RestCaption = "Do zaplanowania",
        .RestHint = "Suma czasów operacji do zaplanowania\n(<Niezaplanowane> minus <W planie>)",
        .GenerateHint = "Skierowanie zaplanowanych operacji na produkcję.",
        .Series = DocumentSeries(TDocType::PPN),
        .Register = DocumentPerOrder(TDocType::PPN, RegisterPR),
        .SameRun = SameOrder,
        .RunOrder = ByOrder,
        .NotifiedType = TDocType::PPN,
    };
}

class TAWorkPlaning : public PendingLinesBoard {
public:
    static constexpr TRights RequiredRights{TRight::WorkCards};

    TAWorkPlaning() : PendingLinesBoard(PlanningShape())
    {
        m_stockId = GetSpecialStockId(TStockType::OPR);
        SetLines(NewLineList());
        SetPopupMenu(VList, {BtnAdd, BtnDelete, BtnEdit});
        SetPopupMenu(VOther, {BtnNew});
        VList->OnActivate += [this] {
            if (BtnEdit->IsEnabled())
                BtnEdit->Execute();
            else
                BtnAdd->Execute();
        };
    }

    void ForOrder(TId commisionId) { LockToOrder(commisionId); }

protected:
    FormItem Form() override
    {
        return Column{
            FilterRow(),
            Split(
                Qt::Vertical,
                {Captioned("Lista wyfiltrowanych &zleceń", VOther)
                     .Warn([this] { return IsReloadPending(); }, Qt::red)
                     .Grow(),
                 Captioned("&Lista operacji do wykonania", VList).Warn([this] { return IsReloadPending(); }).Grow(3)}),
            SumsRow(Captioned("Niezaplanowano", EWaitingSum).Hint("Suma niezaplanowanych czasów operacji")),
            DatesRow(),
            Buttons{BtnAdd, BtnNew, BtnDelete, BtnEdit, BtnCor, Stretch{}, BtnOk},
        };
    }

    void ReadDatabase() override
    {
        // The loads of employees and machines, and the card's operations, are read beside the orders and the lines, at
        // the moment of the board's read.
        auto loadsBeside = ReadBeside([] { return LoadPlannedLoads(); });
        std::vector<TId> pendingOrders;
        for (const TPRItem& line : Pending) {
            if (std::ranges::find(pendingOrders, line.CommisionId) == pendingOrders.end())
                pendingOrders.push_back(line.CommisionId);
        }
        const TId chosen = ChosenOrder();
        std::vector<PlanningOrder> orders = LoadPlanningOrders(
            {.Always = pendingOrders, .CommisionId = chosen, .EndDate = EndDate(), .Centre = Centre()});
        PlannedLoads loads = loadsBeside.get();
        EmployerLoads = std::move(loads.Employers);
        EngineLoads = std::move(loads.Engines);
        m_unplanned = 0;
        for (const PlanningOrder& order : orders)
            m_unplanned += order.Unplanned;
        std::erase_if(orders, [&](const PlanningOrder& order) {
            return order.InProgress <= 0 && order.Unplanned <= 0 && !order.HasWork && order.Id != chosen;
        });
        std::vector<TId> shown;
        for (const PlanningOrder& order : orders)
            shown.push_back(order.Id);
        const int focusedOrder = VOther->FocusedIndex();
        VOther->SetRows(orders);
        if (!VOther->IsEmpty())
            VOther->FocusIndex(std::clamp(focusedOrder, 0, VOther->Count() - 1));
        m_orders.clear();
        for (const PlanningOrder& order : orders)
            m_orders[order.Id] = order;
        if (shown.empty()) {
            m_inProgress.clear();
            m_card.clear();
        } else {
            const WorkCentre centre = Centre();
            auto cardBeside =
                ReadBeside([&] { return LoadCardOperationsOf({.CommisionIds = shown, .Centre = centre}); });
            m_inProgress = LoadPlannedOperationList({.CommisionIds = shown, .Centre = centre});
            m_card = cardBeside.get();
        }
    }

    TPRList BuildRows() override
    {
        TPRList rows;
        for (TPRItem row : m_inProgress) {
            row.RowKind = InProgressRow;
            row.PlanState = row.RequestId == 0 ? 1 : 0;
            NameResources(row);
            rows.push_back(std::move(row));
        }
        for (TPRItem row : m_card) {
            TQuantity remaining = row.DisposedCount;
            for (const TPRItem& line : Pending) {
                if (line.RequestId == row.RequestId)
                    remaining -= line.Count;
            }
            if (remaining <= 0)
                continue;
            row.Count = 0; // nothing of it is in progress
            row.DisposedCount = remaining;
            row.RowKind = ToPlanRow;
            rows.push_back(std::move(row));
        }
        const std::vector<int> marks = PlanMarks(Pending);
        for (std::size_t i = 0; i < Pending.size(); ++i) {
            TPRItem row = Pending[i];
            AddPendingLoad(row, 1);
            row.DisposedCount = 0;
            row.RowKind = PendingRow;
            row.RowIndex = int(i);
            row.PlanState = marks[i];
            rows.push_back(std::move(row));
        }
        return rows;
    }

    void ShowSums(const TPRList& rows) override
    {
        TSeconds inProgress = 0;
        TSeconds toPlan = 0;
        TSeconds planned = 0;
        for (const TPRItem& row : rows) {
            if (row.RowKind == InProgressRow)
                inProgress += NormTime(row);
            else if (row.RowKind == ToPlanRow)
                toPlan += AmountTime(row, row.DisposedCount);
            else
                planned += NormTime(row);
        }
        SetSum(EEndInlineSum, inProgress);
        SetSum(EWaitingSum, m_unplanned);
        SetSum(EEndWaitingSum, toPlan);
        if (Pending.empty())
            EEndNewestSum->SetValue({});
        else
            SetSum(EEndNewestSum, planned, true);
    }

private:
    ListView<TPRItem>* NewLineList()
    {
        const auto order = [this](const TPRItem& row) {
            const auto found = m_orders.find(row.CommisionId);
            return found == m_orders.end() ? QString() : found->second.Number;
        };
        const auto positive = [](TQuantity value) { return value > 0; };
        ColumnsOf<TPRItem> columns = OrderStepColumns(order);
        columns.insert(
            columns.end(),
            {
                Col::Quantity("DtOp w toku", [](const TPRItem& row) { return DetailOperationsOf(row, row.Count); })
                    .OnlyIf([positive](const TPRItem& row) { return positive(row.Count); })
                    .Hint("DtOp (DetaloOperacji) - Ilość z operacji w toku"),
                Col::Duration("Czas w toku", [](const TPRItem& row) { return NormTime(row); })
                    .OnlyIf([positive](const TPRItem& row) { return positive(row.Count); }),
                Col::Quantity("DtOp do zaplanowania",
                              [](const TPRItem& row) { return DetailOperationsOf(row, row.DisposedCount); })
                    .OnlyIf([positive](const TPRItem& row) { return positive(row.DisposedCount); })
                    .Hint("DtOp (DetaloOperacja) - Ilość z operacji pozostała do zaplanowania"),
                Col::Duration("Czas do zaplanowania",
                              [](const TPRItem& row) { return AmountTime(row, row.DisposedCount); })
                    .OnlyIf([positive](const TPRItem& row) { return positive(row.DisposedCount); }),
                TpzColumn("TPZ ..."),
                Col::Code("Pracownik", &TPRItem::EmployerCode).Hint("Pracownik wykonujacy operację"),
                Col::Code("Maszyna", &TPRItem::EngineCode).Hint("Maszyna realizujaca operację"),
                MarkColumn(),
            });
        StyleLeadingColumns(columns, StyledColumns, PendingRowStyle);
        return Remember(new ListView<TPRItem>(
            "VList", std::move(columns), {.ByIndex = true, .Hint = [this](const TPRItem& row) { return Hint(row); }}));
    }

    QString Hint(const TPRItem& row) const
    {
        const auto found = m_orders.find(row.CommisionId);
        const QString product = found == m_orders.end() ? QString() : found->second.ProductName;
        const TQuantity amount = row.RowKind == ToPlanRow ? row.DisposedCount : row.Count;
        return LabourLineHint(
            row, product, amount,
            {.Employer = BoardLoad(EmployerLoads, row.EmployerId), .Engine = BoardLoad(EngineLoads, row.EngineId)});
    }

    void NameResources(TPRItem& row) const
    {
        if (row.EmployerCode.isEmpty()) {
            if (const auto* load = FindIn(EmployerLoads, row.EmployerId)) {
                row.EmployerCode = load->Code;
                row.EmployerName = load->Name;
            }
        }
    }

    static const TChargeNodeItem* FindIn(const TChargeNodeList& loads, TId id)
    {
        const auto found = std::ranges::lower_bound(loads, id, {}, &TChargeNodeItem::Id);
        return found != loads.end() && found->Id == id ? &*found : nullptr;
    }

    bool FocusedKind(int kind) const
    {
        const TPRItem* row = FocusedRow();
        return row && row->RowKind == kind && !IsReloadPending();
    }

    // The line dialog on pending line `index`, with the loads as the board keeps them.
    bool BookPending(int index, bool proposed) override
    {
        return ExecuteIncomePR({.CommisionId = Pending[index].CommisionId,
                                .StockId = m_stockId,
                                .Lines = &Pending,
                                .Index = index,
                                .Proposed = proposed,
                                .EmployerLoad = [this](TId id) { return BoardLoad(EmployerLoads, id); },
                                .EngineLoad = [this](TId id) { return BoardLoad(EngineLoads, id); }});
    }

    void Plan()
    {
        TPRItem line = *FocusedRow();
        line.Count = line.DisposedCount;
        line.RowKind = 0;
        AddPending(std::move(line), VList);
    }

    void AddOutsideCard()
    {
        TPRItem line;
        line.CommisionId = VOther->Focused()->Id;
        line.Pmr = PmrEmployer | PmrEngine;
        AddPending(std::move(line), VOther);
    }

    void Verify()
    {
        ExecuteWorkPlaningKor(ESlot->Value(), ChosenOrder(), EndDate());
        Reload();
        FocusControl(VList);
    }

    TId m_stockId = 0;
    TSeconds m_unplanned = 0;
    TPRList m_inProgress;
    TPRList m_card;
    std::unordered_map<TId, PlanningOrder> m_orders;

    TextEdit* EWaitingSum = new TextEdit("EWaitingSum", {.Chars = 10, .AlignRight = true, .Info = true});
    ListView<PlanningOrder>* VOther = Remember(new ListView<PlanningOrder>(
        "VOther",
        {
            Col::Code("Zlecenie", &PlanningOrder::Number),
            Col::Date("Termin", &PlanningOrder::EndDate).BlankZero().Left(),
            Col::Duration("W toku", &PlanningOrder::InProgress).BlankZero(),
            Col::Duration("Niezaplanowano", &PlanningOrder::Unplanned)
                .BlankZero()
                .Style({.Bold = true, .Color = UnplannedColor}),
            Col::Text("Wyrób", &PlanningOrder::ProductName),
            Col::Quantity("Ilość", &PlanningOrder::Count),
            Col::Quantity("Wykonano", &PlanningOrder::Done).BlankZero(),
        },
        {.Style =
             [](const PlanningOrder&) {
                 return CellStyle{.Background = {0xC0, 0xDC, 0xC0}};
             },
         .Hint =
             [](const PlanningOrder& order) {
                 return order.Number + (order.Info.isEmpty() ? QString() : " (" + order.Info + ")") + "\r" +
                        order.ProductCode + ": " + order.ProductName;
             },
         .SortColumn = Unsorted,
         .Sortable = false}));

    Command* BtnAdd =
        AddCommand({.Name = "BtnAdd",
                    .Caption = "Planuj",
                    .Key = Qt::Key_Insert,
                    .Icon = Icon::Add,
                    .Hint = "Zaplanowanie ( czas, pracownik, maszyna)\noperacji do skierowania na produkcję.",
                    .Enabled = [this] { return FocusedKind(ToPlanRow); },
                    .Run = [this] { Plan(); }});
    Command* BtnNew = AddCommand({.Name = "BtnNew",
                                  .Caption = "Dodaj",
                                  .Key = Qt::CTRL | Qt::Key_Insert,
                                  .Icon = Icon::New,
                                  .Hint = "Dopisanie operacji do wskazanego zlecenia\n(powtórzenie lub dodanie) i jej "
                                          "zaplanowanie.",
                                  .Enabled = [this] { return VOther->HasFocusedRow() && !IsReloadPending(); },
                                  .Run = [this] { AddOutsideCard(); }});
    Command* BtnDelete = AddCommand({.Name = "BtnDelete",
                                     .Caption = "Wycofaj",
                                     .Key = Qt::Key_Delete,
                                     .Icon = Icon::Delete,
                                     .Hint = "Wycofanie zaplanowanej\noperacji do skierowania na produkcję.",
                                     .MenuCaption = "Usuń",
                                     .Scope = VList,
                                     .Enabled = [this] { return FocusedKind(PendingRow); },
                                     .Run = [this] { WithdrawPending(); }});
    Command* BtnEdit = AddCommand({.Name = "BtnEdit",
                                   .Caption = "Edytuj",
                                   .Key = Qt::Key_Space,
                                   .Icon = Icon::Edit,
                                   .Scope = VList,
                                   .Enabled = [this] { return FocusedKind(PendingRow); },
                                   .Run = [this] { EditPending(); }});
    Command* BtnCor = AddCommand({.Name = "BtnCor",
                                  .Caption = "Weryfikuj",
                                  .Key = Qt::Key_F8,
                                  .Icon = Icon::Correct,
                                  .Hint = "Podgląd i weryfikacja zaplanowanych operacji\ni obciążeń czasowych dla "
                                          "pracowników i maszyn",
                                  .Enabled = [] { return bool(ExecuteWorkPlaningKor); },
                                  .Run = [this] { Verify(); }});
};

} // namespace

void ShowWorkPlaning()
{
    ShowSingle<TAWorkPlaning>();
}

void ExecuteWorkPlaningFor(TId commisionId)
{
    const auto window = BuildWindow<TAWorkPlaning>();
    if (!window)
        return;
    window->ForOrder(commisionId);
    if (!window->HasOrder(commisionId)) {
        ShowError(ClosedOrderPlanningText);
        return;
    }
    window->ShowModal();
}
