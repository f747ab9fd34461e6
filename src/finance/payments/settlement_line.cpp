#include "finance/payments/settlement_line.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "data/dictionaries/contractors.h"
#include "data/dictionaries/currencies.h"
#include "ui/colors.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/lists/list_window.h"

namespace {

constexpr TMoney HighestAmount = 999'999'999'900; // 99 999 999,99
constexpr int StateDelayMs = 500;

const QString RegisterCaptions[] = {"Faktury &sprzedaży", "Faktury &zakupu"};

QString CaptionOf(TSettledInvoice which)
{
    return RegisterCaptions[int(which)];
}

CodeName CodeNameOf(std::optional<CodeName> found)
{
    return found.value_or(CodeName{});
}

class TAInvoicePayment : public ListWindow<TInvoicePaymentRec> {
public:
    static constexpr TRights RequiredRights{}; // those of the payment editor

    TAInvoicePayment(TId agentId, TId valutId, TSettledInvoice which)
        : ListWindow({
              .Name = "TAInvoicePayment",
              .Caption = "Nierozliczone faktury ...",
              .MinimumSize = {355, 230},
              .Columns = {Col::Code("Symbol", &TInvoicePaymentRec::Number),
                          Col::Money("Brutto", &TInvoicePaymentRec::Value),
                          Col::Money("Pozostało", &TInvoicePaymentRec::Due),
                          Col::Date("Termin płatnośći", &TInvoicePaymentRec::PayDate).ListFont(),
                          Col::Text("Opis", &TInvoicePaymentRec::Info)},
              .List = {.Id = [](const TInvoicePaymentRec& row) { return row.Id; }},
              .MarkedColumns = 0,
              .Load = [=] { return LoadInvoicePaymentList(which, agentId, valutId, 0); },
          })
    {
        const CodeName valut = CodeNameOf(GetValutCodeName(valutId));
        const CodeName agent = CodeNameOf(GetAgentCodeName(agentId));
        EValut->SetValue(valut.Code);
        EValut->SetHint(valut.Name);
        EAgent->SetValue(ShownAgentCode(agent.Code));
        EAgent->SetHint(agent.Name);
        AddHeader(Row{Captioned("&Waluta", EValut), Captioned("&Kontrahent", EAgent), Stretch{}});
        if (const qint64 last = Stored().Number("Id"); last > 0)
            FirstFocus = TId(last);
        OnClose += [this] {
            if (result() == Accepted && VList->Focused() != nullptr)
                Stored().Set("Id", VList->Focused()->Id);
        };
        SetFirstSize({640, 360});
    }

private:
    TextEdit* EValut = new TextEdit("EValut", {.Chars = 6, .ReadOnly = true});
    TextEdit* EAgent = new TextEdit("EAgent", {.Chars = 16, .ReadOnly = true});
};

class TAPaymentEdit : public EditDialog {
public:
    static constexpr TRights RequiredRights{}; // those of the payment editor

    TAPaymentEdit(const TPaymentList& lines, int index, const SettlementRequest& request)
        // A cancel leaves the payment's lines as they were, and ends the adding without a question.
        : EditDialog("TAPaymentEdit", "Rozliczany dokument ...", {}, {.AsksToSave = false}),
          Line(index < 0 ? SettlementSide{.Which = request.Mode.Register} : lines[index].ToBe), m_lines(lines),
          m_index(index), m_request(request), m_isNew(index < 0),
          EInvoice(new TAutoAdjust("EInvoice", {.Load = [this] { return InvoiceLookup(); },
                                                .Pick = [this](TId id) { return PickInvoice(id); },
                                                .Modes = {{RegisterCaptions[0]}, {RegisterCaptions[1]}},
                                                .RadioModes = true,
                                                .Chars = 28,
                                                .FixedPitch = true}))
    {
        LayOut();
        ShowLine();
        Connect();
        ResetModified();
        OnFirstShow += [this] {
            if (m_isNew && EInvoice->Value() == 0)
                FocusControl(EInvoice);
            else
                EValue->FocusAndSelect();
        };
    }

    SettlementSide Line;

private:
    void LayOut()
    {
        const CodeName agent = CodeNameOf(GetAgentCodeName(m_request.AgentId));
        const CodeName valut = CodeNameOf(GetValutCodeName(m_request.ValutId));
        CValut->SetValue(valut.Code);
        SetHint(CValut, valut.Name);
        FormItem invoice =
            Captioned(CaptionOf(Line.Which), EInvoice).Name("GInvoice").Valid([this] { return EInvoice->Value() > 0; });
        GInvoice = static_cast<TGroupCaption*>(invoice.Widget());
        FormItem remind =
            Captioned("Pozostało", ERemind).Hint("Kliknij nagłówek aby przepisać pole <Pozostało> do pola <Wartość>");
        QLabel* remindLabel = static_cast<TGroupCaption*>(remind.Widget())->Label();
        remindLabel->setCursor(Qt::PointingHandCursor);
        WatchClicks(remindLabel, [this] { EValue->SetValue(ERemind->Value()); });
        SetForm(Framed(ShownAgentCode(agent.Code),
                       Column{Row{invoice.Grow(), Captioned("Wartość faktury", EBrutto), remind},
                              Row{Captioned("&Wartość", Row{EValue, CValut}).Name("GValue").Valid([this] {
                                      return !m_stateTimer->IsPending() &&
                                             IsSettlementValueValid(EValue->Value(), m_due);
                                  }),
                                  Column{Stretch{}, CInfo}.Grow()}}));
        FixSize();
        BtnOk->SetCaption("Zapisz");
        SetTextColor(CInfo, ErrorColor);
    }

