#include "shopfloor/terminals/shift_terminal.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "data/admin/messages.h"
#include "data/dictionaries/employees.h"
#include "data/dictionaries/reason_codes.h"
#include "data/dictionaries/warehouses.h"
#include "data/production/labour_lines.h"
#include "data/production/operation_times.h"
#include "data/production/shift_bookings.h"
#include "masterdata/partners/employee_list.h"
#include "shopfloor/codes/reason_code_lists.h"
#include "shopfloor/terminals/shift_terminal_dialogs.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/edits/bar_code_scanner.h"
#include "ui/edits/edits.h"
#include "ui/lists/list_view.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"
#include "ui/rights_gate.h"
#include "ui/touch_keypad.h"

#include <QPushButton>

#include <limits>
#include <map>

namespace {

class TAWorkerTerminal : public Window {
public:
    static constexpr TRights RequiredRights{TRight::ShiftWork};

    explicit TAWorkerTerminal(const ShiftTerminalStart& start)
        : Window("TAWorkerTerminal", "Terminal zmianowy ...", {800, 400}),
          m_stockId(GetSpecialStockId(TStockType::OPR)),
          m_withoutPin(TACheckRights::HasRights({TRight::TerminalWithoutPin}))
    {
        auto* scanner = new TABarCodeScaner(this);
        scanner->SetDefaultKind(BarCodeKind::Employee);
        scanner->SetHandler(BarCodeKind::Employee, [this](const QString& value) {
            EWorker->SelectById(value.toLongLong());
            FocusControl(EWorker);
        });
        scanner->SetHandler(BarCodeKind::EmployeeWithPin, [this](const QString& value) {
            EWorker->SelectById(value.toLongLong());
            EPin->SetValue(EWorker->Value() > 0 ? GetEmployerPin(EWorker->Value()) : QString());
            FocusControl(m_withoutPin ? static_cast<QWidget*>(EWorker) : EPin);
        });
        scanner->SetHandler(BarCodeKind::Operation, [this](const QString&) { BtnOperations->Execute(); });

        SetLayout(Row{
            Column{
                Row{Captioned("&Zmiana", EShift),
                    Captioned("Pra&cownik", EWorker).Valid([this] { return EWorker->Value() > 0; }),
                    Captioned("PI&N", EPin).Name("GPin").Valid([this] { return m_pinValid; }).Visible([this] {
                        return !m_withoutPin;
                    }),
                    Captioned("&Rejestracja na dzień", EDay).Valid([this] { return EDay->Value() > 0; })},
                // Every command waits for the PIN: a wrong one is named, or nothing would say why.
                Row{FormItem(CWorker).Grow(), FormItem(CPinInfo).Visible([this] {
                        return !m_pinValid && EWorker->Value() > 0 && !EPin->Value().trimmed().isEmpty();
                    })},
                Row{BtnPrevious, BtnDeleteInterval, BtnNext, Captioned("Czas od", ETimeFrom),
                    Captioned("Czas &do", ETimeTo),
                    Captioned("Pozostało", ELeft).Valid([this] { return m_sums.Left == 0; }),
                    Captioned("Czas wpisany", EEntered).Valid([this] { return m_sums.Entered <= Interval(); }),
                    Captioned("&Interwał (min)", EInterval).Valid([this] { return Interval() > 0; })},
                FormItem(VList).Grow(),
                Buttons{BtnBreak, BtnOperations, BtnEdit, BtnDelete, Stretch{}, BtnRegister},
            }
                .Grow(),
            Column{new TouchKeypad, Stretch{}},
        });
        UseTouchType(this);
        QFont large = CWorker->font();
        large.setPixelSize(26);
        CWorker->setFont(large);
        CPinInfo->setFont(large);
        SetTextColor(CPinInfo, ErrorColor);
        SetPopupMenu(VList, {BtnBreak, BtnOperations, BtnEdit, BtnDelete, BtnReload});
        ETimeFrom->setEnabled(false);
        // Wide enough on a 1366-pixel screen for every column of the list to show without scrolling: a finger does
        // not scroll sideways. A smaller screen shrinks it.
        SetFirstSize({1340, 640});
        SetHint(EDay, "Dzień wykonywania operacji.");
        SetHint(EInterval, "Rozliczany przedział czasu");
        SetHint(BtnDeleteInterval->Button(), "Usuń nterwału - tylko ostatni");

        EShift->SetValue(std::clamp(start.ShiftIndex, 0, 2));
        EDay->SetValue(start.Day);
        EWorker->SelectById(start.EmployerId);
        EPin->SetValue(start.Pin);
        CWorker->SetValue(EWorker->Item().Long);
        LoadIntervals();
        m_index = std::clamp(start.Interval, 0, int(m_intervals.size()));
        Reload();

        EWorker->OnChange += [this] {
            CWorker->SetValue(EWorker->Item().Long);
            ShiftChanged();
        };
        EShift->OnChange += [this] { ShiftChanged(); };
        EDay->OnChange += [this] { ShiftChanged(); };
        EPin->OnChange += [this] { m_pinValid = CheckPin(); };
        EInterval->OnChange += [this] {
            if (!m_showing)
                ShowSums();
        };
        ETimeTo->OnChange += [this] {
            if (m_showing)
                return;
            EInterval->SetValue(IntervalMinutesBetween(m_start, ETimeTo->Value()));
        };
        VList->OnActivate += [this] { BtnEdit->Execute(); };
        m_pinValid = CheckPin();
    }

private:
    ShiftKey Key() const { return {EWorker->Value(), EShift->Value() + 1, EDay->Value()}; }
    qint64 Interval() const { return EInterval->Value(); }
    bool IsNewInterval() const { return m_index >= int(m_intervals.size()); }

