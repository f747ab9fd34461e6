#include "shopfloor/planning/quality_checking.h"

#include "core/numbers.h"
#include "data/dictionaries/employees.h"
#include "data/dictionaries/reason_codes.h"
#include "data/dictionaries/warehouses.h"
#include "data/production/quality_checks.h"
#include "data/technology/machines.h"
#include "entries/shopfloor.h"
#include "masterdata/partners/employee_editor.h"
#include "masterdata/stock/item_selector.h"
#include "production/machines/machine_list.h"
#include "shopfloor/codes/reason_code_lists.h"
#include "shopfloor/labour/execution_line_dialog.h"
#include "shopfloor/planning/pending_board.h"
#include "ui/colors.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"

#include <iterator>

namespace {

constexpr TQuantity MaxDefective = 99'999'999;

// An extra operation is booked for a reason, which the controller names where it is missing.
QString RepeatText(const TPRItem& row)
{
    if (row.RequestId > 0)
        return {};
    return row.OprRepeatId > 0 ? row.RepeatCode : QString("<?>");
}

class TAQualityCheckingEdit : public EditDialog {
public:
    static constexpr TRights RequiredRights{TRight::QualityVerification};

    TAQualityCheckingEdit(TId stockId, const TPRItem& line)
        : EditDialog("TAQualityCheckingEdit", "Rozchód indeksu ...", {492, 306}),
          m_line(line), m_check{.OprNominator = line.OprNominator,
                                .OprDenominator = line.OprDenominator,
                                .Count = line.Count,
                                .NoMul = line.NoMul,
                                .OnCard = line.RequestId > 0}
    {
        CSlot->SetValue("Gniazdo: " + line.SlotName);
        SetHint(CSlot, "Gniazdo");
        EStep->SetValue(line.StepText);
        ERepeat->SetValue(line.OprRepeatId);
        EItem->SetStock(stockId);
        EItem->SetValue(line.VocabularyId);
        EMul->SetValue(line.NoMul);
        EMul->setEnabled(false);
        SetHint(EMul, SetUpMarkHint);
        EEmployer->SetValue(line.EmployerId);
        EEngine->SetValue(line.EngineId);
        EDtOp->SetValue(m_check.DetailOperations());
        ECount->SetValue(line.Count);
        CUnit->SetValue(line.UnitCode);
        EDefectCount->SetValue(m_check.DefectiveOf(line.DefectCount));
        EDefect->SetValue(line.DefectId);
        if (line.NoMul) {
            EDefectCount->SetReadOnly(true);
            EDefectCount->setFocusPolicy(Qt::NoFocus);
        }
        Watch(ERepeat), Watch(EDefectCount), Watch(EDefect);
        EnableWhen(EDefect, [this] { return m_check.NeedsDefect(EDefectCount->Value()); });
        BtnOk->SetCaption("Zapisz");
        const bool onCard = m_check.OnCard;
        SetForm(Column{
            Row{CSlot, Stretch{}},
            Row{Captioned("Pracownik", EEmployer), Captioned("Maszyna", EEngine), Stretch{}},
            Row{Captioned("Etap", EStep).Visible([onCard] { return onCard; }),
                Captioned("&Powt.", ERepeat).Visible([onCard] { return !onCard; }).Valid([this] {
                    return m_check.OnCard || ERepeat->Value() > 0;
                }),
                Captioned("Operacja", EItem), EMul, Stretch{}},
            Row{Captioned("DtOp", EDtOp), Captioned("Norma", ECount), CUnit, Stretch{}},
            Row{Captioned("W tym &braki", EDefectCount).Valid([this] {
                    return m_check.DefectiveValid(EDefectCount->Value());
                }),
                Captioned("&Kod braku", EDefect).Valid([this] {
                    return !m_check.NeedsDefect(EDefectCount->Value()) || EDefect->Value() > 0;
                }),
                Stretch{}},
        });
        SetHeading(false, [this] { return m_line.Name; });
    }

private:
    Result<> Save() override
    {
        const TQuantity defective = EDefectCount->Value();
        const bool defects = m_check.NeedsDefect(defective);
        return SaveQualityVerdict({.FlowId = m_line.Id,
                                   .OprRepeatId = m_check.OnCard ? 0 : ERepeat->Value(),
                                   .DefectId = defects ? EDefect->Value() : 0,
                                   .DefectCount = defects ? m_check.DefectCountOf(defective) : 0});
    }

    const TPRItem m_line;
    const QualityCheck m_check;

