#include "shopfloor/terminals/shift_terminal_dialogs.h"

#include "core/numbers.h"
#include "data/dictionaries/employees.h"
#include "data/dictionaries/reason_codes.h"
#include "data/production/labour_arithmetic.h"
#include "data/production/production_orders.h"
#include "data/production/requirements.h"
#include "data/production/shift_bookings.h"
#include "data/technology/machines.h"
#include "entries/production.h"
#include "entries/shopfloor.h"
#include "production/machines/machine_list.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/edit_dialog.h"
#include "ui/edits/bar_code_scanner.h"
#include "ui/edits/edits.h"
#include "ui/lists/list_view.h"
#include "ui/open_window.h"
#include "ui/touch_keypad.h"

#include <ranges>

namespace {

constexpr TQuantity MaxDetailOperations = 999'999'999;
constexpr QColor SetUpColor{0x80, 0x00, 0x80};

const CommisionLookupFilter TerminalOrders{.Kinds = {TCommType::Product, TCommType::Service}};

class TAWorkerTerminalOperations : public Window {
public:
    static constexpr TRights RequiredRights{TRight::ShiftWork};

    TAWorkerTerminalOperations(TId employerId, const TPRItem& preset)
        : Window("TAWorkerTerminalOperations", " Operacje ...", {806, 500}), m_employerId(employerId),
          m_focusFlowId(preset.Id)
    {
        auto* scanner = new TABarCodeScaner(this);
        scanner->SetDefaultKind(BarCodeKind::ProductionOrder);
        scanner->SetHandler(BarCodeKind::ProductionOrder,
                            [this](const QString& value) { EOrder->SelectById(value.toLongLong()); });
        scanner->SetHandler(BarCodeKind::Operation,
                            [this](const QString& value) { ScanOperation(value.toLongLong()); });
        SetLayout(Row{Column{
                          Row{Captioned("&Zlecenie", EOrder).Valid([this] { return EOrder->Value() > 0; }),
                              Captioned("Ilość do wykonania", ETodo), CUnit},
                          CProduct,
                          Captioned("&Operacje", VList).Valid([this] { return m_loaded; }).Grow(),
                          Buttons{Stretch{}, BtnOk, AddCancelCommand()},
                      }
                          .Grow(),
                      Column{new TouchKeypad, Stretch{}}});
        UseTouchType(this);
        EOrder->OnChange += [this] { OrderChanged(); };
        VList->OnFocus += [this] {
            if (const TPRItem* line = VList->Focused())
                m_focusFlowId = line->Id;
        };
        VList->OnActivate += [this] { BtnOk->Execute(); };
        // Whatever order was stored, the operations open in the order of their steps.
        VList->SortBy(1);
        const TId stored = Stored().Value("Default").toLongLong();
        OnFirstShow += [this, preset, stored] {
            EOrder->SelectById(preset.CommisionId > 0 ? preset.CommisionId : stored);
            if (EOrder->Value() > 0)
                LoadLines();
        };
    }

    TPRItem Chosen;

private:
    void OrderChanged()
    {
        m_loaded = false;
        VList->SetRows({});
        const std::optional<CommisionInfo> order =
            EOrder->Value() > 0 ? GetCommisionInfo(EOrder->Value()) : std::nullopt;
        ETodo->SetValue(order ? order->Count - order->Done : 0);
        CUnit->SetValue(order ? order->Product.UnitCode : QString());
        CProduct->SetValue(order ? order->Product.Name : QString());
        if (!order)
            return;
        m_load->Start(1000);
        // The order chosen last opens the chooser next time; one emptied is not remembered.
        Stored().Set("Default", EOrder->Value());
    }

    void LoadLines()
    {
        m_load->Stop();
        m_loaded = true;
        VList->SetRows(LoadTerminalOperations(m_employerId, EOrder->Value()));
        if (!VList->FocusWhere([this](const TPRItem& line) { return line.Id == m_focusFlowId; }))
            VList->FocusId(VList->Rows().empty() ? 0 : VList->Rows().front().Id);
    }