    bool CheckPin() const { return m_withoutPin || CheckEmployerPin(EWorker->Value(), EPin->Value().trimmed()); }
    bool Ready() const { return EWorker->Value() > 0 && EDay->Value() > 0 && Interval() > 0 && m_pinValid; }

    void LoadIntervals()
    {
        const ShiftKey key = Key();
        const ShiftState state =
            key.EmployerId > 0 && key.Day > 0 ? LoadShiftState(key) : ShiftState{.NewStart = GetShiftStart(key.Shift)};
        m_intervals = state.Intervals;
        m_newStart = state.NewStart;
    }

    // A change of worker shows at once what waits to be registered, for the worker chosen now.
    void ShiftChanged()
    {
        LoadIntervals();
        m_index = int(m_intervals.size());
        m_pinValid = CheckPin();
        Reload();
    }

    void Reload(TId focusFlowId = 0)
    {
        TPRList registered;
        m_showing = true;
        if (!IsNewInterval()) {
            m_start = m_intervals[m_index].Start;
            registered = LoadIntervalRows(Key(), m_start);
            EInterval->SetValue(MinutesOf(m_intervals[m_index].Time));
        } else {
            m_start = m_newStart;
        }
        EInterval->SetReadOnly(!IsNewInterval());
        ETimeTo->setEnabled(IsNewInterval());
        ETimeFrom->SetValue(TimeOfDayOf(m_start));
        m_showing = false;
        m_rows = ShownShiftRows(registered, m_pending);
        std::vector<TId> orders;
        for (const TPRItem& row : m_rows)
            if (row.CommisionId > 0 && !m_orders.contains(row.CommisionId))
                orders.push_back(row.CommisionId);
        if (!orders.empty())
            for (const PlanningOrder& order : LoadOrderCaptions(orders))
                m_orders[order.Id] = order.Number;
        VList->SetRows(m_rows);
        if (!VList->FocusWhere(
                [focusFlowId](const TPRItem& row) { return focusFlowId != 0 && row.Id == focusFlowId; }) &&
            !m_rows.empty())
            VList->FocusWhere([](const TPRItem&) { return true; });
        ShowSums();
    }