    TLabel* CSlot = new TLabel("CSlot");
    TAutoAdjust* EEmployer = new TAutoAdjust("EEmployer", {.Load = LoadWorkerLookup,
                                                           .Open = [](TId id) { EditEmployer(id); },
                                                           .Chars = 10,
                                                           .ReadOnly = true,
                                                           .Hint = "Pole do wprowadzenia symbolu pracownika"});
    TAutoAdjust* EEngine = new TAutoAdjust("EEngine", {.Load = [] { return LoadEngineLookup(false); },
                                                       .Open = [](TId id) { EditEngine(id); },
                                                       .Chars = 10,
                                                       .ReadOnly = true,
                                                       .Hint = "Pole do wprowadzenia symbolu maszyny"});
    TextEdit* EStep = new TextEdit("EStep", {.Chars = 6, .ReadOnly = true});
    TAutoAdjust* ERepeat =
        new TAutoAdjust("ERepeat", {.Load = [] { return LoadOprRepeatLookup(false); },
                                    // Any code may be taken, as the look-up offers them all.
                                    .Pick = [](TId current) -> std::optional<TId> {
                                        const auto code =
                                            PickOprRepeat(current, [](const ReasonCode&) { return true; });
                                        return code ? std::optional(code->Id) : std::nullopt;
                                    },
                                    .Chars = 8,
                                    .Hint = "Pole do wprowadzenia kodu przyczyny operacji dodatkowej"});
    ItemEdit* EItem = new ItemEdit("EItem", {.Kinds = {TIndexKind::Operation}, .ReadOnly = true});
    TCheckBox* EMul = new TCheckBox("EMul", "TPZ ...");
    QuantityEdit* EDtOp = new QuantityEdit("EDtOp", {.ReadOnly = true});
    QuantityEdit* ECount = new QuantityEdit("ECount", {.ReadOnly = true});
    TLabel* CUnit = new TLabel("CUnit");
    QuantityEdit* EDefectCount = new QuantityEdit("EDefectCount", {.Max = MaxDefective, .Digits = 5});
    TAutoAdjust* EDefect =
        new TAutoAdjust("EDefect", {.Load = [] { return LoadDefectLookup(true); },
                                    .Pick = [](TId current) { return PickDefect ? PickDefect(current) : std::nullopt; },
                                    .Chars = 8,
                                    .Hint = "Kod przyczyny braku"});
};

PendingBoardShape QualityShape()
{
    return {.Name = "TAQualityChecking", .Caption = "Weryfikacja jakościowa operacji ...", .OneDay = true};
}

// The board's read-only form: the day's executed lines, nothing pending and nothing registered.
class TAQualityChecking : public PendingLinesBoard {
public:
    static constexpr TRights RequiredRights{TRight::QualityVerification};

    TAQualityChecking() : PendingLinesBoard(QualityShape())
    {
        SetFirstSize({935, 500});
        m_stockId = GetSpecialStockId(TStockType::OPR);
        EEndDate->SetValue(GetSystemDate());
        SetLines(NewLineList());
        SetPopupMenu(VList, {BtnEdit});
        VList->OnActivate += [this] {
            if (BtnEdit->IsEnabled())
                BtnEdit->Execute();
        };
    }

protected:
    FormItem Form() override
    {
        return Column{
            FilterRow(),
            Captioned("&Lista wykonanych operacji", VList).Warn([this] { return IsReloadPending(); }).Grow(),
            Buttons{BtnEdit, Stretch{}},
        };
    }

    void ReadDatabase() override
    {
        const TDay day = EndDate();
        EngineLoads = LoadEngineDayLoad(day);
        EmployerLoads = LoadEmployerDayLoad(day);
        m_lines = LoadExecutedOperationList({.Day = day, .Centre = Centre()});
        m_orders.Read({&m_lines});
    }

    TPRList BuildRows() override { return m_lines; }
    void ShowSums(const TPRList&) override {}

    // The line edited stays focused, the first one after a new filter.
    int RowToFocus(const TPRList&, int focusPending, int) const override { return std::max(focusPending, 0); }

private:
    ListView<TPRItem>* NewLineList()
    {
        ColumnsOf<TPRItem> columns = OrderStepColumns([this](const TPRItem& row) { return m_orders.Number(row); });
        columns.push_back(Col::Code("Kod powt.", RepeatText).StyleBy([](const TPRItem& row) {
            return row.RequestId <= 0 && row.OprRepeatId <= 0 ? CellStyle{.Bold = true, .Color = AlertColor}
                                                              : CellStyle{};
        }));
        ColumnsOf<TPRItem> work = ExecutedWorkColumns([](const TPRItem&) { return 1; });
        work[0] = Col::Quantity("DtOp realizacja", [](const TPRItem& row) {
                      return DetailOperationsOf(row, row.Count);
                  }).OnlyIf([](const TPRItem& row) { return row.Count > 0; });
        work[3] = Col::Duration("Czas realizacji", &TPRItem::Time)
                      .OnlyIf([](const TPRItem& row) { return row.Time > 0; })
                      .SortBy([](const TPRItem& row) { return NormTime(row); });
        std::ranges::move(work, std::back_inserter(columns));
        columns.push_back(TpzColumn("TPZ ..."));
        columns.push_back(Col::Code("Pracownik", &TPRItem::EmployerCode));
        columns.push_back(Col::Code("Maszyna", &TPRItem::EngineCode));
        return Remember(new ListView<TPRItem>("VList", std::move(columns),
                                              {.ByIndex = true, .Hint = [this](const TPRItem& row) {
                                                   return LabourLineHint(
                                                       row, m_orders.ProductName(row), row.Count,
                                                       {.Employer = BoardLoad(EmployerLoads, row.EmployerId),
                                                        .Engine = BoardLoad(EngineLoads, row.EngineId)});
                                               }}));
    }

    void Edit()
    {
        const int index = VList->FocusedIndex();
        if (const auto dialog = BuildWindow<TAQualityCheckingEdit>(m_stockId, m_lines.at(index)))
            dialog->ShowModal();
        Reload(index);
        FocusControl(VList);
    }

    TId m_stockId = 0;
    TPRList m_lines;
    OrderCaptions m_orders;

    Command* BtnEdit = AddCommand({.Name = "BtnEdit",
                                   .Caption = "Edytuj",
                                   .Key = Qt::Key_Space,
                                   .Icon = Icon::Edit,
                                   .Scope = VList,
                                   .Enabled = [this] { return FocusedRow() && !IsReloadPending(); },
                                   .Run = [this] { Edit(); }});
};

} // namespace

void ShowQualityChecking()
{
    ShowSingle<TAQualityChecking>();
}
