#include "finance/payments/payment_window.h"

#include "core/definitions/rights.h"
#include "core/numbers.h"
#include "core/session.h"
#include "data/admin/state.h"
#include "data/dictionaries/currencies.h"
#include "data/finance/payment_sources.h"
#include "entries/finance.h"
#include "finance/payments/settlement_line.h"
#include "masterdata/dictionaries/currency_list.h"
#include "masterdata/partners/contractor_list.h"
#include "sales/frames/line_commands.h"
#include "sales/printouts/cash_voucher.h"
#include "ui/colors.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"

namespace {

constexpr TMoney HighestAmount = 999'999'999'900; // 99 999 999,99

// A row of the list stands for the line at Index.
struct SettledRow {
    int Index = 0;
    SettlementSide Line;
    TMoney Remaining = 0;
};

class SettledList : public LineList<SettledRow> {
public:
    SettledList()
        : LineList("VList",
                   {
                       Col::Code("Tytułem", [](const SettledRow& row) { return row.Line.Number; })
                           .Hint("Nr faktury")
                           .ListFont(),
                       Col::Money("Należności", [](const SettledRow& row) { return row.Line.Value; })
                           .OnlyIf([](const SettledRow& row) { return row.Line.Which == TSettledInvoice::Sales; }),
                       Col::Money("Zobowiązania", [](const SettledRow& row) { return row.Line.Value; })
                           .OnlyIf([](const SettledRow& row) { return row.Line.Which == TSettledInvoice::Purchase; }),
                       // The first three columns alone sort.
                       Col::Money("Pozostało", &SettledRow::Remaining).Hint("Stan obecny").SortBy(),
                   },
                   {.Id = [](const SettledRow& row) { return TId(row.Index); }})
    {
    }
};

class TAPayment : public EditDialog {
public:
    static constexpr TRights RequiredRights{}; // those of the list that opens it

    explicit TAPayment(TId id)
        : EditDialog("TAPayment", "Transakcja banku / kasy ...", {680, 430}), m_baseValutId(GetBaseValutId())
    {
        LayOut();
        if (const auto stored = id > 0 ? LoadPayment(id) : std::nullopt)
            ShowStored(*stored);
        else
            ShowNew();
        m_openedEmpty = Record.Lines.empty();
        ShowLines();
        Connect();
        ResetModified();
        OnFirstShow += [this] {
            if (!IsStored())
                TakeStoredChoices();
            FocusControl(IsStored() ? static_cast<QWidget*>(VList) : ESource);
        };
        // Lists that opened a stored payment reload also when nothing was saved.
        OnClose += [this] {
            if (IsStored())
                setResult(Accepted);
        };
    }

    Payment Record;

protected:
    Result<> Save() override
    {
        if (!TACheckRights::CheckObject(TRight::SettlementsRegistration, ESource->Value(), TAreaKind::PaymentSource))
            return Refuse({});
        if (ShowMsgDialog("Zarejestrować ?", MsgKind::Confirmation, {MsgButton::Yes, MsgButton::Cancel}) !=
            MsgButton::Yes)
            return Refuse({});
        TakeHeader();
        if (const Result<> saved = IsStored() ? UpdatePayment(Record) : KeepId(InsertPayment(Record), Record.Id);
            !saved)
            return saved;
        StoreChoices();
        if (IsCashBox(Record.CodeId)) {
            m_closedList = true;
            PrintDocKPW(Record.Id);
        }
        return {};
    }

private:
    bool IsStored() const { return Record.Id > 0; }
    TPaymentKind Kind() const { return static_cast<TPaymentKind>(std::max(EKind->Value(), 0)); }
    bool IsLockedStored() const { return IsStored() && m_locked; }
    bool HeaderOpen() const
    {
        return !IsStored() &&
               std::ranges::all_of(Record.Lines, [](const TPaymentData& line) { return line.ToBe.Value == 0; });
    }

    static bool IsCashBox(TId sourceId)
    {
        const auto source = sourceId > 0 ? GetPaymentCodeRecord(sourceId) : std::nullopt;
        return source && source->Kind == TPaymentSourceKind::CashBox;
    }

