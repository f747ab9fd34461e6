#include "shopfloor/labour/execution_line_dialog.h"

#include "core/numbers.h"
#include "data/dictionaries/employees.h"
#include "data/dictionaries/reason_codes.h"
#include "data/production/production_orders.h"
#include "data/technology/machines.h"
#include "entries/shopfloor.h"
#include "masterdata/items/calculators.h"
#include "masterdata/partners/employee_list.h"
#include "masterdata/stock/item_selector.h"
#include "production/machines/machine_list.h"
#include "shopfloor/codes/reason_code_lists.h"
#include "shopfloor/labour/execution_line_rules.h"
#include "ui/containers.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"

#include <QEvent>
#include <QTime>

namespace {

constexpr TQuantity MaxCount = 999'999'999;
constexpr TQuantity MaxDetailOperations = 99'999'999;

QString DayText(std::optional<TSeconds> seconds)
{
    return seconds ? SecondsToTimeText(*seconds) : QString();
}

TSeconds Now()
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000;
}

// Runs `run` when the caption of a captioned field is double-clicked.
FormItem OnCaptionDoubleClick(FormItem captioned, std::function<void()> run)
{
    struct Filter : QObject {
        std::function<void()> Run;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::MouseButtonDblClick)
                Run();
            return false;
        }
    };
    if (auto* group = dynamic_cast<TGroupCaption*>(captioned.Widget())) {
        auto* filter = new Filter;
        filter->Run = std::move(run);
        filter->setParent(group->Label());
        group->Label()->installEventFilter(filter);
    }
    return captioned;
}

class TAContentRR : public EditDialog {
public:
    static constexpr TRights RequiredRights{TRight::DocumentsEdit, TRight::OperationIssue, TRight::WorkCards};

    explicit TAContentRR(const ExecutionLineRequest& request)
        : EditDialog("TAContentRR", "Wykonanie operacji ...", {568, 402}, {.AsksToSave = false}), m_request(request),
          m_source(request.Lines->at(request.Index)), m_number(GetCommisionNumber(request.CommisionId))
    {
        m_line.Load(m_source, Now());
        BuildForm();
        ShowSource();
        EClocks->OnChange += [this] {
            m_line.SetClocks(EClocks->Value());
            ShowLine();
        };
        m_line.SetClocks(Remember(EClocks)->Value());
        ShowLine();
        SetHeading(false, [this] { return m_number; });
        OnFirstShow += [this] { FocusControl(m_request.LockEmployer ? static_cast<QWidget*>(EGoodCount) : EEmployer); };
    }

