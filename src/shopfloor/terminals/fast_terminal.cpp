#include "shopfloor/terminals/fast_terminal.h"

#include "core/dates.h"
#include "core/definitions/fixed_texts.h"
#include "core/numbers.h"
#include "data/admin/state.h"
#include "data/dictionaries/units.h"
#include "data/items/items.h"
#include "data/production/fast_production.h"
#include "data/production/order_editing.h"
#include "data/production/production_orders.h"
#include "shopfloor/terminals/fast_terminal_queries.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/edits/bar_code_scanner.h"
#include "ui/edits/edits.h"
#include "ui/lists/list_view.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"
#include "ui/touch_keypad.h"

#include <QApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <array>

namespace {

constexpr TQuantity MaxQuantity = 999'999'999;
constexpr int ClockPeriodMs = 5000;
constexpr QColor TypedColor{0x00, 0x80, 0x00};
constexpr QColor OtherColor{0x80, 0x80, 0x80};

// Large keys for a finger: Backspace and "C", which sets the field to nought, over the digits; no Enter, for the
// quantity is saved with "Zapisz".
TouchKeypadShape TerminalKeypad(std::function<void()> clear)
{
    return {.Rows = {{{QString(QChar(0x2190)), Qt::Key_Backspace, {}, "KeyBack"},
                      {"C", Qt::Key_unknown, {}, "KeyClear", 2, std::move(clear)}},
                     {{"7", Qt::Key_7, "7", "Key7"}, {"8", Qt::Key_8, "8", "Key8"}, {"9", Qt::Key_9, "9", "Key9"}},
                     {{"4", Qt::Key_4, "4", "Key4"}, {"5", Qt::Key_5, "5", "Key5"}, {"6", Qt::Key_6, "6", "Key6"}},
                     {{"1", Qt::Key_1, "1", "Key1"}, {"2", Qt::Key_2, "2", "Key2"}, {"3", Qt::Key_3, "3", "Key3"}},
                     {{"0", Qt::Key_0, "0", "Key0", 2}, {",", Qt::Key_Comma, ",", "KeyComma"}}},
            .Key = {80, 66},
            .Gap = {22, 4},
            .FacePixels = 48};
}

// A unit the quantity may be typed in: the product's own, or one of its two alternatives.
struct QuantityUnit {
    QuantityEdit* Edit = nullptr;
    TLabel* Code = nullptr;
    Recount Factors;
    bool Shown = false;
};

class TAFastCommTerminal : public Window {
public:
    static constexpr TRights RequiredRights{TRight::FastProduction};

