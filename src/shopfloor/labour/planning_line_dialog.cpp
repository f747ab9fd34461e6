#include "shopfloor/labour/planning_line_dialog.h"

#include "core/numbers.h"
#include "data/dictionaries/currencies.h"
#include "data/dictionaries/employees.h"
#include "data/dictionaries/reason_codes.h"
#include "data/production/production_orders.h"
#include "data/technology/machines.h"
#include "entries/production.h"
#include "masterdata/items/calculators.h"
#include "masterdata/partners/employee_list.h"
#include "masterdata/stock/item_selector.h"
#include "production/machines/machine_list.h"
#include "shopfloor/codes/reason_code_lists.h"
#include "shopfloor/labour/labour_document_queries.h"
#include "shopfloor/labour/planning_line_rules.h"
#include "ui/colors.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"

namespace {

constexpr TQuantity MaxNorm = 999'999'999;
constexpr TMoney MaxPrice = 9'999'999'999;

QString LoadText(std::optional<TSeconds> load)
{
    return load ? SecondsToTimeText(*load) : QString();
}

class TAIncomePR : public EditDialog {
public:
    static constexpr TRights RequiredRights{TRight::DocumentsEdit, TRight::WorkCards};

    explicit TAIncomePR(const PlanningLineRequest& request)
        : EditDialog("TAIncomePR", "Planowanie operacji ..."), m_request(request),
          m_line(SelectValue("select Count from commision where Id=%d", request.CommisionId)),
          m_valut(GetBaseValutCodeName().value_or(CodeName{}))
    {
        EVoc->SetStock(request.StockId);
        BuildForm();
        if (request.Index < 0) {
            m_line.DropCard();
        } else {
            const TPRItem& line = request.Lines->at(request.Index);
            m_line.Load(line,
                        line.RequestId > 0 ? GetPlanningCardLine(request.CommisionId, line.RequestId) : std::nullopt);
            EEmployer->SetValue(line.EmployerId);
            EEngine->SetValue(line.EngineId);
            ERepeat->SetValue(line.OprRepeatId);
            m_line.SetEmployer(line.EmployerId, FitsEmployer(line.EmployerId));
            m_line.SetEngine(line.EngineId, FitsEngine(line.EngineId));
            // A resource that was accepted though it does not fit stays accepted.
            EAcceptEmployer->SetValue(m_line.EmployerMayBeAccepted());
            EAcceptEngine->SetValue(m_line.EngineMayBeAccepted());
        }
        ShowLine();
        SetHeading(request.Index < 0, [this] { return GetCommisionNumber(m_request.CommisionId); });
    }