    bool Saved = false;

private:
    void BuildForm()
    {
        const auto typed = [this](auto* edit, auto set) {
            edit->OnChange += [this, edit, set] {
                if (m_showing)
                    return;
                (m_line.*set)(edit->Value());
                ShowLine();
            };
            Watch(edit);
        };
        typed(ECount, &ExecutionLine::SetCount);
        typed(EGoodCount, &ExecutionLine::SetGood);
        typed(EDefectCount, &ExecutionLine::SetDefective);
        typed(ERealize, &ExecutionLine::SetRealised);
        typed(ETimeWork, &ExecutionLine::SetWorkTime);
        typed(ETimeStart, &ExecutionLine::SetStart);
        typed(ETimeStop, &ExecutionLine::SetStop);
        EItem->OnChange += [this] {
            if (!m_showing)
                m_line.SetItem(EItem->Value());
            FollowEmployer();
        };
        EEmployer->OnChange += [this] { FollowEmployer(); };
        EAccept->OnChange += [this] { FollowEmployer(); };
        EEngine->OnChange += [this] { FollowEngine(); };
        EDefect->OnChange += [this] {
            if (!m_showing)
                m_line.SetDefect(EDefect->Value());
            ShowLine();
        };
        Watch(EItem), Watch(EEmployer), Watch(EAccept), Watch(EEngine), Watch(EDefect);

        EnableWhen(EAccept, [this] { return m_line.EmployerMayBeAccepted(); });
        EnableWhen(EDefect, [this] { return m_line.DefectEnabled(); });
        EnableWhen(ETimeWork, [this] { return m_line.Clocks(); });
        AddRule(ERealize, [this] { ERealize->SetReadOnly(m_line.Clocks()); });
        EnableWhen(ERealize->Button(), [this] { return !m_line.Clocks(); });
        SetHint(EMul, SetUpMarkHint);
        SetHint(CSlot, "Gniazdo");
        SetHint(CItem, "Nazwa operacji");
        EMul->setEnabled(false);
        BtnOk->SetCaption("Zapisz");
        BtnCancel->SetCaption("Rezygnuj");
        if (m_request.LockEmployer) {
            EEmployer->SetReadOnly(true);
            EEmployer->setFocusPolicy(Qt::NoFocus);
            EEmployer->Button()->setEnabled(false);
            EAccept->hide();
        }
        if (m_line.NoMul()) {
            EDefectCount->SetReadOnly(true);
            EDefectCount->setFocusPolicy(Qt::NoFocus);
        }
        const bool onCard = m_source.RequestId > 0;
        const auto clocks = [this] { return m_line.Clocks(); };
        SetForm(Column{
            Row{CSlot, Stretch{}},
            Row{Captioned("Etap", EStep).Visible([onCard] { return onCard; }),
                Captioned("Powt.", ERepeat).Visible([onCard] { return !onCard; }),
                Captioned("Operacja", EItem).Valid([this] { return m_line.ItemValid(); }), EMul, Stretch{}},
            CItem,
            Row{Captioned("&Norma", ECount).Valid([this] { return m_line.CountValid(); }), CUnit,
                Captioned("Czas wg normy", ETime)}
                .Visible([] { return false; }),
            Framed(" Naliczenia całkowite za dzień ", Row{EEmpWork, EEngWork, Stretch{}}),
            Row{Captioned("&Pracownik", EEmployer).Valid([this] { return m_line.EmployerValid(); }),
                Captioned("Maszyna", EEngine), Stretch{}},
            EAccept,
            Framed(
                "Wykonanie operacji",
                Column{Row{Captioned("DtOp &dobre", EGoodCount).Valid([this] { return m_line.TotalValid(); }),
                           Captioned("DtOp &zle", EDefectCount).Valid([this] { return m_line.DefectiveValid(); }),
                           Captioned("&Kod braku", EDefect).Valid([this] { return m_line.DefectValid(); }), Stretch{}},
                       Row{OnCaptionDoubleClick(
                               Captioned("&Wykonanie", ERealize).Valid([this] { return m_line.WorkTimeValid(); }),
                               [this] {
                                   m_line.TakeRemaining();
                                   ShowLine();
                                   MarkModified();
                               }),
                           CRealizeUnit, Stretch{}}
                           .Visible([this] { return m_line.HasUnitTime(); })
                           .Name("GRealizeRow")}),
            Row{EClocks, Stretch{}},
            Row{Captioned("&Czas wyk.", ETimeWork).Valid([this] { return m_line.WorkTimeValid(); }),
                Captioned("Czas &od", ETimeStart), Captioned("Czas &do", ETimeStop), Stretch{}}
                .Visible(clocks)
                .Name("GClocks"),
        });
    }

    // The line's own texts and resources, shown once.
    void ShowSource()
    {
        m_showing = true;
        CSlot->SetValue("Gniazdo: " + m_source.SlotName);
        EStep->SetValue(m_source.StepText);
        ERepeat->SetValue(m_source.OprRepeatId);
        EItem->SetStock(m_request.StockId);
        EItem->SetValue(m_source.VocabularyId);
        EMul->SetValue(m_source.NoMul);
        CUnit->SetValue(m_source.UnitCode);
        CRealizeUnit->SetValue(m_source.UnitCode);
        EDefect->SetValue(m_source.DefectId);
        EEmployer->SetValue(m_source.EmployerId);
        EEngine->SetValue(m_source.EngineId);
        m_showing = false;
        FollowEngine();
        FollowEmployer();
        // An employee saved though he does not have the operation was accepted then.
        if (m_line.EmployerMayBeAccepted()) {
            EAccept->SetValue(true);
            FollowEmployer();
        }
    }

