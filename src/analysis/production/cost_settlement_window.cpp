#include "analysis/production/cost_settlement_window.h"

#include "analysis/frame/analysis_window.h"
#include "core/dates.h"
#include "core/item_code.h"
#include "data/admin/firm_settings.h"
#include "data/admin/state.h"
#include "data/dictionaries/warehouses.h"
#include "data/production/cost_settlement_loader.h"
#include "data/production/production_orders.h"
#include "entries/analyses.h"
#include "report/print_composite.h"
#include "ui/controls.h"
#include "ui/edits/index_mask_edit.h"
#include "ui/edits/text_edit.h"
#include "ui/layout.h"
#include "ui/lists/list_view.h"
#include "ui/open_window.h"
#include "ui/progress.h"

namespace {

const std::array<QString, 5> SettlementCaptions{
    "Ilość i koszty własne sprzedaży (wg WZ)", "Ilość i koszty wytworzenia produkcji - za okres (wg PW/PP)",
    "Koszty produkcji wg wydań - dla zleceń",  "Ilość i koszty wytworzenia produkcji - dla zleceń",
    "Koszty w produktach na stanie magazynów",
};

constexpr int SalesMode = 0;
constexpr int StockMode = 4;

bool ByPeriod(int mode)
{
    return mode <= 1;
}

bool ByOrders(int mode)
{
    return mode == 2 || mode == 3;
}

const std::array<QString, CostColumns> CostTitles{"Koszt Materiałów", "Koszt Narzędzi", "Koszt Usług obcych",
                                                  "Koszt Operacji"};
const std::array<QString, CostColumns> CostBoxes{"Materialy", "Narzędzia", "Usługi obce", "Operacje"};
const std::array<QString, CostColumns> CostBoxNames{"BtnFiltrSU", "BtnFiltrNA", "BtnFiltrUO", "BtnFiltrRR"};
constexpr std::array<TStaticKey, CostColumns> CostLeftOut{
    TStaticKey::PriceWithoutMaterials, TStaticKey::PriceWithoutTools, TStaticKey::PriceWithoutServices,
    TStaticKey::PriceWithoutOperations};

// The rows in the order the window shows them, printed with all four costs whatever the window shows.
void PrintSettlement(int mode, const QString& kindText, const QString& rangeText, QString maskText,
                     const std::vector<TDataItem>& rows)
{
    using namespace Rpt;
    const bool sales = mode == SalesMode;
    Table table{CodeColumn("Indeks"),
                TextColumn("Nazwa"),
                QuantityColumn("Ilość"),
                ShortColumn("J.m."),
                PriceColumn("Materiały").BlankZero(),
                PriceColumn("Narzędzia").BlankZero(),
                PriceColumn("Usługi obce").BlankZero(),
                PriceColumn("Operacje").BlankZero(),
                PriceColumn("Koszt (suma)").BlankZero(),
                PriceColumn("Dok. magazynowe"),
                PriceColumn("Netto z faktur").If(sales)};
    table.Striped = true;
    TDataItem total;
    for (const TDataItem& row : rows) {
        table.Add({row.Code, row.Name, row.Count, row.Unit, row.Cost[0], row.Cost[1], row.Cost[2], row.Cost[3],
                   row.CostSum(), row.Value, row.InvoiceNet});
        for (int i = 0; i < CostColumns; ++i)
            total.Cost[i] += row.Cost[i];
        total.Value += row.Value;
        total.InvoiceNet += row.InvoiceNet;
    }
    // The sums show a zero as a figure, where the rows leave a zero cost empty.
    table.AddSummary({Text("Razem: ").Right().Span(4), total.Cost[0], total.Cost[1], total.Cost[2], total.Cost[3],
                      total.CostSum(), total.Value, total.InvoiceNet},
                     {.Bold = true, .BlankZero = false});
    std::vector<Field> filters{{"Rodzaj: ", kindText},
                               {"Filtr na wyrób: ", Text(maskText.replace(QChar(0x2022), ' ')).Mono()}};
    filters.push_back({ByPeriod(mode) ? "Za okres: " : ByOrders(mode) ? "Dla zleceń: " : "Magazyny: ", rangeText});
    if (!ByPeriod(mode))
        filters.push_back({"Stan na dzień: ", FormatDate(GetSystemDate())});
    Preview(TableReport(SettlementCaptions[mode], std::move(filters), std::move(table), {.Landscape = true}));
}

class TAAnalizeSplitWZ : public AnalysisWindow<TDataItem> {
public:
    static constexpr TRights RequiredRights = TRight::ProductionAnalyses;