    bool Saved = false;

private:
    void BuildForm()
    {
        EVoc->OnChange += [this] {
            const Item& item = EVoc->Chosen();
            m_line.SetItem(item.Id, item.Unit.Time);
            if (item.Id != 0 && !m_showing) {
                EPrice->SetValue(item.Price);
                m_line.SetPrice(item.Price);
                if (EEngine->Value() == 0)
                    EEngine->SelectById(GetDefaultEngine(item.Id));
                FollowResources();
            }
            ShowLine();
        };
        EPmr->OnChange += [this] {
            m_line.SetPmr(EPmr->Value() + 1);
            FollowResources();
            ShowLine();
        };
        ENoMul->OnChange += [this] {
            m_line.SetNoMul(ENoMul->Value());
            ShowLine();
        };
        EDtOp->OnChange += [this] {
            if (m_showing)
                return;
            m_line.SetDetailOperations(EDtOp->Value());
            ShowLine();
        };
        ENorm->OnChange += [this] {
            if (m_showing)
                return;
            m_line.SetCount(ENorm->Value());
            ShowLine();
        };
        EShare->OnChange += [this] {
            if (!m_showing)
                m_line.SetEmployerCount(EShare->Value());
            ShowLine();
        };
        EPrice->OnChange += [this] { m_line.SetPrice(EPrice->Value()); };
        EAcceptZero->OnChange += [this] { m_line.SetAcceptZeroPrice(EAcceptZero->Value()); };
        EEmployer->OnChange += [this] { FollowResources(); };
        EEngine->OnChange += [this] { FollowResources(); };
        EAcceptEmployer->OnChange += [this] { FollowResources(); };
        EAcceptEngine->OnChange += [this] { FollowResources(); };
        ERepeat->OnChange += [this] { m_line.SetRepeat(ERepeat->Value()); };
        Watch(EVoc), Watch(EPmr), Watch(ENoMul), Watch(EDtOp), Watch(ENorm), Watch(EShare), Watch(EPrice);
        Watch(EAcceptZero), Watch(EEmployer), Watch(EEngine), Watch(ERepeat), Watch(EAcceptEmployer);
        Watch(EAcceptEngine);

        EnableWhen(EAcceptEmployer, [this] { return m_line.EmployerMayBeAccepted() || EAcceptEmployer->Value(); });
        EnableWhen(EAcceptEngine, [this] { return m_line.EngineMayBeAccepted() || EAcceptEngine->Value(); });
        EnableWhen(ENoMul, [this] { return !m_line.OnCard(); });
        EnableWhen(EPmr, [this] { return !m_line.OnCard(); });
        // A card line's quantity follows from its products alone.
        EnableWhen(ENorm->Button(), [this] { return !m_line.OnCard(); });
        EnableWhen(EShare->Button(), [this] { return !m_line.OnCard(); });
        SetHint(ENoMul, "Zaznaczone:\nTPZ - czas przygotowawczo zakończeniowy;\n"
                        "OPZ - operacja przygotowawczo zakończeniowa.");
        SetHint(EPmr, "Przypisane Normy/Koszty do:\n(P)racownika, (M)aszyny");
        BtnOk->SetCaption("Zapisz");
        BtnCancel->SetCaption("Rezygnuj");

        auto* CUnit = new TLabel("CUnit");
        auto* CPriceUnit = new TLabel("CPriceUnit");
        auto* CSlot = new TLabel("CSlot");
        TLabel* CVocName = EVoc->NewNameLabel();
        SetHint(CVocName, "Nazwa operacji");
        AddRule(CUnit, [=, this] {
            const Item& item = EVoc->Chosen();
            CUnit->SetValue(item.Unit.Code);
            SetHint(CUnit, item.Unit.Name);
            CPriceUnit->SetValue(item.Id == 0 ? QString() : m_valut.Code + " / " + item.Unit.Code);
            SetHint(CPriceUnit, m_valut.Name + "/" + item.Unit.Name);
            CSlot->SetValue(m_line.OnCard() ? "Gniazdo: " + m_line.Card()->SlotName : QString("Gniazdo: "));
        });
        SetForm(Column{
            Row{BtnCard, BtnReset, CSlot, Stretch{}},
            Row{Captioned("&Operacja", EVoc).Valid([this] { return m_line.ItemValid(); }),
                Captioned("Etap", EStep).Visible([this] { return m_line.OnCard(); }),
                Captioned("Powt.", ERepeat).Valid([this] { return m_line.RepeatValid(); }).Visible([this] {
                    return !m_line.OnCard();
                })},
            CVocName,
            Row{ENoMul, Captioned("&PM", EPmr), Stretch{}},
            Framed(
                "Normy",
                Row{Captioned("&DtOp", EDtOp).Valid([this] { return m_line.ProductsValid(); }),
                    Captioned("&Norma", ENorm).Valid([this] { return m_line.CountValid(); }), CUnit,
                    Captioned("C&zas", ETime),
                    Captioned("&W tym pracownik", EShare).Warn([this] { return !m_line.ShareValid(); }).Visible([this] {
                        return m_line.Pmr() == (PmrEmployer | PmrEngine);
                    })}),
            Row{Captioned("&Cena", EPrice).Valid([this] { return m_line.PriceValid(); }), CPriceUnit, EAcceptZero,
                Stretch{}},
            Framed("Obciążenia całkowite zasobów",
                   Grid{{Captioned("P&racownik", EEmployer).Valid([this] { return m_line.EmployerValid(); }),
                         Captioned("Obciążenie", EEmployerLoad), EAcceptEmployer},
                        {Captioned("&Maszyna", EEngine).Valid([this] { return m_line.EngineValid(); }),
                         Captioned("Obciążenie", EEngineLoad), EAcceptEngine}}),
        });
        FixSize();
    }

    bool FitsEmployer(TId id) const { return id == 0 || EmployerHasOperation(id, m_line.ItemId()); }
    bool FitsEngine(TId id) const
    {
        return id > 0 && EngineHasOperation({.EngineId = id, .VocabularyId = m_line.ItemId()});
    }

    void FollowResources()
    {
        if (m_showing)
            return;
        m_line.SetEmployer(EEmployer->Value(), FitsEmployer(EEmployer->Value()));
        if (EAcceptEmployer->Value())
            m_line.AcceptEmployer();
        m_line.SetEngine(EEngine->Value(), FitsEngine(EEngine->Value()));
        if (EAcceptEngine->Value())
            m_line.AcceptEngine();
        if (EEmployer->Value() == 0)
            EAcceptEmployer->SetValue(false);
        if (EEngine->Value() == 0)
            EAcceptEngine->SetValue(false);
        ShowLine();
    }