    void LayOut()
    {
        FormItems buttons = AddLineCommands(VList, {.Offered = [] { return true; },
                                                    .Open = [this] { return LinesOpen(); },
                                                    .Add = [this] { return AddLine(); },
                                                    .Delete = [this](int line) { DeleteLine(line); },
                                                    .Edit = [this](const auto& lines) { return EditLine(lines); },
                                                    .Changed = [this] { LinesChanged(); }});
        buttons.insert(buttons.end(), {BtnPrint, Stretch{}, BtnOk, BtnCancel});
        SetLayout(Column{
            Row{Captioned("Ż&ródło", ESource).Name("GSource").Valid([this] { return ESource->Value() > 0; }),
                Column{Stretch{}, CSource}.Grow(),
                Captioned("&Waluta", EValut).Name("GValut").Valid([this] { return EValut->Value() > 0; }),
                Captioned("&Z dnia", ESrcDate).Name("GSrcDate").Valid([this] { return ESrcDate->Value() > 0; })},
            Row{Captioned("&Data operacji", EPayDate).Name("GPayDate").Valid([this] { return IsPayDateValid(); }),
                Captioned("&Operacja", EKind).Name("GKind").Valid([this] { return EKind->Value() >= 0; }),
                Captioned("&Kontrahent", EAgent).Name("GAgent").Valid([this] { return EAgent->Value() > 0; }).Grow(),
                Column{Stretch{}, BtnSearch}, Captioned("W&artość", EValue).Name("GValue"),
                Captioned("Rozliczono", EPaySum).Name("GPaySum").Valid([this] {
                    return IsSettledSumValid(Kind(), m_settled, EValue->Value());
                })},
            Captioned("&Lista dokumentów rozliczanych", FormItem(VList).MinLines(6)).Name("GList").Grow(),
            Captioned("Uwa&gi", EInfo),
            Buttons(buttons),
        });
        BtnOk->SetCaption("Rejestruj");
        SetTextColor(CSource, HeadingColor);
        SetFirstSize({820, 520});
    }

    void ShowNew()
    {
        EValut->SetValue(m_baseValutId);
        EKind->SetValue(int(TPaymentKind::CashIn));
        FollowKind();
    }

    void ShowStored(const Payment& payment)
    {
        Record = payment;
        m_closedList = IsCashBox(payment.CodeId);
        m_locked = IsLocked(payment);
        ESource->SetValue(payment.CodeId);
        ShowSource();
        EValut->SetValue(payment.ValutId);
        ESrcDate->SetValue(payment.SrcDate);
        EPayDate->SetValue(payment.PayDate);
        EKind->SetValue(int(payment.Kind));
        EAgent->SetValue(payment.AgentId);
        EValue->SetValue(payment.Value);
        EInfo->SetValue(payment.Info);
        ESource->SetReadOnly(true);
        FollowKind();
    }

    void Connect()
    {
        Watch(ESource)->OnChange += [this] { SourceChosen(); };
        // Contractors added meanwhile elsewhere are offered once the operation is chosen.
        Watch(EKind)->OnChange += [this] {
            FollowKind();
            ShowLines();
            EAgent->ReloadList();
        };
        Watch(EValue)->OnChange += [this] { ShowLines(); };
        Watch(EValut);
        Watch(EAgent);
        Watch(ESrcDate);
        Watch(EPayDate);
        Watch(EInfo);
        AddRule(EAgent, [this] { FollowEditable(); });
    }

    bool IsPayDateValid() const
    {
        return ESrcDate->Value() == 0 || (EPayDate->Value() > 0 && EPayDate->Value() <= ESrcDate->Value());
    }

    // Source

    void SourceChosen()
    {
        ShowSource();
        const auto source = ESource->Value() > 0 ? GetPaymentCodeRecord(ESource->Value()) : std::nullopt;
        if (source && source->ValutId > 0 && !IsStored())
            EValut->SetValue(source->ValutId);
    }

    void ShowSource()
    {
        const auto source = ESource->Value() > 0 ? GetPaymentCodeRecord(ESource->Value()) : std::nullopt;
        CSource->SetValue(source ? source->Info : QString());
        m_sourceKind = source ? source->Kind : TPaymentSourceKind::Other;
        m_sourceValutId = source ? source->ValutId : 0;
    }