    TAFastCommTerminal() : Window("TAFastCommTerminal", "Terminal - Szybka produkcja", {1024, 700})
    {
        auto* scanner = new TABarCodeScaner(this);
        scanner->SetDefaultKind(BarCodeKind::ProductionOrder);
        scanner->SetHandler(BarCodeKind::ProductionOrder, [this](const QString& value) {
            if (!VList->FocusId(value.toLongLong()))
                QApplication::beep();
        });
        EKind->addTab(new QWidget, "Dobre");
        EKind->addTab(new QWidget, "Złe");
        EKind->setFocusPolicy(Qt::NoFocus);
        for (int position = 0; position < int(m_units.size()); ++position) {
            QuantityUnit& unit = m_units[position];
            unit.Edit = new QuantityEdit(QString("ECount%1").arg(position), {.Max = MaxQuantity});
            unit.Code = new TLabel(QString("CUnit%1").arg(position));
            WatchClicks(unit.Code, [edit = unit.Edit] { FocusControl(edit); });
            unit.Edit->OnChange += [this, position] { QuantityTyped(position); };
        }
        const auto unitRow = [this](int position) {
            return Row{m_units[position].Edit, m_units[position].Code}.Visible(
                [this, position] { return m_units[position].Shown; });
        };
        SetLayout(Row{
            Column{
                Row{Captioned("Data systemowa", ESysDate), Captioned("Czas", EClock), Stretch{}},
                Captioned("Ostatni zapis", CLastSave),
                CProduct,
                Row{Captioned("Data przydatności", EUseTerm), Captioned("Partia", EBatch), Stretch{}},
                Captioned("&Zlecenie",
                          Row{FormItem(VList).Grow(), Column{BtnRowUp, BtnPageUp, BtnPageDown, BtnRowDown, Stretch{}}})
                    .Valid([this] { return m_orderId > 0; })
                    .Grow(),
                Row{BtnEnd, BtnCloseOrder, Stretch{}},
            }
                .Grow(),
            Column{
                FormItem(EKind),
                CQuantity,
                unitRow(0),
                unitRow(1),
                unitRow(2),
                Keypad,
                Row{Stretch{}, BtnSave},
                Stretch{},
            },
        });
        UseTouchType(this);
        Enlarge(CProduct, 27);
        Enlarge(ESysDate, 32);
        Enlarge(EClock, 32);
        for (QuantityUnit& unit : m_units) {
            Enlarge(unit.Edit, 32);
            unit.Edit->setFixedHeight(40);
        }
        CLastSave->setStyleSheet("color: green");
        CProduct->setStyleSheet("color: navy");
        Enlarge(VList, 32);
        VList->SetRowHeight(44);
        EKind->setStyleSheet("QTabBar::tab:selected { color: green; font-weight: bold; }"
                             "QTabBar::tab:!selected { font-style: italic; }");
        for (Command* key : {BtnRowUp, BtnPageUp, BtnPageDown, BtnRowDown}) {
            key->Button()->setFocusPolicy(Qt::NoFocus);
            key->Button()->setFixedSize(66, 66);
        }
        for (Command* button : {BtnEnd, BtnSave})
            button->Button()->setFixedSize(160, 54);
        BtnCloseOrder->Button()->setFixedSize(294, 54);
        AddRule(CQuantity, [this] {
            CQuantity->SetValue("Ilość: " + EKind->tabText(EKind->currentIndex()).trimmed());
            CQuantity->setStyleSheet(CanSave() ? QString() : "color: rgb(192,0,0)");
            const int focused = FocusedQuantity();
            Keypad->setEnabled(focused >= 0);
            // The field that the keypad types into stands out.
            for (int position = 0; position < int(m_units.size()); ++position) {
                SetTextColor(m_units[position].Edit, position == focused ? TypedColor : OtherColor);
                SetBackground(m_units[position].Edit, position == focused ? InfoBackground : QColor());
            }
        });
        VList->OnFocus += [this] { ChooseOrder(); };
        OnFirstShow += [this] {
            const QSize screen = QGuiApplication::primaryScreen()->size();
            if (screen.width() < 1024 || screen.height() < 768) {
                ShowError("Zbyt mała rozdzielczość ekranu");
                reject();
                return;
            }
            setWindowState(Qt::WindowFullScreen);
            ESysDate->SetValue(GetSystemDate());
            ShowClock();
            LoadOrders();
            m_clock->Start(ClockPeriodMs);
        };
    }

private:
    static void Enlarge(QWidget* widget, int pixels)
    {
        QFont font = widget->font();
        font.setPixelSize(pixels);
        widget->setFont(font);
    }

    TQuantity Quantity() const { return m_units[0].Edit->Value(); }
    bool CanSave() const { return m_orderId > 0 && Quantity() > 0; }

    int FocusedQuantity() const
    {
        for (int position = 0; position < int(m_units.size()); ++position)
            if (m_units[position].Edit->hasFocus())
                return position;
        return -1;
    }

    void LoadOrders()
    {
        const TId kept = m_orderId;
        VList->SetRows(LoadFastTerminalOrders());
        if (!VList->FocusId(kept) && !VList->Rows().empty())
            VList->FocusId(VList->Rows().front().Id);
        ChooseOrder();
    }

