#include "analysis/stock/contractor_turnover.h"

#include "analysis/frame/analysis_window.h"
#include "analysis/stock/contractor_turnover_queries.h"
#include "core/dates.h"
#include "data/admin/state.h"
#include "data/dictionaries/contractors.h"
#include "report/print_composite.h"
#include "warehouse/document_kinds.h"

namespace {

ColumnsOf<TurnoverDocument> TurnoverColumns()
{
    return {
        Col::Code("Dokument", &TurnoverDocument::Title).Width(14),
        Col::Date("Data Rej.", &TurnoverDocument::RegDate).Left(),
        Col::Price("Wartość", &TurnoverDocument::Value),
        Col::Text("Tresc", &TurnoverDocument::Text),
    };
}

// Grouped by the contractor, with the documents in the order of their dates; printed even when there are none.
void PrintContractorTurnover(const ContractorTurnoverFilter& filter)
{
    using namespace Rpt;
    Table table{CodeColumn("Dokument"), DateColumn("Data"), PriceColumn("Wartość").Sum(), TextColumn("Treść zapisu")};
    for (const TurnoverDocument& document : LoadContractorTurnover(filter)) {
        const QString contractor = ShownAgentCode(document.AgentCode) + " - " + document.AgentName;
        table.Group({.Key = QVariant(document.AgentCode),
                     .Header = {Text(contractor).Bold().Span(4)},
                     .Continued = {Text(contractor).Bold().Span(4)}});
        table.Add({document.Title(), document.RegDate, document.Value, document.Text});
    }
    table.AddTotal("Razem:");
    const QString title = filter.IsSupplier ? "Dokumenty (PZ,WZZ) dla dostawcy" : "Dokumenty (WZ,PZZ) dla odbiorcy";
    Preview(TableReport(title, {{"Za okres: ", PeriodText(filter.From, filter.To)}}, std::move(table)));
}

class TAAnalizeAgent : public AnalysisWindow<TurnoverDocument> {
public:
    static constexpr TRights RequiredRights = TRight::ContractorTurnover;

    explicit TAAnalizeAgent(bool isSupplier, TId agentId = 0)
        : AnalysisWindow({
              .Name = "TAAnalizeAgent",
              .Caption = CaptionOf(isSupplier),
              .MinimumSize = {350, 300},
              .FirstSize = {560, 450},
              .Columns = TurnoverColumns(),
              .Load = [this] { return LoadContractorTurnover(Filter()); },
              .Sums = {{"ESum", "Suma", &TurnoverDocument::Value}},
              .View =
                  [](const TurnoverDocument& row) {
                      return EditDocument(row.StockId, row.Id, row.DocType, row.IsCorrection);
                  },
              .ViewHint = "Pokaż dokument",
              .Export = false,
              .Print = [this] { PrintContractorTurnover(Filter()); },
              .CanPrint = [this] { return EAgent->Value() != 0 && !IsPeriodWarned(EPeriod->From(), EPeriod->To()); },
          }),
          m_isSupplier(isSupplier)
    {
        AddFilter(EPeriod, EPeriod);
        AddFilter(Captioned(AgentCaption(), EAgent).Warn([this] { return EAgent->Value() == 0; }).Width(24), EAgent);
        if (agentId != 0)
            LockFilter(EAgent, agentId);
    }

    // The rows of the other mode are never left standing: a switch reloads.
    void SetSupplierMode(bool isSupplier)
    {
        if (isSupplier == m_isSupplier)
            return;
        m_isSupplier = isSupplier;
        setWindowTitle(CaptionOf(isSupplier));
        if (auto* caption = findChild<TGroupCaption*>("GAgent"))
            caption->SetCaption(AgentCaption());
        EAgent->SelectById(EAgent->Value(), true);
        ReloadLater(DefaultDelayMs);
    }

private:
    static QString CaptionOf(bool isSupplier) { return isSupplier ? "Obroty z dostawcą ..." : "Obroty z odbiorcą ..."; }
    QString AgentCaption() const { return m_isSupplier ? "&Dostawca" : "&Odbiorca"; }

    ContractorTurnoverFilter Filter() const
    {
        return {.AgentId = EAgent->Value(), .IsSupplier = m_isSupplier, .From = EPeriod->From(), .To = EPeriod->To()};
    }

    bool m_isSupplier;
    PeriodFilter* EPeriod = new PeriodFilter(FirstDayOfYear(GetSystemYear()));
    TAutoAdjust* EAgent = new TAutoAdjust("EAgent", ModeAgentLookup([this] { return m_isSupplier; }));
};

} // namespace

void ShowAnalizeAgent(bool isSupplier)
{
    if (TAAnalizeAgent* window = ShowSingle<TAAnalizeAgent>(isSupplier))
        window->SetSupplierMode(isSupplier);
}

void ExecuteAnalizeAgentFor(TId agentId, bool isSupplier)
{
    RunModal<TAAnalizeAgent>(isSupplier, agentId);
}
