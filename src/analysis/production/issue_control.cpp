#include "analysis/production/issue_control.h"

#include "analysis/frame/analysis_filters.h"
#include "analysis/frame/analysis_window.h"
#include "analysis/production/product_list_window.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "report/print_composite.h"
#include "ui/controls.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"
#include "warehouse/frame/order_field.h"

namespace {

using Row = TIssueControlRow;

// Semi-products and products navy and bold, tools green, external services fuchsia, operations purple.
CellStyle KindStyle(const Row& row)
{
    switch (row.Item.Kind) {
    case TIndexKind::SemiProduct:
    case TIndexKind::Product:
        return {.Bold = true, .Color = QColor(0, 0, 128)};
    case TIndexKind::Tool:
        return {.Color = QColor(0, 128, 0)};
    case TIndexKind::ExternalService:
        return {.Color = QColor(255, 0, 255)};
    case TIndexKind::Operation:
        return {.Color = QColor(128, 0, 128)};
    default:
        return {};
    }
}

const QStringList KindTitles{"Wstępny koszt zlecenia", "Nie wydano na zlecenie", "Rzeczywiste wydania na zlecenie",
                             "Wydania ponad normę na zlecenie"};

class TAAnalizeCommision : public AnalysisWindow<Row> {
public:
    static constexpr TRights RequiredRights = TRight::ProductionAnalyses;

    explicit TAAnalizeCommision(TId commisionId = 0)
        : AnalysisWindow({
              .Name = "TAAnalizeCommision",
              .Caption = "Analiza zlecenia - kontrola wydań ...",
              .MinimumSize = {533, 228},
              .FirstSize = {860, 500},
              .StaleColor = QColor(0xFF, 0x00, 0x00),
              .Columns =
                  {
                      Col::Code("Indeks", [](const Row& row) { return row.Item.Code; }).Pixels(166).StyleBy(KindStyle),
                      Col::Text("Nazwa", [](const Row& row) { return row.Item.Name; }).StyleBy(KindStyle),
                      Col::Text("J.m.", [](const Row& row) { return row.Item.UnitCode; }),
                      Col::Quantity("Ilość", &Row::Count),
                      Col::Price("Cena", &Row::Price).StyleBy([](const Row& row) {
                          return row.Price > 0 ? CellStyle{} : CellStyle{.Color = Qt::red};
                      }),
                      Col::Price("Wartość", &Row::Value),
                  },
              .List = {.ByIndex = true, .Sortable = false},
              .Load = [this] { return Load(); },
              .Sums = {{"ESum", "Suma", &Row::Value}},
              // Empty until a reload finds rows.
              .SumsShown = [this] { return !IsStale() && !VList->IsEmpty(); },
              .Export = false,
              .Print = [this] { PrintIssueControl(Filter()); },
          })
    {
        SetListCaption("&Składniki");
        EKind->setToolTip("Rodzaj analizy");
        EPrice->setToolTip("Według cen");
        BtnExpand->setToolTip("wyroby/półwyroby (tylko brakujące)\nrozwijane do surowców wg. kart technologicznych");
        Remember(EKind);
        Remember(EPrice);
        if (EKind->Value() < 0)
            EKind->SetValue(0);
        if (EPrice->Value() < 0)
            EPrice->SetValue(0);
        if (commisionId > 0)
            LockFilter(ECommision, commisionId);
        AddFilter(Captioned("&Zlecenie", ECommision).Warn([this] { return ECommision->Value() <= 0; }).Width(24),
                  ECommision, 500);
        AddFilter(Captioned("&Analizuj", EKind).Width(22), EKind, 500);
        AddFilter(Captioned("Wg. &Ceny", EPrice).Width(12), EPrice, 500);
        AddFilter(BtnExpand, BtnExpand, 500);
        AddFilter(BtnFilterNA, BtnFilterNA, 500);
        AddFilter(BtnFilterUO, BtnFilterUO, 500);
        AddFilter(BtnFilterRR, BtnFilterRR, 500);
        EKind->OnChange += [this] { ApplyKind(); };
        ApplyKind();
    }

private:
    TIssueControl Kind() const { return static_cast<TIssueControl>(std::max(EKind->Value(), 0)); }