    // The currency may change only on a new payment, and only for a source of no fixed kind.
    void FollowEditable()
    {
        const bool open = HeaderOpen();
        EAgent->SetReadOnly(!open || IsLockedStored());
        EKind->setEnabled(open);
        EValut->SetReadOnly(!open || (ESource->Value() > 0 && m_sourceKind != TPaymentSourceKind::Other));
        EValue->SetReadOnly(Kind() == TPaymentKind::Unnumbered || IsLockedStored());
        ESrcDate->SetReadOnly(IsLockedStored());
        EPayDate->SetReadOnly(IsLockedStored());
    }

    void FollowKind()
    {
        if (Kind() == TPaymentKind::Unnumbered)
            EValue->SetValue(0);
        FollowEditable();
    }

    // Lines

    bool LinesOpen() const { return !m_closedList && EValut->Value() > 0 && EAgent->Value() > 0; }

    SettlementRequest Request(TId presetInvoiceId, SettlementMode mode) const
    {
        return {.AgentId = EAgent->Value(),
                .ValutId = EValut->Value(),
                .PresetInvoiceId = presetInvoiceId,
                .Mode = mode,
                .Remainder = EValue->Value() - m_settled};
    }

    bool AddLine()
    {
        const SettlementMode mode = m_preset ? m_presetMode : ModeOfKind(Kind());
        const TId preset = std::exchange(m_preset, 0);
        if (!ExecutePaymentEdit(Record.Lines, -1, Request(preset, mode)))
            return false;
        m_focusLine = int(Record.Lines.size()) - 1;
        return true;
    }

    bool EditLine(const std::vector<int>& lines)
    {
        if (lines.empty() || !ExecutePaymentEdit(Record.Lines, lines.front(), Request(0, ModeOfKind(Kind()))))
            return false;
        m_focusLine = lines.front();
        return true;
    }

    // A stored line is only emptied, and registration deletes it.
    void DeleteLine(int line)
    {
        if (Record.Lines[line].Id > 0)
            Record.Lines[line].ToBe.Value = 0;
        else
            Record.Lines.erase(Record.Lines.begin() + line);
        m_focusLine = -1;
    }

    void LinesChanged()
    {
        ShowLines();
        MarkModified();
        FocusControl(VList);
    }

    void ShowLines()
    {
        std::vector<SettledRow> rows;
        for (int index = 0; index < int(Record.Lines.size()); ++index) {
            const TPaymentData& line = Record.Lines[index];
            if (line.ToBe.Value != 0)
                rows.push_back({.Index = index, .Line = line.ToBe, .Remaining = RemainingAfterLine(line)});
        }
        m_focusLine >= 0 ? VList->SetRows(std::move(rows), m_focusLine) : VList->SetRows(std::move(rows));
        m_focusLine = -1;
        m_settled = SettledSum(Kind(), Record.Lines);
        EPaySum->SetValue(m_settled);
    }

    // "Znajdź": an invoice of any contractor, whose contractor and currency the payment then takes.
    void Search()
    {
        const auto found = PickInvoiceToSettle(ESrcDate->Value(), Kind(), EAgent->Value(), EValut->Value());
        if (!found)
            return;
        if (m_sourceKind != TPaymentSourceKind::Other && m_sourceValutId > 0 && found->ValutId != m_sourceValutId) {
            ShowError("Dokument jest w innej walucie niż źródło płatności");
            return;
        }
        EAgent->SetValue(found->AgentId);
        EValut->SetValue(found->ValutId);
        m_preset = found->InvoiceId;
        m_presetMode = {found->Which, Kind() == TPaymentKind::Unnumbered};
        if (!LinesOpen())
            return;
        if (Kind() != TPaymentKind::Unnumbered) {
            const TMoney due = GetInvoicePaymentState(found->Which, found->InvoiceId).Due();
            EValue->SetClampedValue(due);
            ShowLines();
        }
        BtnAdd()->Execute();
    }

    Command* BtnAdd() const { return findChild<Command*>("BtnAdd"); }

    void InsertNumbers()
    {
        QStringList numbers;
        for (const SettledRow& row : VList->Rows())
            numbers << row.Line.Number;
        const QString text = numbers.join(' ').trimmed();
        if (!text.isEmpty() && !EInfo->Value().contains(text)) {
            QString info = EInfo->text();
            if (EInfo->hasSelectedText())
                info.remove(EInfo->selectionStart(), EInfo->selectedText().size());
            info.insert(EInfo->hasSelectedText() ? EInfo->selectionStart() : EInfo->cursorPosition(), text);
            EInfo->SetValue(info);
        }
        FocusControl(EInfo);
    }