    void ShowSums()
    {
        m_showing = true;
        ETimeTo->SetValue(TimeOfDayOf(m_start + Interval() * 60));
        m_showing = false;
        m_sums = SumInterval(m_rows, Interval());
        EEntered->SetValue(m_sums.Entered);
        ELeft->SetValue(m_sums.Left);
    }

    int FocusedLink() const
    {
        const TPRItem* row = VList->Focused();
        return row ? row->RowIndex : -1;
    }

    void AddOperation()
    {
        TPRItem chosen;
        if (!PickWorkerTerminalOperation(EWorker->Value(), chosen))
            return;
        const int existing = FindPendingOperation(m_pending, chosen);
        TPRItem entry = existing >= 0 ? m_pending[existing] : chosen;
        if (existing < 0) {
            entry.EmployerTime = m_sums.Left * 60;
            entry.EmployerId = EWorker->Value();
            if (entry.Pmr & PmrEngine)
                if (const TId engine = FindContinuedEngine(Key(), TimeOfDayOf(m_start), entry.VocabularyId))
                    entry.EngineId = engine;
        }
        if (!ExecuteWorkerTerminalEdit(entry, TTerminalEditMode::Pending))
            return;
        entry.RowKind = NewOperation;
        if (existing >= 0)
            m_pending[existing] = entry;
        else
            m_pending.push_back(entry);
        Reload(entry.Id);
    }

    std::optional<TPRItem> ChooseBreak(TId current)
    {
        const std::optional<ReasonCode> code = PickBreakCode(current);
        if (!code)
            return std::nullopt;
        return TPRItem{.BreakId = code->Id,
                       .OprNominator = 1,
                       .OprDenominator = 1,
                       .UnitTime = 1,
                       .Code = code->Code,
                       .Name = code->Name,
                       .EmployerTime = Interval() * 60,
                       .Pmr = PmrEmployer,
                       .RowKind = NewBreak};
    }

    void AddBreak()
    {
        std::optional<TPRItem> entry = ChooseBreak(0);
        if (!entry)
            return;
        entry->Id = NextBreakFlowId(m_pending);
        m_pending.push_back(*entry);
        Reload(entry->Id);
    }

    void Edit()
    {
        const TPRItem row = *VList->Focused();
        const int link = row.RowIndex;
        if (link < 0) {
            TPRItem amendment = row;
            if (!ExecuteWorkerTerminalEdit(amendment, TTerminalEditMode::Registered))
                return;
            amendment.RowKind = Amendment;
            m_pending.push_back(amendment);
        } else if (m_pending[link].RowKind == NewBreak) {
            std::optional<TPRItem> entry = ChooseBreak(m_pending[link].BreakId);
            if (!entry)
                return;
            entry->Id = m_pending[link].Id;
            m_pending[link] = *entry;
        } else {
            TPRItem entry = m_pending[link];
            if (!ExecuteWorkerTerminalEdit(entry, m_pending[link].RowKind == Amendment ? TTerminalEditMode::Registered
                                                                                       : TTerminalEditMode::Pending))
                return;
            m_pending[link] = entry;
        }
        Reload(row.Id);
    }

    void Delete()
    {
        m_pending.erase(m_pending.begin() + FocusedLink());
        Reload();
    }

    void Move(int index)
    {
        m_index = index;
        EInterval->SetValue(0);
        Reload();
    }