    void ShowLine()
    {
        EInvoice->Button()->SetValue(int(Line.Which));
        if (!m_isNew) {
            EInvoice->SetItem({Line.InvoiceId, Line.Number, {}});
            EInvoice->SetReadOnly(true);
            EInvoice->Button()->setEnabled(false);
            EValue->SetValue(Line.Value);
            ComputeState();
        } else if (m_request.PresetInvoiceId > 0) {
            EInvoice->SelectById(m_request.PresetInvoiceId, true);
            InvoiceChosen();
        }
    }

    void Connect()
    {
        Watch(EInvoice)->OnChange += [this] { InvoiceChosen(); };
        Watch(EValue);
        EValue->OnTyped += [this] { m_typed = true; };
    }

    LookupList InvoiceLookup() const
    {
        const TId keep = m_isNew ? 0 : m_lines[m_index].Was.InvoiceId;
        LookupList lookup;
        for (const TInvoicePaymentRec& row :
             LoadInvoicePaymentList(Line.Which, m_request.AgentId, m_request.ValutId, keep))
            lookup.push_back({row.Id, row.Number, FormatDate(row.PayDate) + ' ' + FormatDecimal2(row.Due)});
        return lookup;
    }

    // The register follows the menu of the button when a choice is made, or nothing was chosen before.
    std::optional<TId> PickInvoice(TId current)
    {
        const auto chosenRegister = static_cast<TSettledInvoice>(EInvoice->Button()->Value());
        const std::optional<TId> picked =
            PickInvoicePayment(current, m_request.AgentId, m_request.ValutId, chosenRegister);
        if (picked || EInvoice->Value() == 0)
            SetRegister(chosenRegister);
        else
            EInvoice->Button()->SetValue(int(Line.Which));
        return picked;
    }

    void SetRegister(TSettledInvoice which)
    {
        if (Line.Which == which)
            return;
        Line.Which = which;
        GInvoice->SetCaption(CaptionOf(which));
        EInvoice->SetValue(0);
        EInvoice->ReloadList();
    }

    void InvoiceChosen()
    {
        m_typed = false;
        EInvoice->Button()->SetValue(int(Line.Which));
        m_stateTimer->Start(StateDelayMs);
    }

    void ComputeState()
    {
        const TId invoiceId = EInvoice->Value();
        m_state = invoiceId > 0 ? GetInvoicePaymentState(Line.Which, invoiceId) : InvoicePaymentState{};
        m_due = invoiceId > 0 ? DueForLine(m_state, m_lines, m_index, Line.Which, invoiceId) : 0;
        EBrutto->SetValue(m_state.Value);
        ERemind->SetValue(m_due);
        if (invoiceId > 0 && m_isNew && !m_typed)
            EValue->SetValue(ProposeSettlement(m_request.Mode.Offset, m_request.Remainder, m_due));
        CInfo->SetValue(invoiceId > 0 && IsForeignRegister(m_request.Mode, Line.Which, m_due)
                            ? "Faktura nie pasuje do rodzaju płatności"
                            : QString());
    }

    Result<> Save() override
    {
        Line.InvoiceId = EInvoice->Value();
        Line.Value = EValue->Value();
        Line.InvoiceValue = m_state.Value;
        Line.Paid = m_state.Paid;
        Line.Number = EInvoice->Item().Short;
        return {};
    }

    const TPaymentList& m_lines;
    const int m_index;
    const SettlementRequest m_request;
    const bool m_isNew;
    bool m_typed = false;
    InvoicePaymentState m_state;
    TMoney m_due = 0;

    TAutoAdjust* EInvoice;
    TGroupCaption* GInvoice = nullptr;
    MoneyEdit* EBrutto = new MoneyEdit("EBrutto", {.Signed = true, .Info = true});
    MoneyEdit* ERemind = new MoneyEdit("ERemind", {.Signed = true, .Info = true});
    MoneyEdit* EValue = new MoneyEdit("EValue", {.Max = HighestAmount, .Signed = true, .Digits = 6});
    TLabel* CValut = new TLabel("CValut");
    TLabel* CInfo = new TLabel("CInfo", {}, LabelStyle::Bold);
    Timer* m_stateTimer = AddTimer([this] { ComputeState(); });
};

} // namespace

bool ExecutePaymentEdit(TPaymentList& lines, int index, const SettlementRequest& request)
{
    const auto editor = RunModal<TAPaymentEdit>(lines, index, request);
    if (!editor)
        return false;
    if (index < 0)
        lines.push_back({.ToBe = editor->Line});
    else
        lines[index].ToBe = editor->Line;
    return true;
}

std::optional<TId> PickInvoicePayment(TId current, TId agentId, TId valutId, TSettledInvoice which)
{
    return PickedId(PickFrom<TAInvoicePayment, TInvoicePaymentRec>(current, {}, agentId, valutId, which));
}