    void ScanOperation(TId requestId)
    {
        const TId commisionId = requestId > 0 ? GetCommisionOfRequest(requestId) : 0;
        EOrder->SelectById(commisionId);
        if (commisionId <= 0)
            return;
        LoadLines();
        // A requirement may have several lines: the last of them is taken.
        const TPRList lines = VList->SortedRows();
        const auto last = std::ranges::find(lines | std::views::reverse, requestId, &TPRItem::RequestId);
        if (last == lines.rend())
            return;
        VList->FocusId(last->Id);
        BtnOk->Execute();
    }

    bool CanAccept() const { return m_loaded && EOrder->Value() > 0 && VList->Focused(); }

    TId m_employerId;
    TId m_focusFlowId;
    bool m_loaded = false;
    Timer* m_load = AddTimer([this] { LoadLines(); });

    TAutoAdjust* EOrder =
        new TAutoAdjust("EOrder", {.Load = [] { return LoadCommisionLookup(TerminalOrders); },
                                   .Pick = [](TId current) -> std::optional<TId> {
                                       if (!PickCommision)
                                           return std::nullopt;
                                       return PickCommision(current, [](const CommisionChoice& order) {
                                           return !order.Closed && (order.CommType == TCommType::Product ||
                                                                    order.CommType == TCommType::Service);
                                       });
                                   },
                                   .Chars = 16});
    QuantityEdit* ETodo = new QuantityEdit("ETodo", {.ReadOnly = true});
    TLabel* CUnit = new TLabel("CUnit");
    TLabel* CProduct = new TLabel("CProduct", {}, LabelStyle::Bold);
    ListView<TPRItem>* VList = Remember(new ListView<TPRItem>(
        "VList",
        {
            Col::Code("Maszyna", &TPRItem::EngineCode),
            Col::Text("Etap", &TPRItem::StepText).Right().SortBy([](const TPRItem& row) {
                return StepSortText(row.StepText);
            }),
            Col::Text("Operacja", &TPRItem::Name),
            // The marks say nothing about order.
            Col::Text("TPZ ...",
                      [](const TPRItem& line) { return line.NoMul ? (line.UnitTime > 0 ? "TPZ" : "OPZ") : ""; })
                .SortBy(),
            Col::Text("DtOp pozostało",
                      [](const TPRItem& line) { return DetailOperationsText(line, line.DisposedCount); })
                .Right()
                .Hint("DtOp (DetaloOperacja) - Ilość z operacji"),
        }));
    Command* BtnOk = AddCommand({.Name = "BtnOk",
                                 .Caption = "Akceptuj",
                                 .Key = Qt::Key_Return,
                                 .Enabled = [this] { return CanAccept(); },
                                 .Run =
                                     [this] {
                                         Chosen = *VList->Focused();
                                         accept();
                                     }});
    Command* BtnSpace = AddCommand({.Key = Qt::Key_Space, .Scope = VList, .Run = [this] { BtnOk->Execute(); }});
    Command* BtnReload = AddCommand({.Key = Qt::Key_F5, .Run = [this] { LoadLines(); }});
};

class TAWorkerTerminalEdit : public EditDialog {
public:
    static constexpr TRights RequiredRights{TRight::ShiftWork};

