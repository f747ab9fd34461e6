#include "shopfloor/terminals/shift_report.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "data/dictionaries/employees.h"
#include "data/production/labour_lines.h"
#include "data/production/shift_bookings.h"
#include "masterdata/partners/employee_list.h"
#include "shopfloor/terminals/shift_terminal.h"
#include "shopfloor/terminals/shift_terminal_dialogs.h"
#include "ui/containers.h"
#include "ui/controls.h"
#include "ui/edits/bar_code_scanner.h"
#include "ui/edits/edits.h"
#include "ui/lists/list_view.h"
#include "ui/open_window.h"
#include "ui/rights_gate.h"
#include "ui/touch_keypad.h"

#include <map>

namespace {

const QColor BookedSlot(166, 203, 240);

// "hh:nn" of a time of day.
QString ClockText(TSeconds seconds)
{
    const TSeconds day = TimeOfDayOf(seconds);
    return QString("%1:%2").arg(day / 3600, 2, 10, QChar('0')).arg(day / 60 % 60, 2, 10, QChar('0'));
}

class TAWorkerTerminalReport : public Window {
public:
    static constexpr TRights RequiredRights{TRight::ShiftWork};

    TAWorkerTerminalReport()
        : Window("TAWorkerTerminalReport", "Raport zmianowy ...", {800, 400}),
          m_withoutPin(TACheckRights::HasRights({TRight::TerminalWithoutPin}))
    {
        auto* scanner = new TABarCodeScaner(this);
        scanner->SetDefaultKind(BarCodeKind::Employee);
        scanner->SetHandler(BarCodeKind::Employee,
                            [this](const QString& value) { EWorker->SelectById(value.toLongLong()); });
        scanner->SetHandler(BarCodeKind::EmployeeWithPin, [this](const QString& value) {
            EWorker->SelectById(value.toLongLong());
            EPin->SetValue(EWorker->Value() > 0 ? GetEmployerPin(EWorker->Value()) : QString());
        });
        SetLayout(Column{
            Row{Captioned("&Zmiana", EShift),
                Captioned("&Pracownik", EWorker).Valid([this] { return EWorker->Value() > 0; }),
                Captioned("&Rejestracja na dzień", EEndDate).Valid([this] { return EEndDate->Value() > 0; }),
                Captioned("PI&N", EPin).Visible([this] { return !m_withoutPin; }), CWorker, Stretch{}},
            FormItem(VList).Grow(),
            Row{Captioned("Razem czas", ESum), Stretch{}, Buttons{BtnEdit}},
        });
        SetFirstSize({860, 600});
        UseTouchType(this);
        UseSmallCaptions();
        QFont large = CWorker->font();
        large.setPixelSize(26);
        CWorker->setFont(large);
        SetHint(EEndDate, "Dzień wykonywania operacji.");
        SetPopupMenu(VList, {BtnEdit, BtnReload});
        EShift->SetValue(0);
        EEndDate->SetValue(Today());
        const auto later = [this] { m_reload->Start(300); };
        EShift->OnChange += later;
        EEndDate->OnChange += later;
        EWorker->OnChange += [this, later] {
            m_report = {};
            VList->SetRows({});
            CWorker->SetValue(EWorker->Item().Long);
            m_pinValid = CheckPin();
            later();
        };
        EPin->OnChange += [this] { m_pinValid = CheckPin(); };
        VList->OnActivate += [this] { BtnEdit->Execute(); };
        QObject::connect(VList, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
            const int slot = index.column() - FixedColumns;
            if (slot >= 0 && slot < int(m_report.Slots.size()))
                MoveSlot(slot);
        });
        m_pinValid = CheckPin();
        Reload();
    }

private:
    static constexpr int FixedColumns = 4;
    static constexpr int CaptionPixels = 13;

    // Beside the touch screen's large edits and list, the captions keep a small type.
    void UseSmallCaptions()
    {
        for (QWidget* widget : findChildren<QWidget*>()) {
            if (auto* group = dynamic_cast<TGroupCaption*>(widget)) {
                QFont caption = group->Label()->font();
                caption.setPixelSize(CaptionPixels);
                group->Label()->setFont(caption);
            }
        }
    }

    ShiftKey Key() const { return {EWorker->Value(), EShift->Value() + 1, EEndDate->Value()}; }
    bool CheckPin() const { return m_withoutPin || CheckEmployerPin(EWorker->Value(), EPin->Value().trimmed()); }

    void Reload()
    {
        m_reload->Stop();
        const ShiftKey key = Key();
        m_report = key.EmployerId > 0 && key.Day > 0 ? BuildShiftReport(LoadShiftBookings(key)) : ShiftReport{};
        if (m_slot >= int(m_report.Slots.size()))
            m_slot = 0;
        std::vector<TId> missing;
        for (const ShiftReportRow& row : m_report.Rows)
            if (row.Line.CommisionId > 0 && !m_orders.contains(row.Line.CommisionId))
                missing.push_back(row.Line.CommisionId);
        if (!missing.empty())
            for (const PlanningOrder& order : LoadOrderCaptions(missing))
                m_orders[order.Id] = order.Number;
        VList->SetColumns(Columns());
        VList->SetRows(m_report.Rows);
        if (!m_report.Rows.empty())
            VList->FocusIndex(0);
        ESum->SetValue(m_report.Total < 1 ? QString() : ClockText(m_report.Total));
    }