    // Remembered

    void TakeStoredChoices()
    {
        const Settings stored = Stored();
        ESource->SelectById(TId(stored.Number("Source")));
        ESrcDate->SetValue(TDay(stored.Number("SrcDate")));
        EPayDate->SetValue(TDay(stored.Number("PayDate")));
        ResetModified();
    }

    void StoreChoices() const
    {
        const Settings stored = Stored();
        stored.Set("Source", Record.CodeId);
        stored.Set("SrcDate", Record.SrcDate);
        stored.Set("PayDate", Record.PayDate);
    }

    void TakeHeader()
    {
        Record.Kind = Kind();
        Record.SrcDate = ESrcDate->Value();
        Record.PayDate = EPayDate->Value();
        Record.CodeId = ESource->Value();
        Record.AgentId = EAgent->Value();
        Record.ValutId = EValut->Value();
        Record.Value = EValue->Value();
        Record.Info = EInfo->Value();
    }

    const TId m_baseValutId;
    bool m_closedList = false;
    bool m_locked = false;
    bool m_openedEmpty = true;
    TPaymentSourceKind m_sourceKind = TPaymentSourceKind::Other;
    TId m_sourceValutId = 0;
    TMoney m_settled = 0;
    TId m_preset = 0;
    SettlementMode m_presetMode;
    int m_focusLine = -1;

    TAutoAdjust* ESource =
        new TAutoAdjust("ESource", {.Load = [] { return LoadPaymentCodeLookup(CurrentUserId); },
                                    .Pick = [](TId id) -> std::optional<TId> {
                                        return PickPaymentCode ? PickPaymentCode(id, false) : std::nullopt;
                                    },
                                    .Chars = 8,
                                    .FixedPitch = true});
    TLabel* CSource = new TLabel("CSource", {}, LabelStyle::Bold);
    TAutoAdjust* EValut = new TAutoAdjust("EValut", {.Load = LoadValutLookup,
                                                     .Pick = [](TId id) -> std::optional<TId> {
                                                         const auto valut = PickValut(id);
                                                         return valut ? std::optional(valut->Id) : std::nullopt;
                                                     },
                                                     .Open = [](TId id) { EditValut(id); },
                                                     .Chars = 6});
    DateEdit* ESrcDate = new DateEdit("ESrcDate");
    DateEdit* EPayDate = new DateEdit("EPayDate");
    TComboBox* EKind = new TComboBox("EKind", {"Wpływ", "Wypływ", "Kompensata"});
    TAutoAdjust* EAgent = new TAutoAdjust("EAgent", AgentLookup({.ActiveOnly = false}));
    Command* BtnSearch = AddCommand({.Name = "BtnSearch",
                                     .Caption = "Z&najdź",
                                     .Icon = Icon::Search,
                                     .Hint = "Znajdź dokument, który będzie rozliczany",
                                     .Enabled = [this] { return m_openedEmpty && bool(PickInvoiceToSettle); },
                                     .Visible = [this] { return !IsLockedStored(); },
                                     .Run = [this] { Search(); }});
    MoneyEdit* EValue = new MoneyEdit("EValue", {.Max = HighestAmount});
    MoneyEdit* EPaySum = new MoneyEdit("EPaySum", {.Max = HighestAmount, .Signed = true, .Info = true});
    SettledList* VList = Remember(new SettledList);
    TextEdit* EInfo = new TextEdit("EInfo", {.MaxLength = 255,
                                             .Button = {.Click = [this] { InsertNumbers(); },
                                                        .Glyph = Icon::Add,
                                                        .Hint = "Wstaw numery rozliczanych dokumentów"}});
    Command* BtnPrint = AddCommand({.Name = "BtnPrint",
                                    .Caption = "Drukuj",
                                    .Key = Qt::Key_F9,
                                    .Icon = Icon::Print,
                                    .Visible = [this] { return IsStored() && m_closedList; },
                                    .Run = [this] { PrintDocKPW(Record.Id); }});
};

} // namespace

std::optional<TId> OpenPayment(TId id)
{
    return RunEditor<TAPayment>(id);
}
