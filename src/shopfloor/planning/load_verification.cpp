#include "shopfloor/planning/load_verification.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "data/dictionaries/warehouses.h"
#include "shopfloor/planning/pending_board.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/open_window.h"

#include <algorithm>
#include <unordered_map>

namespace {

constexpr int PlannedRow = 0;
constexpr int WithdrawnRow = 1;

constexpr QColor WithdrawnColor{0xFF, 0x00, 0x00};
constexpr int WithdrawnColumns = 7; // a withdrawal stands out up to "TPZ ..."

PendingBoardShape VerificationShape()
{
    return {
        .Name = "TAWorkPlaningKor",
        .Caption = "Weryfikacja zaplanowanych obciążeń ...",
        .DateHint = {},
        .DocDateCaption = "Data Dokumentu",
        .InProgressHint = "Suma zaplanowanych czasów operacji (PPN-RPN)",
        .PendingCaption = "Do wycofania",
        .PendingHint = "Suma normatywnych czasów realizacji wycofywanych operacji",
        .RestCaption = "Róźnica",
        .RestHint = "Suma normatywnych czasów operacji po akceptacji wycofania",
        .GenerateHint = {},
        .Series = DocumentSeries(CorrectionDocType),
        .Register = CorrectionPerDocument(TDocType::PPN, RegisterPRQ),
        .SameRun = SameOrderAndDocument,
        .RunOrder = ByOrderAndDocument,
        .Notifies = false,
        .MinimumSize = {800, 500},
    };
}

class TAWorkPlaningKor : public PendingLinesBoard {
public:
    static constexpr TRights RequiredRights{TRight::WorkCards};

    TAWorkPlaningKor() : PendingLinesBoard(VerificationShape())
    {
        EEndDate->SetValue(Today());
        SetLines(NewLineList());
        SetPopupMenu(VList, {BtnDelete});
        VList->OnActivate += [this] { BtnDelete->Execute(); };
        BtnShowP->OnChange += [this] { ShowLoads(); };
    }

    void Choose(TId slotId, TId commisionId, TDay endDate)
    {
        ESlot->SelectById(slotId, true);
        ECommision->SelectById(commisionId, true);
        EEndDate->SetValue(endDate);
        Reload();
    }

protected:
    FormItem Form() override
    {
        return Column{
            FilterRow(),
            Split(Qt::Vertical,
                  {Column{Row{BtnShowP, BtnShowM, Stretch{}}, Captioned("Lista obciążeń", VOther).Grow()}.Grow(),
                   Captioned("&Lista operacji do wykonania", VList)
                       .Warn([this] { return IsReloadPending(); }, WithdrawnColor)
                       .Grow(3)}),
            SumsRow(),
            DatesRow(),
            Buttons{BtnDelete, Stretch{}, BtnOk},
        };
    }

    void ReadDatabase() override
    {
        PlannedLoads loads = LoadPlannedLoads();
        EmployerLoads = std::move(loads.Employers);
        EngineLoads = std::move(loads.Engines);
        m_planned = LoadPlannedOperationList({.CommisionId = ChosenOrder(), .EndDate = EndDate(), .Centre = Centre()});
        std::vector<TId> orders;
        for (const TPRList* lines : {&m_planned, &Pending}) {
            for (const TPRItem& line : *lines)
                orders.push_back(line.CommisionId);
        }
        std::ranges::sort(orders);
        orders.erase(std::ranges::unique(orders).begin(), orders.end());
        m_orders.clear();
        for (const PlanningOrder& order : LoadOrderCaptions(orders))
            m_orders[order.Id] = order;
    }

    TPRList BuildRows() override
    {
        TPRList rows;
        for (TPRItem row : m_planned) {
            row.Time = NormTime(row);
            row.RowKind = PlannedRow;
            rows.push_back(std::move(row));
        }
        for (std::size_t i = 0; i < Pending.size(); ++i) {
            TPRItem row = Pending[i];
            row.Time = NormTime(row);
            row.RowKind = WithdrawnRow;
            row.RowIndex = int(i);
            AddPendingLoad(row, 1);
            rows.push_back(std::move(row));
        }
        ShowLoads();
        return rows;
    }

