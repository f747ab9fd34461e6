#include "analysis/sales/sell_tags.h"

#include "analysis/frame/analysis_window.h"
#include "analysis/sales/aggregate_key_dialog.h"
#include "analysis/sales/sell_agregate.h"
#include "analysis/sales/sell_agregate_queries.h"
#include "data/dictionaries/properties.h"
#include "ui/open_window.h"

namespace {

class TAAnalizeSellTag : public AnalysisWindow<TSellAgregateItem> {
public:
    static constexpr TRights RequiredRights = TRight::SalesAnalyses;

    TAAnalizeSellTag()
        : AnalysisWindow({
              .Name = "TAAnalizeSellTag",
              .Caption = "Struktura sprzedaży wg grup właściwości...",
              .MinimumSize = {700, 300},
              .FirstSize = {719, 500},
              .Columns = AgregateColumns(AgregateKeyText(PropertyGroupsKey, KeyKind::PropertyGroups)),
              .Load = [this] { return Load(); },
              .Sums = {{"ESumNetto", "Suma netto", &TSellAgregateItem::Netto},
                       {"ESumStock", "Suma magazynowa", &TSellAgregateItem::StockValue}},
              .Print = [this] { Print(); },
          })
    {
        AddFilter(Column{EFilter, Row{Framed("Grupowanie wg:", Row{BtnBuyer, BtnReceiver}),
                                      Captioned("&Grupa właściwości", ETag).Width(16).Warn([this] {
                                          return ETag->Value() == 0;
                                      }),
                                      Captioned("&Agregacja", EAgregate), Stretch{}, Column{Stretch{}, BtnOrder},
                                      KeyButtonMargin(27)}},
                  EFilter);
        ReloadOn(BtnReceiver, DefaultDelayMs);
        ReloadOn(ETag, DefaultDelayMs);
        ReloadOn(EAgregate, DefaultDelayMs);
        ReloadOn(BtnOrder, DefaultDelayMs);
        BtnOrder->OnChange += [this] { VList->SetColumnTitle(0, BtnOrder->Text()); };
        EAgregate->OnChange += [this] { FollowAgregateLevel(EAgregate, EFilter->EIndex); };

        // The receipts are left out of what is remembered.
        for (TCheckBox* box : {EFilter->BtnFiltrL, EFilter->BtnFiltrE, EFilter->BtnFiltrI})
            Remember(box);
        Remember(EFilter->EPeriod->EFrDate);
        Remember(EFilter->EPeriod->EToDate);
        Remember(EAgregate);
        Remember(EFilter->EIndex);
        Remember(ETag);
        Remember(EFilter->EEmployer);
        Remember(BtnOrder);
        FollowAgregateLevel(EAgregate, EFilter->EIndex);
        VList->SetColumnTitle(0, BtnOrder->Text());
    }

private:
    AgregateFilter Filter() const
    {
        return {.Sales = EFilter->Filter(),
                .Level = static_cast<AgregateLevel>(EAgregate->Value()),
                .Key = BtnOrder->Value(),
                .Kind = KeyKind::PropertyGroups,
                .PropertyGroupId = ETag->Value(),
                .ByReceiver = BtnReceiver->Value()};
    }

    std::vector<TSellAgregateItem> Load() const
    {
        const AgregateFilter filter = Filter();
        return BuildAgregateRows(LoadAgregateSums(filter), filter.Key, filter.Kind, filter.Level, EFilter->ItemMask());
    }

    void Print() const
    {
        const SalesFilter sales = EFilter->Filter();
        const TAutoAdjust* employer = EFilter->EEmployer;
        PrintAgregateRows("Struktura sprzedaży wg właściwości",
                          {{"Za okres: ", EFilter->EPeriod->Text()},
                           {"Właściwość: ", ETag->Value() != 0 ? GetTagCardCode(ETag->Value()) : QString("nie podano")},
                           {"Handlowiec: ", PartyText(employer->Value() != 0 ? employer->Item().Short : QString(),
                                                      employer->Item().Long)}},
                          sales, VList->SortedRows());
    }

    SalesFilterPanel* EFilter = new SalesFilterPanel({.Symbol = false, .ItemMask = true, .Parties = false});
    TRadioButton* BtnBuyer = new TRadioButton("BtnBuyer", "&Nabywcy", true);
    TRadioButton* BtnReceiver = new TRadioButton("BtnReceiver", " &Odbiorcy");
    TAutoAdjust* ETag = new TAutoAdjust("ETag", {.Load = [] { return LoadTagCardLookup(TTagKind::Agent, false); },
                                                 .Hint = "Pole do wprowadzenia nazwy właściwości"});
    TComboBox* EAgregate = NewAgregateLevelChoice();
    AgregateKeyButton* BtnOrder = new AgregateKeyButton(KeyKind::PropertyGroups, PropertyGroupsKey);
};

} // namespace

void ShowAnalizeSellTag()
{
    ShowSingle<TAAnalizeSellTag>();
}
