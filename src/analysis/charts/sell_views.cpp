#include "analysis/charts/sell_views.h"

#include "analysis/charts/month_chart.h"
#include "analysis/charts/sell_view_queries.h"
#include "analysis/frame/analysis_filters.h"
#include "analysis/sales/sales_filter.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "data/admin/state.h"
#include "data/dictionaries/currencies.h"
#include "masterdata/stock/item_selector.h"
#include "report/print_composite.h"
#include "ui/controls.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

constexpr int ReloadDelayMs = 1000;
constexpr int ExportNoticeMs = 3000;

enum class ChartOf { Item, Agent };

QString CodeOf(const TAutoAdjust* edit)
{
    return edit->Value() != 0 ? edit->Item().Short : QString("wszyscy");
}

// Both charts are one window: of an item's quantity, with "&Indeks", or of a contractor's net sales, with
// "&Wykres dla:". Neither asks for a right.
class TASellView : public Window {
public:
    TASellView(ChartOf kind, const SellViewRequest& request)
        : Window(kind == ChartOf::Item ? "TASellIndexView" : "TASellAgentView",
                 kind == ChartOf::Item ? "Analiza sprzedaży dla indeksu ..." : "Analiza sprzedaży dla kontrahenta ...",
                 {519, 400}),
          m_kind(kind)
    {
        SetFirstSize({780, 540});
        SetKeyCaptionColor(AnalysisKeyColor);
        EFilter = new SalesFilterPanel({.Symbol = false,
                                        .ReceiverCaption = "&Odbiorca",
                                        .ReceiverHint = "Pole do wprowadzenia symbolu płatnika",
                                        .BuyerWarned = [this] { return IsChartedMissing(EFilter->EBayer); },
                                        .ReceiverWarned = [this] { return IsChartedMissing(EFilter->EReceiver); }});
        const FormItem choice =
            IsAgentChart() ? FormItem(Row{Framed("&Wykres dla:", Row{BtnBuyer, BtnReceiver}), Stretch{}})
                           : FormItem(Row{Captioned("&Indeks", EItem).Warn([this] { return EItem->Value() == 0; }),
                                          Captioned(" ", ItemName()).Grow()});
        SetLayout(Column{
            EFilter,
            choice,
            FormItem(Chart).Grow(),
            Buttons{BtnExport, BtnPrint, Stretch{}},
        });
        if (EItem)
            EItem->RememberSource(*this);
        SetFilters(request);

        EFilter->OnChange += [this] { Changed(); };
        if (EItem)
            EItem->OnChange += [this] { Changed(); };
        else
            BtnReceiver->OnChange += [this] { Changed(); };
        // The period always stands on whole months.
        DateEdit* from = EFilter->EPeriod->EFrDate;
        DateEdit* to = EFilter->EPeriod->EToDate;
        for (Event<>* moved : {&from->OnAcceptDate, &from->OnExit})
            *moved += [from] { from->SetValue(StartOfMonth(from->Value())); };
        for (Event<>* moved : {&to->OnAcceptDate, &to->OnExit})
            *moved += [to] { to->SetValue(EndOfMonth(to->Value())); };
        Changed();
    }

private:
    TLabel* ItemName()
    {
        TLabel* name = EItem->NewNameLabel();
        name->setMinimumHeight(EItem->sizeHint().height());
        return name;
    }

    bool IsAgentChart() const { return m_kind == ChartOf::Agent; }
    TAutoAdjust* Charted() const { return BtnReceiver->Value() ? EFilter->EReceiver : EFilter->EBayer; }
    // The caption of the contractor charted is dark red while none is chosen.
    bool IsChartedMissing(const TAutoAdjust* edit) const
    {
        return IsAgentChart() && Charted() == edit && edit->Value() == 0;
    }

    void SetFilters(const SellViewRequest& request)
    {
        using enum TInvoiceType;
        const TInvoiceTypes kinds = request.Kinds == TInvoiceTypes{} ? TInvoiceTypes{FV} : request.Kinds;
        EFilter->BtnFiltrL->SetValue(kinds.Has(FV));
        EFilter->BtnFiltrE->SetValue(kinds.Has(FE));
        EFilter->BtnFiltrI->SetValue(kinds.Has(FW));
        EFilter->BtnFiltrP->SetValue(kinds.Has(PA));
        EFilter->EPeriod->EFrDate->SetValue(StartOfMonth(request.From));
        EFilter->EPeriod->EToDate->SetValue(EndOfMonth(request.To > 0 ? request.To : GetSystemDate()));
        EFilter->EBayer->SetValue(request.BuyerId);
        EFilter->EReceiver->SetValue(request.ReceiverId);
        EFilter->EEmployer->SetValue(request.EmployerId);
        if (IsAgentChart())
            BtnReceiver->SetValue(!request.ByBuyer);
        else
            EItem->SetValue(request.ItemId);
    }