    void Register()
    {
        if (!CheckPin()) {
            ShowError("Nie odpowiedni PIN");
            return;
        }
        const bool isNew = IsNewInterval();
        const Result<std::vector<TId>> registered = RegisterShiftInterval({.Key = Key(),
                                                                           .StockId = m_stockId,
                                                                           .Start = m_start,
                                                                           .Time = Interval() * 60,
                                                                           .NewInterval = isNew,
                                                                           .Entries = m_pending});
        if (!registered) {
            ShowError(registered.error());
            // Another terminal booked meanwhile: the new interval starts later now, and stays the one shown.
            LoadIntervals();
            if (isNew)
                m_index = int(m_intervals.size());
            Reload();
            return;
        }
        for (const TId document : *registered)
            NotifyDocument(TDocType::RPN, document);
        m_pending.clear();
        LoadIntervals();
        if (isNew) {
            m_index = int(m_intervals.size());
            EInterval->SetValue(0);
        }
        Reload();
    }

    void DeleteInterval()
    {
        if (!CheckPin()) {
            ShowError("Nie odpowiedni PIN");
            return;
        }
        if (!CheckResult(DeleteShiftInterval(Key(), m_start)))
            return;
        LoadIntervals();
        m_index = std::max(0, std::min(m_index, int(m_intervals.size())) - 1);
        if (m_intervals.empty())
            m_index = 0;
        EInterval->SetValue(0);
        Reload();
    }

    QString OrderText(const TPRItem& row) const
    {
        const auto order = m_orders.find(row.CommisionId);
        return order == m_orders.end() ? QString() : order->second;
    }

    const TId m_stockId;
    const bool m_withoutPin;
    std::vector<ShiftInterval> m_intervals;
    TSeconds m_newStart = 0;
    TSeconds m_start = 0;
    int m_index = 0;
    TPRList m_pending;
    TPRList m_rows;
    std::map<TId, QString> m_orders;
    IntervalSums m_sums;
    bool m_pinValid = false;
    bool m_showing = false;