    void MoveSlot(int slot)
    {
        m_slot = std::clamp(slot, 0, std::max(0, int(m_report.Slots.size()) - 1));
        VList->viewport()->update();
    }

    ColumnsOf<ShiftReportRow> Columns()
    {
        ColumnsOf<ShiftReportRow> columns{
            Col::Code("Maszyna", [](const ShiftReportRow& row) { return row.Line.EngineCode; }),
            Col::Text("Zlecenie", [this](const ShiftReportRow& row) { return OrderText(row.Line.CommisionId); }),
            Col::Text("Etap", [](const ShiftReportRow& row) { return row.Line.StepText; })
                .Right()
                .SortBy([](const ShiftReportRow& row) { return StepSortText(row.Line.StepText); }),
            Col::Text("Operacja", [](const ShiftReportRow& row) { return row.Line.Name; }),
        };
        for (int slot = 0; slot < int(m_report.Slots.size()); ++slot) {
            const ShiftInterval& interval = m_report.Slots[slot];
            columns.push_back(Col::Integer(QString::number(MinutesOf(interval.Time)),
                                           [slot](const ShiftReportRow& row) { return MinutesOf(row.SlotTimes[slot]); })
                                  .BlankZero()
                                  .Centered()
                                  .Width(4)
                                  .Hint(ClockText(interval.Start) + " - " + ClockText(interval.Start + interval.Time))
                                  .StyleBy([this, slot](const ShiftReportRow& row) {
                                      if (slot == m_slot)
                                          return CellStyle{.Color = VList->palette().highlightedText().color(),
                                                           .Background = VList->palette().highlight().color()};
                                      return row.SlotTimes[slot] > 0 ? CellStyle{.Background = BookedSlot}
                                                                     : CellStyle{};
                                  }));
        }
        columns.push_back(
            Col::Integer("Podział czasu", [](const ShiftReportRow& row) { return MinutesOf(row.Line.EmployerTime); }));
        columns.push_back(
            Col::Text("DtOp Wykonano",
                      [](const ShiftReportRow& row) { return DetailOperationsText(row.Line, row.Line.Count); })
                .Right()
                .Hint("DtOp (DetaloOperacja) - Ilość z operacji"));
        return columns;
    }

    QString OrderText(TId id) const
    {
        const auto order = m_orders.find(id);
        return order == m_orders.end() ? QString() : order->second;
    }

    bool CanEdit() const
    {
        return EWorker->Value() > 0 && EEndDate->Value() > 0 && m_slot < int(m_report.Slots.size()) && m_pinValid;
    }

    void Edit()
    {
        ExecuteWorkerTerminalAt({.ShiftIndex = EShift->Value(),
                                 .Day = EEndDate->Value(),
                                 .Interval = m_slot,
                                 .EmployerId = EWorker->Value(),
                                 .Pin = EPin->Value()});
        Reload();
        FocusControl(VList);
    }

    const bool m_withoutPin;
    ShiftReport m_report;
    std::map<TId, QString> m_orders;
    int m_slot = 0;
    bool m_pinValid = false;
    Timer* m_reload = AddReloadTimer([this] { Reload(); });

    TComboBox* EShift = new TComboBox("EShift", {"I zmiana", "II zmiana", "III zmiana"});
    TAutoAdjust* EWorker = new TAutoAdjust("EWorker", {.Load = LoadWorkerLookup, .Pick = PickWorker, .Chars = 10});
    DateEdit* EEndDate = new DateEdit("EEndDate");
    TextEdit* EPin = new TextEdit("EPIN", {.MaxLength = 16, .Password = true, .Chars = 6});
    TLabel* CWorker = new TLabel("CWorker", {}, LabelStyle::Heading);
    ListView<ShiftReportRow>* VList = Remember(
        new ListView<ShiftReportRow>("VList", {}, {.ByIndex = true, .Sortable = true, .ShowsSelection = false}));
    TextEdit* ESum = new TextEdit("ESum", {.Chars = 6, .AlignRight = true, .ReadOnly = true});
    Command* BtnEdit = AddCommand({.Name = "BtnEdit",
                                   .Caption = "Edytuj",
                                   .Key = Qt::Key_Space,
                                   .KeyCaption = "<Space>",
                                   .Enabled = [this] { return CanEdit(); },
                                   .Run = [this] { Edit(); }});
    Command* BtnEnter = AddCommand({.Key = Qt::Key_Return, .Run = [this] { BtnEdit->Execute(); }});
    Command* BtnLeft = AddCommand({.Key = Qt::Key_Left, .Scope = VList, .Run = [this] { MoveSlot(m_slot - 1); }});
    Command* BtnRight = AddCommand({.Key = Qt::Key_Right, .Scope = VList, .Run = [this] { MoveSlot(m_slot + 1); }});
    Command* BtnReload =
        AddCommand({.Name = "BtnReload", .Caption = "Odśwież", .Key = Qt::Key_F5, .Run = [this] { Reload(); }});
};

} // namespace

void ExecuteWorkerTerminalReport()
{
    RunModal<TAWorkerTerminalReport>();
}