    void LinkCard()
    {
        const auto picked = PickCommisionRequest(
            m_request.CommisionId, m_line.Card() ? m_line.Card()->RequestId : 0, [](const RequestChoice& choice) {
                return choice.Kind == TIndexKind::Operation && choice.Done < choice.Count;
            });
        if (const auto card = picked ? GetPlanningCardLine(m_request.CommisionId, *picked) : std::nullopt) {
            m_line.LinkCard(*card);
            // Shown as if it had been chosen: another operation brings its own price and machine.
            EVoc->SetValue(card->ItemId);
            FollowResources();
            ShowLine();
            MarkModified();
        }
        FocusControl(m_line.OnCard() ? static_cast<QWidget*>(EVoc) : ERepeat);
    }

    void DropCard()
    {
        m_line.DropCard();
        ShowLine();
        MarkModified();
        FocusControl(ERepeat);
    }

    // Shows the figures of the model; the edits' own changes are not fed back meanwhile.
    void ShowLine()
    {
        if (m_showing)
            return;
        m_showing = true;
        if (EVoc->Value() != m_line.ItemId())
            EVoc->SetValue(m_line.ItemId());
        EStep->SetValue(m_line.OnCard() ? m_line.Card()->StepText : QString());
        ENoMul->SetValue(m_line.NoMul());
        EPmr->SetValue(m_line.Pmr() - 1);
        EDtOp->SetValue(m_line.DetailOperations());
        ENorm->SetValue(m_line.Count());
        EShare->SetValue(m_line.EmployerCount());
        EPrice->SetValue(m_line.Price());
        ENorm->SetReadOnly(m_line.OnCard());
        EShare->SetReadOnly(m_line.OnCard());
        // A line for the employee alone keeps a machine chosen earlier, but no other is typed.
        EEngine->SetReadOnly((m_line.Pmr() & PmrEngine) == 0);
        ETime->SetValue(SecondsToTimeText(m_line.Time()));
        const auto load = [](const ResourceLoad& of, TId id) {
            return of && id != 0 ? std::optional(of(id)) : std::nullopt;
        };
        EEmployerLoad->SetValue(LoadText(m_line.EmployerLoad(load(m_request.EmployerLoad, EEmployer->Value()))));
        EEngineLoad->SetValue(LoadText(m_line.EngineLoad(load(m_request.EngineLoad, EEngine->Value()))));
        m_showing = false;
    }

    void Recount(TFixedFloatEdit& edit)
    {
        if (m_line.ItemId() != 0)
            ExecuteRecount(edit, m_line.ItemId());
        edit.FocusAndSelect();
    }

    void Reprice()
    {
        if (m_line.ItemId() == 0)
            return;
        if (const auto price = ExecuteReprice({.ItemId = m_line.ItemId(), .Value = EPrice->Value(), .Max = MaxPrice}))
            EPrice->SetValue(*price);
        EPrice->FocusAndSelect();
    }

    bool CanSave() const override { return EditDialog::CanSave() && m_line.CanSave(); }
    bool IsProposal() const override { return m_request.Proposed; }

    Result<> Save() override
    {
        TPRList& lines = *m_request.Lines;
        TPRItem line = m_request.Index < 0 ? TPRItem{} : lines[m_request.Index];
        m_line.SaveTo(line);
        const Item& item = EVoc->Chosen();
        line.Code = item.Code;
        line.Name = item.Name;
        line.UnitCode = item.Unit.Code;
        line.EmployerCode = EEmployer->Item().Short;
        line.EmployerName = EEmployer->Item().Long;
        line.EngineCode = EEngine->Item().Short;
        line.EngineName = EEngine->Item().Long;
        line.RepeatCode = m_line.OnCard() ? QString() : ERepeat->Item().Short;
        line.RepeatName = m_line.OnCard() ? QString() : ERepeat->Item().Long;
        if (m_request.Index < 0)
            lines.push_back(line);
        else
            lines[m_request.Index] = line;
        Saved = true;
        return {};
    }

    PlanningLineRequest m_request;
    PlanningLine m_line;
    CodeName m_valut;
    bool m_showing = false;