    void ChooseOrder()
    {
        const FastTerminalOrder* order = VList->Focused();
        const TId id = order ? order->Id : 0;
        if (id == m_orderId && m_product)
            return;
        m_orderId = id;
        m_number = order ? order->Number : QString();
        m_product = id > 0 ? GetFastTerminalProduct(id) : std::nullopt;
        CProduct->SetValue(m_product ? m_product->Name : QString());
        EBatch->SetValue(m_product ? m_product->BatchName : QString());
        EUseTerm->SetValue(m_product && m_product->BatchId > 0 ? m_product->UseTerm : 0);
        for (int position = 0; position < int(m_units.size()); ++position) {
            QuantityUnit& unit = m_units[position];
            unit.Factors = {};
            unit.Shown = false;
            std::optional<ItemUnit> shown;
            if (m_product)
                shown = position == 0
                            ? std::optional(ItemUnit{m_product->UnitId, m_product->UnitCode, m_product->UnitName})
                            : GetIndexAltUnit(m_product->ItemId, position);
            if (shown) {
                unit.Shown = true;
                unit.Code->SetValue(" " + shown->Code);
                SetHint(unit.Code, shown->Name);
                if (position > 0)
                    unit.Factors = GetRecount(m_product->ItemId, shown->Id).value_or(Recount{});
            }
            m_following = true;
            unit.Edit->SetValue(0);
            m_following = false;
        }
    }

    // The product's quantity drives the others; one typed in another unit sets the product's.
    void QuantityTyped(int position)
    {
        if (m_following)
            return;
        m_following = true;
        if (position == 0) {
            for (int other = 1; other < int(m_units.size()); ++other)
                if (m_units[other].Shown && !m_units[other].Edit->hasFocus())
                    m_units[other].Edit->SetValue(
                        MulDiv(Quantity(), m_units[other].Factors.Denominator, m_units[other].Factors.Nominator));
        } else if (!m_units[0].Edit->hasFocus()) {
            const QuantityUnit& unit = m_units[position];
            m_units[0].Edit->SetValue(MulDiv(unit.Edit->Value(), unit.Factors.Nominator, unit.Factors.Denominator));
            for (int other = 1; other < int(m_units.size()); ++other)
                if (other != position && m_units[other].Shown)
                    m_units[other].Edit->SetValue(
                        MulDiv(Quantity(), m_units[other].Factors.Denominator, m_units[other].Factors.Nominator));
        }
        m_following = false;
    }

    void Save()
    {
        const Result<FastProductionDocuments> saved = RegisterFastCommision({.CommisionId = m_orderId,
                                                                             .ItemId = m_product->ItemId,
                                                                             .BatchId = m_product->BatchId,
                                                                             .Quantity = Quantity(),
                                                                             .AcceptOver = true,
                                                                             .AsWaste = EKind->currentIndex() == 1});
        if (!CheckResult(saved))
            return;
        m_savedAt = Now();
        // The order number is a text of the firm's own: it is joined, never used as a pattern.
        m_lastSave = m_number.trimmed() + " • Ilość: " + m_units[0].Edit->text().trimmed() +
                     " • Godz.: " + m_savedAt.time().toString("HH:mm") + " • Minęło: ";
        m_product.reset();
        LoadOrders();
        NoticeChanges(); // the lists of orders and stock behind the terminal
        FocusControl(m_units[0].Shown ? static_cast<QWidget*>(m_units[0].Edit) : VList);
        ShowClock();
    }

    void CloseOrder()
    {
        if (!AskYesNo("Jesteś pewien?"))
            return;
        std::optional<Commision> order = GetCommisionHeader(m_orderId);
        if (!order) {
            ShowError(CommisionDeletedText);
            LoadOrders();
            return;
        }
        ESysDate->SetValue(GetSystemDate());
        order->Count = 0; // kept
        order->CloseDate = ESysDate->Value();
        // Closed as the order's editor closes it: locked, and its reservations dropped.
        if (CheckResult(UpdateCommision(*order, false))) {
            m_orderId = 0;
            m_product.reset();
            LoadOrders();
            NoticeChanges();
        }
    }

    // Every sixteenth tick, 80 seconds, the working date is read again: another workstation may have moved it.
    void Tick()
    {
        if ((++m_ticks & 15) == 14)
            ESysDate->SetValue(GetSystemDate());
        ShowClock();
        m_clock->Start(ClockPeriodMs);
    }