    explicit TAAnalizeSplitWZ(int mode, TId commisionId = 0)
        : AnalysisWindow({
              .Name = "TAAnalizeSplitWZ",
              .Caption = SettlementCaptions[mode],
              .FirstSize = {1240, 560},
              .Columns = Columns(mode, [this](const TDataItem& row) { return TickedCost(row); }),
              .Load = [this] { return Shown(); },
              .Sums = Sums(mode),
              .Print = [this] { Print(); },
          }),
          m_mode(mode)
    {
        for (int i = 0; i < CostColumns; ++i) {
            m_costBoxes[i] = new TCheckBox(CostBoxNames[i], CostBoxes[i], GetStaticValue(CostLeftOut[i]) != "1");
            m_costBoxes[i]->OnChange += [this] { ReloadLater(); };
        }
        EKind->OnChange += [this] {
            if (!m_filling)
                ReloadLater();
        };
        EIndex->OnChange += [this] { ReloadLater(); };
        PBar->setVisible(false);

        if (ByPeriod(mode)) {
            // The rows of the period before are given up at once, not when the reload comes.
            EPeriod->OnChange += [this] {
                m_dirty = true;
                VList->SetRows({});
            };
            BtnStartAuto->OnChange += [this] {
                if (BtnStartAuto->Value())
                    ReloadLater(2000);
            };
            AddFilter(Row{EPeriod, BtnStartAuto, Stretch{}, PBar}, EPeriod, 2000);
        } else {
            TextEdit* chosen = ByOrders(mode) ? EComList : EStcList;
            AddHeader(Row{Captioned(ByOrders(mode) ? "Lista zleceń" : "Lista magazynów", chosen)
                              .Warn([chosen] { return chosen->Value().isEmpty(); })
                              .MinWidth(40),
                          PBar});
        }
        AddHeader(
            Row{Captioned("Filt na &rodzaj", EKind).Width(22), Captioned("Filtr &na indeksy", EIndex), Stretch{},
                Framed("Analizowane koszty", Row{m_costBoxes[0], m_costBoxes[1], m_costBoxes[2], m_costBoxes[3]})});
        FillKinds();
        // The orders are chosen from the production-order list, once that is bound.
        EComList->Button()->setEnabled(static_cast<bool>(PickCommisionIds));
        if (commisionId != 0)
            SetCommision(commisionId);
    }

private:
    // "Koszt (suma)" shows and sorts by the costs whose boxes are ticked.
    static ColumnsOf<TDataItem> Columns(int mode, std::function<TMoney(const TDataItem&)> tickedCost)
    {
        ColumnsOf<TDataItem> columns{
            Col::Code("Indeks", &TDataItem::Code),
            Col::Text("Nazwa", &TDataItem::Name),
            Col::Text("Jm", &TDataItem::Unit).Tight(),
            Col::Quantity("Ilość", &TDataItem::Count),
        };
        for (int i = 0; i < CostColumns; ++i)
            columns.push_back(Col::Price(CostTitles[i], [i](const TDataItem& row) { return row.Cost[i]; }).BlankZero());
        columns.push_back(
            Col::Price("Koszt (suma)", [tickedCost](const TDataItem& row) { return tickedCost(row); }).BlankZero());
        columns.push_back(Col::Price("Wartość dokumentów", &TDataItem::Value).BlankZero());
        if (mode == SalesMode)
            columns.push_back(Col::Price("Netto z faktur", &TDataItem::InvoiceNet).BlankZero());
        return columns;
    }