    // Only the preliminary cost expands, and the issues have prices of their own and no operations.
    void ApplyKind()
    {
        const bool cost = Kind() == TIssueControl::Cost;
        if (cost != BtnExpand->isEnabled()) {
            if (!cost)
                m_expanded = BtnExpand->Value();
            BtnExpand->SetValue(cost && m_expanded);
            BtnExpand->setEnabled(cost);
        }
        const bool priced = cost || Kind() == TIssueControl::NotIssued;
        if (priced != EPrice->isEnabled()) {
            if (!priced)
                m_price = EPrice->Value();
            EPrice->SetValue(priced ? std::max(m_price, 0) : -1);
            EPrice->setEnabled(priced);
        }
        if (!priced)
            BtnFilterRR->SetValue(false);
        BtnFilterRR->setEnabled(priced);
    }

    IssueControlRequestFilter Filter() const
    {
        return {.CommisionId = ECommision->Value(),
                .Kind = Kind(),
                .Average = EPrice->Value() != 1,
                .Tools = BtnFilterNA->Value(),
                .Services = BtnFilterUO->Value(),
                .Operations = BtnFilterRR->Value(),
                .Expanded = BtnExpand->Value()};
    }

    std::vector<Row> Load() const
    {
        Result<std::vector<Row>> rows = LoadIssueControl(Filter());
        if (!rows) {
            ShowMsgDialog(rows.error(), MsgKind::Error);
            return {};
        }
        return std::move(*rows);
    }

    TAutoAdjust* ECommision = OpenOrClosedOrderEdit({.Open = true, .Closed = true}, true);
    TComboBox* EKind =
        new TComboBox("EKind", {"Wstępny koszt", "Nie rozchodowano", "Rzeczywiste rozchody", "Rozchody ponad normę"});
    TComboBox* EPrice = new TComboBox("EPrice", {"Średniej", "Ostatniej"});
    TCheckBox* BtnExpand = new TCheckBox("BtnExpand", "(poł) &Wyroby rozwiń");
    TCheckBox* BtnFilterNA = new TCheckBox("BtnFilterNA", "Z narzędziami");
    TCheckBox* BtnFilterUO = new TCheckBox("BtnFilterUO", "Z usługami");
    TCheckBox* BtnFilterRR = new TCheckBox("BtnFilterRR", "Z operacjami");
    bool m_expanded = false;
    int m_price = 0;
};

} // namespace

void ShowAnalizeCommision()
{
    ShowSingle<TAAnalizeCommision>();
}

void ExecuteAnalizeCommisionFor(TId commisionId)
{
    RunModal<TAAnalizeCommision>(commisionId);
}

void PrintIssueControl(const IssueControlRequestFilter& filter)
{
    using namespace Rpt;
    const Result<std::vector<TIssueControlRow>> rows = LoadIssueControl(filter);
    if (!rows) {
        ShowMsgDialog(rows.error(), MsgKind::Error);
        return;
    }
    Table table{CodeColumn("Indeks"),    TextColumn("Nazwa"), ShortColumn("J.m."),
                QuantityColumn("Ilość"), PriceColumn("Cena"), PriceColumn("Wartość").Sum()};
    for (const TIssueControlRow& row : *rows)
        table.Add({row.Item.Code, row.Item.Name, row.Item.UnitCode, row.Count, row.Price, row.Value});
    table.AddTotal("Razem: ");

    std::vector<Field> fields;
    if (const std::optional<IssueControlHeader> header = LoadIssueControlHeader(filter.CommisionId)) {
        const bool priced = filter.Kind == TIssueControl::Cost || filter.Kind == TIssueControl::NotIssued;
        fields = {{"Zlecenie: ", header->Number},
                  {"Na: ", header->ProductCode + " (" + FormatDecimal3(header->Count) + " " + header->UnitCode + ")"},
                  {"Otwarto: ", FormatDate(header->RegDate)},
                  {"Wg ceny: ", Block(filter.Average ? "Średniej" : "Ostatniej").If(priced)}};
    }
    const bool expanded = filter.Expanded && filter.Kind == TIssueControl::Cost;
    const CostingChoice kinds{
        .Tools = filter.Tools, .Services = filter.Services, .Operations = filter.Operations, .Expanded = expanded};
    const QString title = KindTitles[static_cast<int>(filter.Kind)];
    Report report(title, {.SkipEmpty = true, .Continuation = "Kontynuacja ..."});
    report.Add(Title(title)).Add(Filters(std::move(fields))).Add(CostKindsHeading(kinds)).Add(std::move(table));
    Preview(std::move(report));
}