    SellViewRequest Request() const
    {
        const SalesFilter sales = EFilter->Filter();
        return {.ItemId = EItem ? EItem->Value() : 0,
                .From = StartOfMonth(sales.From),
                .To = EndOfMonth(sales.To),
                .ReceiverId = sales.ReceiverId,
                .BuyerId = sales.BuyerId,
                .EmployerId = sales.EmployerId,
                .Kinds = SoldKindSet(sales),
                .ByBuyer = !BtnReceiver || !BtnReceiver->Value()};
    }

    // The chart goes until the filters have rested for a second.
    void Changed()
    {
        m_hasData = false;
        Chart->Clear();
        m_reload->Start(ReloadDelayMs);
    }

    void Load()
    {
        m_hasData = false;
        Chart->Clear();
        const SellViewRequest request = Request();
        MonthChartContent content;
        const QString kinds = "Dla faktur: " + SoldKindsText(EFilter->Filter());
        const QString employer = "Handlowiec: " + CodeOf(EFilter->EEmployer);
        std::vector<MonthTotal> months;
        if (IsAgentChart()) {
            const TAutoAdjust* charted = Charted();
            if (charted->Value() == 0)
                return;
            content.Title = QString("Sprzedaż dla ") + (request.ByBuyer ? "nabywcy " : "odbiorcy ") +
                            charted->Item().Short + " (" + charted->Item().Long + ")";
            content.AxisTitle = "Wartość (" + GetBaseValutCodeName().value_or(CodeName{}).Code + ")";
            content.Foot = ChartFootText(
                {request.ByBuyer ? "Odbiorca: " + CodeOf(EFilter->EReceiver) : "Nabywca: " + CodeOf(EFilter->EBayer),
                 employer, kinds});
            months = LoadAgentMonths(request);
        } else {
            const Item& item = EItem->Chosen();
            if (item.Id == 0)
                return;
            content.Title = "Sprzedaż " + item.Code + " (" + item.Name + ")";
            content.AxisTitle = "Ilość (" + item.Unit.Code + ")";
            content.Foot = ChartFootText(
                {"Nabywca: " + CodeOf(EFilter->EBayer), "Odbiorca: " + CodeOf(EFilter->EReceiver), employer, kinds});
            months = LoadItemMonths(request);
        }
        content.Series = BuildMonthSeries(request.From, request.To, std::move(months));
        const QString period = ChartPeriodText(request.From, request.To);
        content.Legend = content.Series.Average
                             ? FormatDecimal3(*content.Series.Average) + "    (średnia za okres " + period + ")"
                             : QString("brak danych");
        m_hasData = content.Series.Average.has_value();
        Chart->Show(std::move(content));
    }

    void Export()
    {
        QGuiApplication::clipboard()->setImage(Chart->Picture(Chart->size()));
        ShowInfo("Dane zostały wyeksportowane do schowka", ExportNoticeMs);
    }

    // One landscape page, the chart filling it.
    void Print() const
    {
        using namespace Rpt;
        constexpr QSize Page(2770, 1780);
        Report report(Chart->Content().Title, {.Landscape = true, .More = false});
        report.Add(Picture(Chart->Picture(Page, 2.2), 178));
        Preview(std::move(report));
    }

    ChartOf m_kind;
    bool m_hasData = false;
    SalesFilterPanel* EFilter = nullptr;
    // The item of the item's chart; the choice of the contractor's.
    ItemEdit* EItem = IsAgentChart() ? nullptr : new ItemEdit("EItem", {.WithUnitOnly = true});
    TRadioButton* BtnBuyer = IsAgentChart() ? new TRadioButton("BtnBuyer", "Nabywcy", true) : nullptr;
    TRadioButton* BtnReceiver = IsAgentChart() ? new TRadioButton("BtnReceiver", "Odbiorcy") : nullptr;
    MonthChart* Chart = new MonthChart();
    Timer* m_reload = AddReloadTimer([this] { Load(); });
    Command* BtnExport = AddCommand({.Name = "BtnExport",
                                     .Caption = "Eksportuj",
                                     .Key = Qt::Key_F8,
                                     .Icon = Icon::Export,
                                     .Hint = "Kopiuj do schowka",
                                     .Enabled = [this] { return m_hasData; },
                                     .Run = [this] { Export(); }});
    Command* BtnPrint = AddCommand({.Name = "BtnPrint",
                                    .Caption = "Drukuj",
                                    .Key = Qt::Key_F9,
                                    .Icon = Icon::Print,
                                    .Enabled = [this] { return m_hasData; },
                                    .Run = [this] { Print(); }});
};

} // namespace

void ExecuteSellIndexViewFor(const SellViewRequest& request)
{
    RunModal<TASellView>(ChartOf::Item, request);
}

void ExecuteSellAgentViewFor(const SellViewRequest& request)
{
    RunModal<TASellView>(ChartOf::Agent, request);
}