    std::vector<AnalysisSum<TDataItem>> Sums(int mode)
    {
        std::vector<AnalysisSum<TDataItem>> sums{
            {"ESumOwn", "Razem koszt", [this](const TDataItem& row) { return TickedCost(row); }},
            {"ESumDoc", "Razem wartość dok.", &TDataItem::Value}};
        if (mode == SalesMode)
            sums.push_back({"ESumInvoice", "Razem netto z faktur", &TDataItem::InvoiceNet});
        return sums;
    }

    TMoney TickedCost(const TDataItem& row) const
    {
        TMoney sum = 0;
        for (int i = 0; i < CostColumns; ++i)
            if (m_costBoxes[i]->Value())
                sum += row.Cost[i];
        return sum;
    }

    // The settlement is worked out again only when what it settles has changed; the kind, the mask and the cost
    // boxes filter what is loaded. A period changed while the automatic refresh is off leaves the list empty until
    // the box is ticked again, rather than showing the rows of the period before.
    std::vector<TDataItem> Shown()
    {
        if (m_dirty) {
            if (ByPeriod(m_mode) && !BtnStartAuto->Value())
                return {};
            m_result = Settle();
            m_dirty = false;
            FillKinds();
        }
        for (int i = 0; i < CostColumns; ++i)
            VList->ShowColumn(4 + i, m_costBoxes[i]->Value());
        const TIndexKinds kinds = m_kindSets.at(std::max(0, EKind->Value()));
        const QString mask = QString(EIndex->Value()).replace(QChar(0x2022), ' ');
        std::vector<TDataItem> rows;
        for (const TDataItem& row : m_result.Rows)
            if (row.Kind >= 0 && row.Kind < 64 && kinds.Has(static_cast<TIndexKind>(row.Kind)) &&
                MatchCodeMask(mask, row.Code))
                rows.push_back(row);
        return rows;
    }

    SettlementResult Settle()
    {
        PBar->SetValue(0);
        PBar->setVisible(true);
        const auto hide = qScopeGuard([this] { PBar->setVisible(false); });
        const SettlementProgress progress = [this](int percent) { PBar->SetValue(percent); };
        switch (m_mode) {
        case 0:
            return LoadSalesSettlement(EPeriod->From(), EPeriod->To(), progress);
        case 1:
            return LoadPeriodOutputSettlement(EPeriod->From(), EPeriod->To(), progress);
        case 2:
            return LoadOrderIssueSettlement(m_ids, progress);
        case 3:
            return LoadOrderOutputSettlement(m_ids, progress);
        default:
            return LoadStockSettlement(m_ids, progress);
        }
    }

    // "Wszystko", then each kind the settlement found.
    void FillKinds()
    {
        m_filling = true;
        EKind->clear();
        m_kindSets = {m_result.Kinds};
        EKind->addItem("Wszystko");
        for (const TIndexKind kind : m_result.Kinds) {
            if (static_cast<int>(kind) > static_cast<int>(TIndexKind::Location))
                continue;
            EKind->addItem(DefIndexTable[kind].Name);
            m_kindSets.push_back(kind);
        }
        EKind->SetValue(0);
        m_filling = false;
    }

    void Choose(bool accepted, const QString& text, const QString& hint)
    {
        if (!accepted)
            return;
        TextEdit* chosen = ByOrders(m_mode) ? EComList : EStcList;
        chosen->SetValue(text);
        chosen->setToolTip(hint);
        m_dirty = true;
        VList->SetRows({});
        ReloadLater(100);
    }

    void SetCommision(TId commisionId)
    {
        const QString number = GetCommisionNumber(commisionId);
        if (number.isEmpty())
            return;
        m_ids = {commisionId};
        EComList->Button()->setEnabled(false);
        Choose(true, number, number);
    }

    QString RangeText() const
    {
        if (ByPeriod(m_mode))
            return EPeriod->Text();
        return (ByOrders(m_mode) ? EComList : EStcList)->Value();
    }

    void Print() { PrintSettlement(m_mode, EKind->currentText(), RangeText(), EIndex->Value(), VList->SortedRows()); }