    TComboBox* EShift = new TComboBox("EShift", {"I zmiana", "II zmiana", "III zmiana"});
    TAutoAdjust* EWorker = new TAutoAdjust("EWorker", {.Load = LoadWorkerLookup,
                                                       .Pick = PickWorker,
                                                       .Chars = 10,
                                                       .Hint = "Wybierz z listy lub użyj czytnika kodów kreskowych"});
    TextEdit* EPin = new TextEdit("EPIN", {.MaxLength = 16, .Password = true, .Chars = 6});
    DateEdit* EDay = new DateEdit("EDay");
    TLabel* CWorker = new TLabel("CWorker", {}, LabelStyle::Heading);
    TLabel* CPinInfo = new TLabel("CPinInfo", "Nie odpowiedni PIN", LabelStyle::Heading);
    TimeEdit* ETimeFrom = new TimeEdit("ETimeFrom", {.ReadOnly = true});
    TimeEdit* ETimeTo = new TimeEdit("ETimeTo");
    TIntegerEdit* ELeft =
        new TIntegerEdit("ELeft", {.Min = -999'999, .Max = 999'999, .Signed = true, .ReadOnly = true});
    TIntegerEdit* EEntered = new TIntegerEdit("EEntered", {.Max = 9'999'999, .ReadOnly = true});
    TIntegerEdit* EInterval = new TIntegerEdit("EInterval", {.Max = 999'999});
    ListView<TPRItem>* VList = Remember(new ListView<TPRItem>(
        "VList",
        {
            Col::Code("Maszyna", &TPRItem::EngineCode),
            Col::Text("Zlecenie", [this](const TPRItem& row) { return OrderText(row); }),
            Col::Text("Etap", &TPRItem::StepText).Right().SortBy([](const TPRItem& row) {
                return StepSortText(row.StepText);
            }),
            Col::Text("Operacja", &TPRItem::Name).StyleBy([this](const TPRItem& row) {
                const bool partial = IsPartialEmployerRow(row, Interval());
                return CellStyle{.Bold = partial, .Color = partial ? QColor(Qt::red) : QColor()};
            }),
            Col::Text("DtOp pozostało",
                      [](const TPRItem& row) {
                          return row.Count < row.DisposedCount
                                     ? FormatDecimal3(DetailOperationsOf(row, row.DisposedCount) -
                                                      DetailOperationsOf(row, row.Count))
                                     : QString();
                      })
                .Right()
                .Hint("DtOp (DetaloOperacja) - Ilość z operacji"),
            Col::Text("DtOp Wykonano", [](const TPRItem& row) { return DetailOperationsText(row, row.Count); })
                .Right()
                .Hint("DtOp (DetaloOperacja) - Ilość z operacji"),
            Col::Integer("Podział czasu", [](const TPRItem& row) { return MinutesOf(row.EmployerTime); }).ListFont(),
            Col::Text("Braki", [](const TPRItem& row) { return DetailOperationsText(row, row.DefectCount); }).Right(),
            Col::Code("Kod braku", &TPRItem::DefectCode),
        },
        {.ByIndex = true}));

    Command* BtnPrevious = AddCommand({.Name = "BtnPrevious", .Caption = "&Poprzedni", .Run = [this] {
                                           Move(PreviousInterval(m_index, int(m_intervals.size())));
                                       }});
    Command* BtnDeleteInterval = AddCommand(
        {.Name = "BtnDeleteInterval", .Caption = "Usuń", .Icon = Icon::Delete, .Run = [this] { DeleteInterval(); }});
    Command* BtnNext = AddCommand({.Name = "BtnNext", .Caption = "&Następny", .Run = [this] {
                                       Move(NextInterval(m_index, int(m_intervals.size())));
                                   }});
    Command* BtnBreak = AddCommand({.Name = "BtnBreak",
                                    .Caption = "Przerwa",
                                    .Key = QKeyCombination(Qt::ControlModifier, Qt::Key_Insert),
                                    .Hint = "Dodaj przerwę w pracy i jej rodzaj",
                                    .Enabled = [this] { return Ready() && m_sums.Entered == 0; },
                                    .Run = [this] { AddBreak(); }});
    Command* BtnOperations = AddCommand({.Name = "BtnOperations",
                                         .Caption = "Operacje",
                                         .Key = Qt::Key_Insert,
                                         .MenuCaption = "Dodaj",
                                         .Enabled = [this] { return Ready(); },
                                         .Run = [this] { AddOperation(); }});
    Command* BtnEdit = AddCommand({.Name = "BtnEdit",
                                   .Caption = "Edytuj",
                                   .Key = Qt::Key_Space,
                                   .KeyCaption = "<Space>",
                                   .Scope = VList,
                                   .Enabled = [this] { return VList->Focused() != nullptr; },
                                   .Run = [this] { Edit(); }});
    Command* BtnDelete = AddCommand({.Name = "BtnDelete",
                                     .Caption = "Usuń",
                                     .Key = Qt::Key_Delete,
                                     .Enabled =
                                         [this] {
                                             const int link = FocusedLink();
                                             return link >= 0 && m_pending[link].RowKind != Amendment;
                                         },
                                     .Run = [this] { Delete(); }});
    Command* BtnReload = AddCommand({.Name = "BtnReload", .Caption = "Odśwież", .Key = Qt::Key_F5, .Run = [this] {
                                         LoadIntervals();
                                         Reload();
                                     }});
    Command* BtnRegister = AddCommand({.Name = "BtnRegister",
                                       .Caption = "Rejestruj",
                                       .Key = Qt::Key_Return,
                                       .Enabled =
                                           [this] {
                                               return Ready() && !m_sums.Blocked && m_sums.Left == 0 &&
                                                      m_sums.Entered <= Interval() && !m_pending.empty();
                                           },
                                       .Run = [this] { Register(); }});
};

} // namespace

void ExecuteWorkerTerminalAt(const ShiftTerminalStart& start)
{
    RunModal<TAWorkerTerminal>(start);
}

void ExecuteWorkerTerminalToday()
{
    ExecuteWorkerTerminalAt({.Day = Today()});
}