    TAWorkerTerminalEdit(const TPRItem& item, TTerminalEditMode mode)
        : EditDialog("TAWorkerTerminalEdit", " Edycja Operacji ...", {792, 287}, {.AsksToSave = false}), Item(item),
          m_mode(mode)
    {
        const bool registered = mode == TTerminalEditMode::Registered;
        const bool machine = (item.Pmr & PmrEngine) != 0;
        const std::optional<CommisionInfo> order = GetCommisionInfo(item.CommisionId);
        EOrder->SetValue(order ? order->Number.Text() : QString());
        CProduct->SetValue(order ? order->Product.Name : QString());
        SetHint(CProduct, CProduct->text());
        EStep->SetValue(item.StepText);
        COperation->SetValue(item.Name);
        SetHint(COperation, item.Name);
        SetTextColor(CTpz, SetUpColor);
        CTpz->setVisible(item.NoMul);
        ETodo->SetValue(DetailOperationsOf(item, item.DisposedCount));
        EEngine->SetValue(item.EngineId);
        EEngine->SetReadOnly(!machine);
        ETime->SetValue(MinutesOf(item.EmployerTime));
        const bool whole = item.Count == 0 && item.NoMul && !registered;
        EDone->SetValue(DetailOperationsOf(item, whole ? item.DisposedCount : item.Count));
        EDefects->SetValue(DetailOperationsOf(item, item.DefectCount));
        EGood->SetValue(EDone->Value() - EDefects->Value());
        EDefect->SetValue(item.DefectId);
        EDone->SetReadOnly(registered);
        const auto follow = [this](std::function<void()> change) {
            return [this, change] {
                if (m_showing)
                    return;
                m_showing = true;
                change();
                m_showing = false;
            };
        };
        EDone->OnChange += follow([this] { EGood->SetValue(EDone->Value() - EDefects->Value()); });
        EDefects->OnChange += follow([this] { EGood->SetValue(EDone->Value() - EDefects->Value()); });
        EGood->OnChange += follow([this] { EDefects->SetValue(EDone->Value() - EGood->Value()); });
        Watch(EDone), Watch(EDefects), Watch(EGood), Watch(EDefect), Watch(EEngine), Watch(ETime);
        // While there are no defects there is no code to give.
        const auto followDefects = [this] {
            const bool none = EDefects->Value() == 0;
            if (none)
                EDefect->SetValue(0);
            EDefect->SetReadOnly(none);
        };
        EDefects->OnChange += followDefects;
        EGood->OnChange += followDefects;
        followDefects();
        SetForm(
            Row{Column{
                    Row{Captioned("Zlecenie", EOrder), CProduct, Stretch{}},
                    Row{Captioned("Etap", EStep), CTpz, COperation, Stretch{},
                        Captioned("Ilość do wykonania (DtOp)", ETodo).Visible([registered] { return !registered; })},
                    Row{Captioned("&Maszyna", EEngine).Valid([this] { return MachineValid(); }), Stretch{}}.Visible(
                        [machine] { return machine; }),
                    Row{Captioned("DtOp &Wykonano", EDone).Valid([this] { return DoneValid(); }),
                        Captioned("DtOp &Braki", EDefects).Valid([this] { return DefectsValid(); }),
                        Captioned("&Kod braku", EDefect).Valid([this] {
                            return EDefects->Value() == 0 || EDefect->Value() > 0;
                        }),
                        Captioned("&Czas (min)", ETime), Captioned("DtOp &Dobre", EGood)},
                    Stretch{},
                }
                    .Grow(),
                Column{new TouchKeypad, Stretch{}}});
        BtnOk->SetCaption("Akceptuj");
        UseTouchType(this);
        if (whole)
            MarkModified();
    }

    TPRItem Item;

private:
    // The count may reach what is left of the planned line, and must be above zero: a count rounding to nothing would
    // book the work on no line.
    bool DoneValid() const
    {
        if (m_mode == TTerminalEditMode::Registered)
            return true;
        return CountOf(EDone->Value()) > 0 && EDone->Value() <= DetailOperationsOf(Item, Item.DisposedCount);
    }
    bool DefectsValid() const { return EDefects->Value() >= 0 && EDefects->Value() <= EDone->Value(); }
    bool MachineValid() const
    {
        const TId id = EEngine->Value();
        if ((Item.Pmr & PmrEngine) == 0)
            return true;
        return id > 0 &&
               (id == Item.EngineId || EngineHasOperation({.EngineId = id, .VocabularyId = Item.VocabularyId}));
    }