    int m_mode;
    SettlementResult m_result;
    std::vector<TIndexKinds> m_kindSets{TIndexKinds{}};
    TDatabaseIdArray m_ids;
    bool m_dirty = true;
    bool m_filling = false;
    std::array<TCheckBox*, CostColumns> m_costBoxes{};

    // Equal dates are the one day; only an end before the start is wrong.
    PeriodFilter* EPeriod =
        new PeriodFilter(FirstDayOfMonth(FirstDayOfMonth(GetSystemDate()) - 1), 0, {.Warning = PeriodWarning::Earlier});
    TCheckBox* BtnStartAuto = new TCheckBox("BtnStartAuto", "Uruchom automatyczne odświeżanie", true);
    TextEdit* EComList = new TextEdit(
        "EComList", {.ReadOnly = true, .Info = true, .Button = {.Click = [this] {
                                                         QString text, hint;
                                                         Choose(PickCommisionIds(m_ids, text, hint), text, hint);
                                                     }}});
    TextEdit* EStcList = new TextEdit(
        "EStcList", {.ReadOnly = true, .Info = true, .Button = {.Click = [this] {
                                                         QString text, hint;
                                                         Choose(PickStockIds(m_ids, text, hint), text, hint);
                                                     }}});
    TComboBox* EKind = new TComboBox("EKind");
    IndexMaskEdit* EIndex = new IndexMaskEdit("EIndex");
    TProgress* PBar = new TProgress("PBar");
};

// The warehouses that hold goods of their own, ticked in a list.
class TAStockChoice : public Window {
public:
    explicit TAStockChoice(const TDatabaseIdArray& ticked)
        : Window("TAStockChoice", " Zazancz liste magazynów ...", {550, 200})
    {
        SetLayout(Column{
            Captioned("&Magazyny", VList).Grow(),
            Buttons{BtnSel, BtnUnsel, Stretch{}, AddAcceptCommand([this] { return !VList->TickedIds().empty(); }),
                    AddCancelCommand()},
        });
        OnFirstShow += [this, ticked] {
            VList->SetRows(LoadStockLookup(TStockTypes{TStockType::SUR, TStockType::PWY, TStockType::WYG,
                                                       TStockType::HAN, TStockType::NAR, TStockType::SOC,
                                                       TStockType::BRA, TStockType::DEP, TStockType::REK}));
            VList->SetTickedIds(ticked);
            FocusControl(VList);
        };
    }

    std::vector<LookupItem> Ticked() const { return VList->TickedRows(); }

private:
    Command* BtnSel = AddCommand(
        {.Name = "BtnSel", .Caption = "Z&aznacz", .Icon = Icon::SelectAll, .Run = [this] { VList->TickAll(true); }});
    Command* BtnUnsel = AddCommand({.Name = "BtnUnsel", .Caption = "Odz&nacz", .Icon = Icon::SelectNone, .Run = [this] {
                                        VList->TickAll(false);
                                    }});
    ListView<LookupItem>* VList = Remember(new ListView<LookupItem>(
        "EStock", {Col::Code("Kod", &LookupItem::Short), Col::Text("Magazyn", &LookupItem::Long)},
        {.Ticks = TickMode::Plain, .HasTick = [](const LookupItem&) { return true; }}));
};

} // namespace

void ExecuteAnalizeSplitWZ(int mode)
{
    RunModal<TAAnalizeSplitWZ>(mode);
}

void ExecuteAnalizeSplitForCommisionFor(int mode, TId commisionId)
{
    RunModal<TAAnalizeSplitWZ>(mode, commisionId);
}

bool PickStockIds(TDatabaseIdArray& ids, QString& text, QString& hint)
{
    const auto dialog = BuildWindow<TAStockChoice>(ids);
    if (!dialog || !dialog->ShowModal())
        return false;
    const std::vector<LookupItem> ticked = dialog->Ticked();
    if (ticked.empty())
        return false;
    QStringList codes, lines;
    ids.clear();
    for (const LookupItem& stock : ticked) {
        ids.push_back(stock.Id);
        codes.push_back(stock.Short);
        lines.push_back(stock.Short + " - " + stock.Long);
    }
    text = codes.join(", ");
    hint = lines.join('\n');
    return true;
}