    void ShowSums(const TPRList& rows) override
    {
        TSeconds planned = 0;
        TSeconds withdrawn = 0;
        for (const TPRItem& row : rows)
            (row.RowKind == PlannedRow ? planned : withdrawn) += row.Time;
        SetSum(EEndInlineSum, planned);
        SetSum(EEndNewestSum, withdrawn);
        EEndWaitingSum->SetValue(planned > 0 ? SecondsToTimeText(planned - withdrawn) : QString());
    }

    int RowToFocus(const TPRList& rows, int focusPending, int focusedBefore) const override
    {
        const auto first = [&](auto matches) {
            const auto found = std::ranges::find_if(rows, matches);
            return found == rows.end() ? NoRow : int(found - rows.begin());
        };
        if (focusPending >= 0) {
            if (const int row =
                    first([&](const TPRItem& r) { return r.RowKind == WithdrawnRow && r.RowIndex == focusPending; });
                row != NoRow)
                return row;
            return focusedBefore;
        }
        if (const int row = first([](const TPRItem& r) { return r.RowKind == WithdrawnRow; }); row != NoRow)
            return row;
        return 0;
    }

private:
    ListView<TPRItem>* NewLineList()
    {
        const auto order = [this](const TPRItem& row) {
            const auto found = m_orders.find(row.CommisionId);
            return found == m_orders.end() ? QString() : found->second.Number;
        };
        const auto sign = [](const TPRItem& row) { return row.RowKind == WithdrawnRow ? -1 : 1; };
        const auto positive = [](const TPRItem& row) { return row.Count > 0; };
        ColumnsOf<TPRItem> columns = OrderStepColumns(order);
        columns.insert(
            columns.end(),
            {
                Col::Quantity("DtOp w toku",
                              [sign](const TPRItem& row) { return sign(row) * DetailOperationsOf(row, row.Count); })
                    .OnlyIf(positive)
                    .SortBy([](const TPRItem& row) { return DetailOperationsOf(row, row.Count); }),
                Col::Code("Kod powt.", &TPRItem::RepeatCode),
                Col::Duration("Czas w toku", &TPRItem::Time).OnlyIf([](const TPRItem& row) { return row.Time > 0; }),
                TpzColumn("TPZ ..."),
                Col::Code("Pracownik", &TPRItem::EmployerCode),
                Col::Code("Maszyna", &TPRItem::EngineCode),
            });
        StyleLeadingColumns(columns, WithdrawnColumns, [](const TPRItem& row) {
            return row.RowKind == WithdrawnRow ? CellStyle{.Bold = true, .Italic = true, .Color = WithdrawnColor}
                                               : CellStyle{};
        });
        return Remember(new ListView<TPRItem>(
            "VList", std::move(columns), {.ByIndex = true, .Hint = [this](const TPRItem& row) { return Hint(row); }}));
    }

    // The loads that the hint names are those that stand once the marked lines are withdrawn.
    QString Hint(const TPRItem& row) const
    {
        const auto found = m_orders.find(row.CommisionId);
        const QString product = found == m_orders.end() ? QString() : found->second.ProductName;
        return LabourLineHint(row, product, row.Count,
                              {.Employer = StandingLoad(EmployerLoads, row.EmployerId),
                               .Engine = StandingLoad(EngineLoads, row.EngineId)});
    }

    void ShowLoads() { ShowLoadList(VOther, BtnShowP->Value(), BtnShowP->Value() ? EmployerLoads : EngineLoads); }

    TPRList m_planned;
    std::unordered_map<TId, PlanningOrder> m_orders;

    TRadioButton* BtnShowP = new TRadioButton("BtnShowP", "&Pracownicy", true);
    TRadioButton* BtnShowM = new TRadioButton("BtnShowM", "&Maszyny");
    ListView<TChargeNodeItem>* VOther = Remember(NewLoadList({.Stored = "Czas w toku",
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
                                     .Enabled = [this] { return FocusedRow() && !IsReloadPending(); },
                                     .Run = [this] { ToggleWithdrawal(WithdrawnRow, 0); }});
};

} // namespace

void ShowWorkPlaningKor()
{
    ShowSingle<TAWorkPlaningKor>();
}

void ExecuteWorkPlaningKorFor(TId slotId, TId commisionId, TDay endDate)
{
    if (const auto window = BuildWindow<TAWorkPlaningKor>()) {
        window->Choose(slotId, commisionId, endDate);
        window->ShowModal();
    }
}