    Command* BtnCard = AddCommand({.Name = "BtnCard",
                                   .Caption = "Wskaż (KZ)",
                                   .Icon = Icon::Search,
                                   .Hint = "Wskazanie operacji poprzez Kartę Zleceniową",
                                   .Enabled = [] { return bool(PickCommisionRequest); },
                                   .Run = [this] { LinkCard(); }});
    Command* BtnReset = AddCommand({.Name = "BtnReset",
                                    .Caption = "Wyczyść",
                                    .Icon = Icon::Clear,
                                    .Hint = "Wyczyść (aby dodać poza Kartą Zleceniową)",
                                    .Run = [this] { DropCard(); }});
    ItemEdit* EVoc = new ItemEdit("EVoc", {.Kinds = {TIndexKind::Operation}, .WithUnitOnly = true});
    TextEdit* EStep = new TextEdit("EStep", {.Chars = 6, .ReadOnly = true});
    TAutoAdjust* ERepeat = new TAutoAdjust("ERepeat", {.Load = [] { return LoadOprRepeatLookup(true); },
                                                       .Pick = [](TId current) -> std::optional<TId> {
                                                           const auto code =
                                                               PickOprRepeat(current, &ReasonCode::Enabled);
                                                           return code ? std::optional(code->Id) : std::nullopt;
                                                       },
                                                       .Chars = 8,
                                                       .Hint = "Pole do wprowadzenia kodu przyczyny operacji "
                                                               "dodatkowej"});
    TCheckBox* ENoMul = new TCheckBox("ENoMul", "T&PZ ...");
    TComboBox* EPmr =
        new TComboBox("EPmr", {"P - tylko pracownik", "M - tylko maszyna", "PM - pracownik oraz maszyna"});
    QuantityEdit* EDtOp = new QuantityEdit(
        "EDtOp", {.Max = 99'999'999,
                  .Digits = 5,
                  .Hint = "Ilość Detalooperacji:\n- pozostała do zaplanowania wg normy\n- planowana dodatkowo"});
    QuantityEdit* ENorm = new QuantityEdit(
        "ENorm", {.Max = MaxNorm,
                  .Hint = "Norma - w jednostce zgodnej z kartą technologiczną :\n- pozostała do zaplanowania\n"
                          "- planowana dodatkowo",
                  .Button = {[this] { Recount(*ENorm); }, Icon::Calculator}});
    TextEdit* ETime =
        new TextEdit("ETime", {.Chars = 10,
                               .AlignRight = true,
                               .ReadOnly = true,
                               .Hint = "Czas:\n- pozostały do zaplanowania wg normy\n- planowany dodatkowo"});
    QuantityEdit* EShare =
        new QuantityEdit("EShare", {.Max = MaxNorm, .Button = {[this] { Recount(*EShare); }, Icon::Calculator}});
    PriceEdit* EPrice = new PriceEdit("EPrice", {.Max = MaxPrice, .Button = {[this] { Reprice(); }, Icon::Calculator}});
    TCheckBox* EAcceptZero = new TCheckBox("EAcceptZero", "&Akceptuj cenę zerową");
    TAutoAdjust* EEmployer = new TAutoAdjust(
        "EEmployer",
        {.Load = LoadWorkerLookup, .Pick = PickWorker, .Chars = 10, .Hint = "Pole do wprowadzenia symbolu pracownika"});
    TAutoAdjust* EEngine = new TAutoAdjust("EEngine", {.Load = [] { return LoadEngineLookup(true); },
                                                       .LoadAll = [] { return LoadEngineLookup(false); },
                                                       .Pick = [](TId current) -> std::optional<TId> {
                                                           const auto machine = PickEngine(current, AnyMachine);
                                                           return machine ? std::optional(machine->Id) : std::nullopt;
                                                       },
                                                       .Chars = 10,
                                                       .Hint = "Pole do wprowadzenia symbolu maszyny"});
    TextEdit* EEmployerLoad = new TextEdit(
        "EEmployerLoad", {.Chars = 10, .AlignRight = true, .Info = true, .Hint = "Całkowite obciążenie pracownika"});
    TextEdit* EEngineLoad = new TextEdit(
        "EEngineLoad", {.Chars = 10, .AlignRight = true, .Info = true, .Hint = "Całkowite obciążenie maszyny"});
    TCheckBox* EAcceptEmployer = new TCheckBox("EAcceptEmployer", "Akceptuj niepasującego pracownika");
    TCheckBox* EAcceptEngine = new TCheckBox("EAcceptEngine", "Akceptuj niepasującą maszynę");
};

} // namespace

bool ExecuteIncomePR(const PlanningLineRequest& request)
{
    const auto dialog = RunModal<TAIncomePR>(request);
    return dialog && dialog->Saved;
}
