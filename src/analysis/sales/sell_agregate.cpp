#include "analysis/sales/sell_agregate.h"

#include "analysis/frame/analysis_window.h"
#include "analysis/sales/aggregate_key_dialog.h"
#include "analysis/sales/sell_agregate_queries.h"
#include "report/print_composite.h"
#include "ui/open_window.h"

namespace {

const QString Title = "Przekrojowa struktura sprzedaży";

TMoney Margin(const TSellAgregateItem& row)
{
    return row.Netto - row.StockValue;
}

class TAAnalizeSellAgregate : public AnalysisWindow<TSellAgregateItem> {
public:
    static constexpr TRights RequiredRights = TRight::SalesAnalyses;

    explicit TAAnalizeSellAgregate(TId buyerId = 0)
        : AnalysisWindow({
              .Name = "TAAnalizeSellAgregate",
              .Caption = Title + " ...",
              .MinimumSize = {650, 300},
              .FirstSize = {719, 500},
              .Columns = AgregateColumns(AgregateKeyText(CrossSectionKey, KeyKind::CrossSection)),
              .Load = [this] { return Load(); },
              .Sums = {{"ESumNetto", "Suma netto", &TSellAgregateItem::Netto},
                       {"ESumStock", "Suma magazynowa", &TSellAgregateItem::StockValue}},
              .Print =
                  [this] {
                      PrintAgregateRows(Title, EFilter->PrintedFilters(), EFilter->Filter(), VList->SortedRows());
                  },
          })
    {
        AddFilter(Column{EFilter, Row{Captioned("&Agregacja", EAgregate), Stretch{}, Column{Stretch{}, BtnOrder},
                                      KeyButtonMargin(34)}},
                  EFilter);
        ReloadOn(EAgregate, DefaultDelayMs);
        ReloadOn(BtnOrder, DefaultDelayMs);
        BtnOrder->OnChange += [this] { VList->SetColumnTitle(0, BtnOrder->Text()); };
        EAgregate->OnChange += [this] { FollowAgregateLevel(EAgregate, EFilter->EIndex); };

        for (TCheckBox* box : {EFilter->BtnFiltrL, EFilter->BtnFiltrE, EFilter->BtnFiltrI, EFilter->BtnFiltrP})
            Remember(box);
        Remember(EFilter->EPeriod->EFrDate);
        Remember(EFilter->EPeriod->EToDate);
        Remember(EAgregate);
        Remember(EFilter->EIndex);
        Remember(EFilter->EBayer);
        Remember(EFilter->EReceiver);
        Remember(EFilter->EEmployer);
        Remember(BtnOrder);
        if (buyerId != 0)
            EFilter->LockBuyer(buyerId);
        FollowAgregateLevel(EAgregate, EFilter->EIndex);
        VList->SetColumnTitle(0, BtnOrder->Text());
    }

private:
    AgregateLevel Level() const { return static_cast<AgregateLevel>(EAgregate->Value()); }

    std::vector<TSellAgregateItem> Load() const
    {
        const AgregateFilter filter{.Sales = EFilter->Filter(), .Level = Level(), .Key = BtnOrder->Value()};
        return BuildAgregateRows(LoadAgregateSums(filter), filter.Key, KeyKind::CrossSection, filter.Level,
                                 EFilter->ItemMask());
    }

    SalesFilterPanel* EFilter = new SalesFilterPanel({.Symbol = false, .ItemMask = true});
    TComboBox* EAgregate = NewAgregateLevelChoice();
    AgregateKeyButton* BtnOrder = new AgregateKeyButton(KeyKind::CrossSection, CrossSectionKey);
};

} // namespace

ColumnsOf<TSellAgregateItem> AgregateColumns(const QString& keyTitle)
{
    return {
        Col::Code(keyTitle, &TSellAgregateItem::KeyText).Width(28),
        Col::Text("Nazwa", &TSellAgregateItem::Name),
        Col::Price("Netto", &TSellAgregateItem::Netto),
        Col::Price("Magazynowa", &TSellAgregateItem::StockValue),
        Col::Price("Różnica", &Margin),
    };
}

QWidget* KeyButtonMargin(int width)
{
    auto* margin = new QWidget;
    margin->setFixedWidth(width);
    return margin;
}

TComboBox* NewAgregateLevelChoice()
{
    auto* choice = new TComboBox("EAgregate", AgregateLevelNames());
    choice->setToolTip("Wybór poziomu agregacji indeksu");
    return choice;
}

void FollowAgregateLevel(const TComboBox* level, IndexMaskEdit* mask)
{
    const bool byKinds = level->Value() == int(AgregateLevel::Types);
    if (byKinds)
        mask->SetValue({});
    else
        mask->SetLevels(level->Value());
    mask->SetReadOnly(byKinds);
}

void PrintAgregateRows(const QString& title, std::vector<Rpt::Field> filters, const SalesFilter& sales,
                       const std::vector<TSellAgregateItem>& rows)
{
    using namespace Rpt;
    Table table{CodeColumn("klucz / nazwa"), PriceColumn("Netto").Sum(), PriceColumn("Magazynowa").Sum(),
                PriceColumn("Różnica").Sum()};
    for (const TSellAgregateItem& row : rows) {
        // An empty key keeps its line, so that the name stays under it.
        const QString key = row.KeyText.isEmpty() ? QString(QChar::Nbsp) : row.KeyText;
        table.Add({Stack{Text(key).Mono(), Text(row.Name).Serif().Size(7)}, row.Netto, row.StockValue, Margin(row)});
    }
    table.AddTotal("Razem: ");
    Preview(SalesReport(title, std::move(filters), sales, std::move(table)));
}

void ShowAnalizeSellAgregate()
{
    ShowSingle<TAAnalizeSellAgregate>();
}

void ExecuteAnalizeSellAgregateFor(TId agentId)
{
    RunModal<TAAnalizeSellAgregate>(agentId);
}