    // The amount of the line that detail-operations stand for.
    TQuantity CountOf(TQuantity detailOperations) const
    {
        return Item.OprNominator > 0 ? MulDiv(detailOperations, Item.OprDenominator, Item.OprNominator)
                                     : detailOperations;
    }

    Result<> Save() override
    {
        Item.EmployerTime = ETime->Value() * 60;
        if (m_mode == TTerminalEditMode::Pending)
            Item.Count = CountOf(EDone->Value());
        Item.DefectCount = CountOf(EDefects->Value());
        Item.EngineId = EEngine->Value();
        Item.EngineCode = EEngine->Item().Short;
        Item.EngineName = EEngine->Item().Long;
        Item.DefectId = EDefect->Value();
        Item.DefectCode = Item.DefectId > 0 ? EDefect->Item().Short : QString();
        Item.DefectName = Item.DefectId > 0 ? EDefect->Item().Long : QString();
        Item.WorkPrice = ShiftWorkPrice(Item, GetEmployerRate(Item.EmployerId));
        return {};
    }

    TTerminalEditMode m_mode;
    bool m_showing = false;

    TextEdit* EOrder = new TextEdit("EOrder", {.Chars = 16, .ReadOnly = true});
    TLabel* CProduct = new TLabel("CProduct");
    TextEdit* EStep = new TextEdit("EStep", {.Chars = 6, .ReadOnly = true});
    TLabel* CTpz = new TLabel("CTpz", "TPZ", LabelStyle::Bold);
    TLabel* COperation = new TLabel("COperation", {}, LabelStyle::Bold);
    QuantityEdit* ETodo = new QuantityEdit("ETodo", {.ReadOnly = true});
    TAutoAdjust* EEngine = new TAutoAdjust("EEngine", {.Load = [] { return LoadEngineLookup(false); },
                                                       .Pick = [](TId current) -> std::optional<TId> {
                                                           const auto machine = PickEngine(current, ActiveMachine);
                                                           return machine ? std::optional(machine->Id) : std::nullopt;
                                                       },
                                                       .Open = [](TId id) { EditEngine(id); },
                                                       .Chars = 10});
    QuantityEdit* EDone = new QuantityEdit("EDone", {.Max = MaxDetailOperations});
    QuantityEdit* EDefects = new QuantityEdit("EDefects", {.Max = MaxDetailOperations});
    TAutoAdjust* EDefect =
        new TAutoAdjust("EDefect", {.Load = [] { return LoadDefectLookup(true); },
                                    .LoadAll = [] { return LoadDefectLookup(false); },
                                    .Pick = [](TId current) { return PickDefect ? PickDefect(current) : std::nullopt; },
                                    .Chars = 8,
                                    .Hint = "Kod przyczyny braku"});
    TIntegerEdit* ETime = new TIntegerEdit("ETime", {.Max = 999'999});
    QuantityEdit* EGood = new QuantityEdit("EGood", {.Max = MaxDetailOperations});
};

} // namespace

QString DetailOperationsText(const TPRItem& line, TQuantity amount)
{
    return amount > 0 ? FormatDecimal3(DetailOperationsOf(line, amount)) : QString();
}

bool PickWorkerTerminalOperation(TId employerId, TPRItem& item)
{
    const auto dialog = RunModal<TAWorkerTerminalOperations>(employerId, item);
    if (!dialog)
        return false;
    item = dialog->Chosen;
    return true;
}

bool ExecuteWorkerTerminalEdit(TPRItem& item, TTerminalEditMode mode)
{
    const auto dialog = RunModal<TAWorkerTerminalEdit>(item, mode);
    if (!dialog)
        return false;
    item = dialog->Item;
    return true;
}