    void FollowEmployer()
    {
        if (m_showing)
            return;
        const TId id = EEmployer->Value();
        m_line.SetEmployer(id, id > 0 && EmployerHasOperation(id, m_line.ItemId()), id > 0 ? GetEmployerRate(id) : 0);
        if (!m_line.EmployerMayBeAccepted() && EAccept->Value()) {
            m_showing = true;
            EAccept->SetValue(false);
            m_showing = false;
        }
        m_line.AcceptEmployer(EAccept->Value());
        ShowLine();
    }

    void FollowEngine()
    {
        if (m_showing)
            return;
        const TId id = EEngine->Value();
        m_line.SetEngine(id, id > 0 ? GetEngineRate(id) : 0);
        ShowLine();
    }

    // Shows the figures of the model; the edits' own changes are not fed back meanwhile.
    void ShowLine()
    {
        if (m_showing)
            return;
        m_showing = true;
        ECount->SetValue(m_line.Count());
        ETime->SetValue(SecondsToTimeText(m_line.NormTime()));
        EGoodCount->SetValue(m_line.Good());
        EDefectCount->SetValue(m_line.Defective());
        if (!m_line.DefectEnabled())
            EDefect->SetValue(0);
        ERealize->SetValue(m_line.Realised());
        ETimeWork->SetValue(m_line.WorkTime());
        ETimeStart->SetValue(m_line.Start());
        ETimeStop->SetValue(m_line.Stop());
        CItem->SetValue(EItem->Value() == 0 ? QString() : ' ' + EItem->Chosen().Name);
        const auto day = [](const ResourceLoad& of, TId id) {
            return of && id != 0 ? std::optional(of(id)) : std::nullopt;
        };
        EEmpWork->SetValue(DayText(m_line.EmployerDayTime(day(m_request.EmployerDayTime, m_line.EmployerId()))));
        EEngWork->SetValue(DayText(m_line.EngineDayTime(day(m_request.EngineDayTime, EEngine->Value()))));
        m_showing = false;
    }

    void Recount(TFixedFloatEdit& edit)
    {
        if (m_line.ItemId() != 0)
            ExecuteRecount(edit, m_line.ItemId());
        edit.FocusAndSelect();
    }

    bool CanSave() const override { return EditDialog::CanSave() && m_line.CanSave(); }
    // A booking prepared by the caller may be saved as it stands.
    bool IsProposal() const override { return true; }

    Result<> Save() override
    {
        TPRItem& line = m_request.Lines->at(m_request.Index);
        m_line.SaveTo(line);
        const Item& item = EItem->Chosen();
        line.Code = item.Code;
        line.Name = item.Name;
        line.UnitCode = CUnit->Value();
        line.EmployerCode = EEmployer->Item().Short;
        line.EmployerName = EEmployer->Item().Long;
        line.DefectCode = m_line.DefectEnabled() ? EDefect->Item().Short : QString();
        line.DefectName = m_line.DefectEnabled() ? EDefect->Item().Long : QString();
        line.RepeatCode = m_source.RequestId > 0 ? QString() : ERepeat->Item().Short;
        line.RepeatName = m_source.RequestId > 0 ? QString() : ERepeat->Item().Long;
        Saved = true;
        return {};
    }

    ExecutionLineRequest m_request;
    const TPRItem m_source;
    const QString m_number;
    ExecutionLine m_line;
    bool m_showing = false;

