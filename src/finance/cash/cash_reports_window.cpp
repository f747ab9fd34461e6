#include "finance/cash/cash_reports_window.h"

#include "core/dates.h"
#include "core/session.h"
#include "data/admin/state.h"
#include "data/finance/cash_reports.h"
#include "finance/cash/cash_report_printout.h"
#include "finance/cash/cash_report_queries.h"
#include "masterdata/dictionaries/cash_box_lookup.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/lists/list_window.h"
#include "ui/open_window.h"
#include "ui/rights_gate.h"
#include "ui/rules.h"

namespace {

bool MayUseSource(TId sourceId)
{
    return TACheckRights::CheckObject(TRight::SettlementsRegistration, sourceId, TAreaKind::PaymentSource);
}

class TACashBoxReportEdit : public EditDialog {
public:
    static constexpr TRights RequiredRights = TRight::SettlementsRegistration;

    explicit TACashBoxReportEdit(TId sourceId) : EditDialog("TACashBoxReportEdit", "Nowy raport kasowy ...")
    {
        ESource->SetValue(sourceId);
        EToDate->SetValue(GetSystemDate() - 1);
        SetForm(Column{
            Row{Captioned("Ź&ródło", ESource).Valid([this] { return ESource->Value() != 0; }).Width(16),
                Column{Stretch{}, CValut}.Grow()},
            Row{Captioned("Od dnia", EFrDate), Captioned("&Do dnia", EToDate).Valid([this] { return IsToDateValid(); }),
                Captioned("Ilość pozycji", ECount).Valid([this] { return m_proposal.Count > 0; })},
        });
        BtnOk->SetCaption("Rejestruj");
        Watch(ESource)->OnChange += [this] { Propose(); };
        Watch(EToDate)->OnChange += [this] { Propose(); };
        Propose();
    }

    TId ReportId = 0;

protected:
    Result<> Save() override
    {
        const TId sourceId = ESource->Value();
        if (!MayUseSource(sourceId))
            return Refuse({});
        return KeepId(RegisterCashReport(sourceId, EToDate->Value(), m_proposal.FromDate), ReportId);
    }

    void AfterSave() override
    {
        PrintDocCashBoxReport(ReportId);
        EditDialog::AfterSave();
    }

    // The proposal is registered as it stands.
    bool IsProposal() const override { return true; }

private:
    // A report never covers the working day or a later one.
    bool IsToDateValid() const { return EToDate->Value() != 0 && EToDate->Value() < GetSystemDate(); }

    // Also for a day that the report may not cover, so that the dialog shows what it would take.
    void Propose()
    {
        m_proposal = {};
        if (ESource->Value() != 0)
            m_proposal = GetCashReportProposal(ESource->Value(), EToDate->Value());
        CValut->SetValue(m_proposal.ValutCode);
        SetHint(CValut, m_proposal.ValutName);
        EFrDate->SetValue(m_proposal.FromDate);
        ECount->SetValue(m_proposal.Count);
    }

    CashReportProposal m_proposal;
    TAutoAdjust* ESource = new TAutoAdjust("ESource", CashBoxLookup({}));
    TLabel* CValut = new TLabel("CValut", {}, LabelStyle::Bold);
    DateEdit* EFrDate = new DateEdit("EFrDate", {.ReadOnly = true});
    DateEdit* EToDate = new DateEdit("EToDate");
    TIntegerEdit* ECount = new TIntegerEdit("ECount", {.ReadOnly = true});
};

class TACashBoxReports : public ListWindow<ListedCashReport> {
public:
    static constexpr TRights RequiredRights = TRight::SettlementsRegistration;

    TACashBoxReports()
        : ListWindow({
              .Name = "TACashBoxReports",
              .Caption = "Raporty kasowe ...",
              .MinimumSize = {620, 340},
              .Columns = Columns(),
              .MarkedColumns = 0,
              .Load = [this] { return LoadCashReports(ESource->Value(), int(EYearFilter->Value())); },
              .Actions = {.Add = [this] { return ExecuteCashBoxReportEdit(ESource->Value()); },
                          .Delete = [this](TId id) { return Delete(id); },
                          .AddCaption = "Nowy"},
          })
    {
        EYearFilter->SetValue(GetSystemYear());
        AddHeader(Row{Captioned("Ź&ródło", ReloadOn(ESource)).Width(16), Column{Stretch{}, CSource}.Grow(),
                      Captioned("&Rok", ReloadOn(EYearFilter)), Stretch{}});
        AddRule(CSource, [this] { CSource->SetValue(ESource->Item().Long); });
        AddViewButton({.Name = "BtnPrint",
                       .Caption = "Drukuj",
                       .Key = Qt::Key_F9,
                       .Icon = Icon::Print,
                       .Hint = "Drukuj dokument",
                       .Enabled = WithRow(),
                       .Run = [this] { PrintDocCashBoxReport(Focused().Id); }});
        SetFirstSize({760, 460});
    }

private:
    static ColumnsOf<ListedCashReport> Columns()
    {
        using Row = ListedCashReport;
        const CellStyle fixedPitch{.FixedPitch = true};
        return {
            Col::Code("Źródło", &Row::SourceCode),
            Col::Integer("Numer", &Row::Number).Style(fixedPitch),
            Col::Date("Z dnia", &Row::BegDate).Style(fixedPitch),
            Col::Date("Do dnia", &Row::EndDate).Style(fixedPitch),
            Col::Text("Waluta", &Row::ValutCode).Tight(),
            Col::Money("Wpływy", &Row::Income).BlankZero().Style(fixedPitch),
            Col::Money("Wypływy", &Row::Outcome).BlankZero().Style(fixedPitch),
        };
    }

    Result<> Delete(TId id)
    {
        if (!MayUseSource(Focused().CodeId))
            return Refuse({});
        return DeleteCashReport(id);
    }

    TAutoAdjust* ESource = new TAutoAdjust("ESource", CashBoxLookup({}));
    TLabel* CSource = new TLabel("CSource", {}, LabelStyle::Bold);
    TIntegerEdit* EYearFilter = new TIntegerEdit("EYearFilter", {.Max = 9999});
};

} // namespace

void ShowCashBoxReports()
{
    ShowSingle<TACashBoxReports>();
}

std::optional<TId> ExecuteCashBoxReportEdit(TId sourceId)
{
    const auto dialog = RunModal<TACashBoxReportEdit>(sourceId);
    return dialog ? std::optional(dialog->ReportId) : std::nullopt;
}