    void ShowClock()
    {
        ESysDate->setStyleSheet(Today() > ESysDate->Value() ? "color: red" : "color: navy");
        const QDateTime now = Now();
        EClock->SetValue(FormatDate(Today()) + " " + now.time().toString("HH:mm"));
        if (m_savedAt.isValid()) {
            const qint64 minutes = m_savedAt.secsTo(now) / 60;
            CLastSave->SetValue(
                m_lastSave +
                QString("%1:%2 min").arg(minutes / 60, 2, 10, QChar('0')).arg(minutes % 60, 2, 10, QChar('0')));
        }
    }

    void ClearQuantity()
    {
        const int position = FocusedQuantity();
        if (position < 0)
            return;
        m_units[position].Edit->SetValue(0);
        QuantityTyped(position);
        m_units[position].Edit->FocusAndSelect();
    }

    void Scroll(int rows)
    {
        QScrollBar* bar = VList->verticalScrollBar();
        bar->setValue(bar->value() + rows * bar->singleStep());
    }
    // The rows that the list shows whole; the scroll bar steps by rows.
    int Page() const { return std::max(1, VList->viewport()->height() / VList->RowHeight()); }

    TId m_orderId = 0;
    QString m_number;
    std::optional<FastTerminalProduct> m_product;
    std::array<QuantityUnit, 3> m_units;
    bool m_following = false;
    QDateTime m_savedAt;
    QString m_lastSave;
    int m_ticks = 0;
    Timer* m_clock = AddTimer([this] { Tick(); });

    DateEdit* ESysDate = new DateEdit("ESysDate", {.ReadOnly = true});
    TextEdit* EClock = new TextEdit("EClock", {.Chars = 16, .ReadOnly = true});
    TLabel* CLastSave = new TLabel("CLastSave");
    TLabel* CProduct = new TLabel("CProduct", {}, LabelStyle::Bold);
    DateEdit* EUseTerm = new DateEdit("EUseTerm", {.ReadOnly = true});
    TextEdit* EBatch = new TextEdit("EBatch", {.Chars = 20, .ReadOnly = true});
    ListView<FastTerminalOrder>* VList = new ListView<FastTerminalOrder>(
        "VList", {Col::Text("Nazwa", &FastTerminalOrder::Number)}, {.SortColumn = Unsorted, .Sortable = false});
    TPageControl* EKind = new TPageControl("EKind");
    TLabel* CQuantity = new TLabel("CQuantity", {}, LabelStyle::Bold);
    TouchKeypad* Keypad = new TouchKeypad("Keypad", TerminalKeypad([this] { ClearQuantity(); }));
    Command* BtnRowUp = AddCommand({.Name = "BtnRowUp", .Icon = Icon::Up, .Run = [this] { Scroll(-1); }});
    Command* BtnPageUp = AddCommand({.Name = "BtnPageUp", .Icon = Icon::First, .Run = [this] { Scroll(-Page()); }});
    Command* BtnPageDown = AddCommand({.Name = "BtnPageDown", .Icon = Icon::Last, .Run = [this] { Scroll(Page()); }});
    Command* BtnRowDown = AddCommand({.Name = "BtnRowDown", .Icon = Icon::Down, .Run = [this] { Scroll(1); }});
    Command* BtnEnd =
        AddCommand({.Name = "BtnEnd", .Caption = "Koniec", .Key = Qt::Key_Escape, .Run = [this] { reject(); }});
    Command* BtnCloseOrder = AddCommand({.Name = "BtnCloseOrder",
                                         .Caption = "Zamknij zlecenie",
                                         .Key = Qt::Key_F9,
                                         .Enabled = [this] { return m_orderId > 0; },
                                         .Run = [this] { CloseOrder(); }});
    Command* BtnSave = AddCommand({.Name = "BtnSave",
                                   .Caption = "Zapisz",
                                   .Key = Qt::Key_Return,
                                   .Enabled = [this] { return CanSave(); },
                                   .Run = [this] { Save(); }});
};

} // namespace

void ExecuteFastCommTerminalWindow()
{
    RunModal<TAFastCommTerminal>();
}