    TLabel* CSlot = new TLabel("CSlot");
    TextEdit* EStep = new TextEdit("EStep", {.Chars = 6, .ReadOnly = true});
    TAutoAdjust* ERepeat = [] {
        auto* edit = new TAutoAdjust("ERepeat", {.Load = [] { return LoadOprRepeatLookup(false); },
                                                 .Pick = [](TId current) { return EditOprRepeat(current); },
                                                 .Chars = 8,
                                                 .Hint = "Kod przyczyny operacji dodatkowej"});
        edit->SetTyped(false);
        return edit;
    }();
    ItemEdit* EItem = new ItemEdit("EItem", {.Kinds = {TIndexKind::Operation}, .ReadOnly = true});
    TCheckBox* EMul = new TCheckBox("EMul", "TPZ ...");
    TLabel* CItem = new TLabel("CItem");
    QuantityEdit* ECount =
        new QuantityEdit("ECount", {.Max = MaxCount, .Button = {[this] { Recount(*ECount); }, Icon::Calculator}});
    TLabel* CUnit = new TLabel("CUnit");
    TextEdit* ETime = new TextEdit("ETime", {.Chars = 10, .AlignRight = true, .ReadOnly = true});
    TextEdit* EEmpWork = new TextEdit(
        "EEmpWork", {.Chars = 10, .AlignRight = true, .Info = true, .Hint = "Naliczanie dzienne dla pracownika"});
    TextEdit* EEngWork = new TextEdit(
        "EEngWork", {.Chars = 10, .AlignRight = true, .Info = true, .Hint = "Naliczanie dzienne dla maszyny"});
    TAutoAdjust* EEmployer = new TAutoAdjust(
        "EEmployer",
        {.Load = LoadWorkerLookup, .Pick = PickWorker, .Chars = 10, .Hint = "Pole do wprowadzenia symbolu pracownika"});
    TAutoAdjust* EEngine = [] {
        auto* edit = new TAutoAdjust("EEngine", {.Load = [] { return LoadEngineLookup(false); },
                                                 .Pick = [](TId current) { return EditEngine(current); },
                                                 .Chars = 10,
                                                 .Hint = "Pole do wprowadzenia symbolu maszyny"});
        edit->SetTyped(false);
        return edit;
    }();
    TCheckBox* EAccept = new TCheckBox("EAccept", "Akceptuj niepasującego pracownika");
    QuantityEdit* EGoodCount = new QuantityEdit(
        "EGoodCount", {.Max = MaxDetailOperations, .Digits = 5, .Hint = "Ilość poprawnie wykonanych Detalooperacji"});
    QuantityEdit* EDefectCount = new QuantityEdit(
        "EDefectCount", {.Max = MaxDetailOperations, .Digits = 5, .Hint = "Ilość wybrakowanych Detalooperacji"});
    TAutoAdjust* EDefect =
        new TAutoAdjust("EDefect", {.Load = [] { return LoadDefectLookup(true); },
                                    .LoadAll = [] { return LoadDefectLookup(false); },
                                    .Pick = [](TId current) { return PickDefect ? PickDefect(current) : std::nullopt; },
                                    .Chars = 8,
                                    .Hint = "Kod przyczyny braku"});
    QuantityEdit* ERealize =
        new QuantityEdit("ERealize", {.Max = MaxCount,
                                      .Hint = "Rzeczywisty czas wykonania - dla norm czasowych\n"
                                              "lub rzeczywiste wykonanie w jednostce \"nieczasowej\"",
                                      .Button = {[this] { Recount(*ERealize); }, Icon::Calculator}});
    TLabel* CRealizeUnit = new TLabel("CRealizeUnit");
    TCheckBox* EClocks = new TCheckBox("EClocks", "Pokaż zegary");
    DurationEdit* ETimeWork = new DurationEdit("ETimeWork", {.Seconds = true});
    TimeEdit* ETimeStart = new TimeEdit("ETimeStart", {.Seconds = true});
    TimeEdit* ETimeStop = new TimeEdit("ETimeStop", {.Seconds = true});
};

} // namespace

bool ExecuteContentRR(const ExecutionLineRequest& request)
{
    if (request.Index < 0 || !request.Lines || request.Index >= int(request.Lines->size()))
        return false;
    const auto dialog = RunModal<TAContentRR>(request);
    return dialog && dialog->Saved;
}
