#include "analysis/production/order_list.h"

#include "analysis/frame/analysis_filters.h"
#include "analysis/frame/parameter_dialog.h"
#include "analysis/production/order_list_queries.h"
#include "core/dates.h"
#include "core/sql/one_moment.h"
#include "data/admin/state.h"
#include "production/orders/key_list.h"
#include "report/print_composite.h"
#include "ui/controls.h"
#include "ui/layout.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"

namespace {

// The look-up offers the keys of orders for products, other products and non-production; the picker every key.
LookupOptions ListedKeys()
{
    LookupOptions options = CommCodeLookup({TCommType::Product, TCommType::NonProduct, TCommType::NonProduction});
    options.Pick = [](TId id) { return PickedId(PickCommCode(id)); };
    return options;
}

class TAAnalizeCommisionList : public ParameterDialog {
public:
    static constexpr TRights RequiredRights = TRight::ProductionReports;

    TAAnalizeCommisionList()
        : ParameterDialog({.Name = "TAAnalizeCommisionList",
                           .Caption = "Zestawienie zleceń ...",
                           .NeedsStock = false,
                           .Run = [this] { Print(); }})
    {
        EPeriod->EFrDate->setToolTip("Zlecenia otwarte od dnia");
        EPeriod->EToDate->setToolTip("Zlecenia otwarte do dnia");
        EKey->setToolTip("Opcjonalny filtr zleceń wg wskazanego symbolu.\n(puste pole - wszystkie zlecenia)");
        KeepOneChecked(BtnFilterA, BtnFilterC);
        SetForm(Column{EPeriod, Captioned("&Klucz", EKey).Width(24), Row{BtnFilterA, BtnFilterC, Stretch{}}});
    }

private:
    void Print()
    {
        const QString openClose = BtnFilterA->Value() && BtnFilterC->Value() ? "aktywne oraz zamknięte"
                                  : BtnFilterA->Value()                      ? "tylko aktywne"
                                                                             : "tylko zamknięte";
        PrintCommisionList({.From = EPeriod->From(),
                            .To = EPeriod->To(),
                            .Open = BtnFilterA->Value(),
                            .Closed = BtnFilterC->Value(),
                            .CommCodeId = EKey->Value()},
                           {.Range = EPeriod->Text(),
                            .OpenClose = openClose,
                            .Key = EKey->Value() != 0 ? EKey->Item().Short : QString("wszystkie")});
    }

    PeriodFilter* EPeriod = new PeriodFilter(FirstDayOfMonth(GetSystemDate()), LastDayOfMonth(GetSystemDate()),
                                             {.From = "&Od daty", .To = "&Do daty"});
    TAutoAdjust* EKey = new TAutoAdjust("EKey", ListedKeys());
    TCheckBox* BtnFilterA = new TCheckBox("BtnFilterA", "Aktywne", true);
    TCheckBox* BtnFilterC = new TCheckBox("BtnFilterC", "Zamknięte", true);
};

} // namespace

void ExecuteAnalizeCommisionList()
{
    RunModal<TAAnalizeCommisionList>();
}

Rpt::Report CommisionListReport(const TDatabaseIdArray& ids, const std::optional<CommisionListTexts>& texts)
{
    using namespace Rpt;
    Table table{TextColumn("Indeks / nazwa"), ShortColumn("j.m."),  QuantityColumn("Ilość"), TextColumn("Zlecenie"),
                QuantityColumn("Wykon."),     DateColumn("Zamkn."), DateColumn("Otwarto")};
    for (const TCommisionListRow& row : LoadCommisionListRows(ids)) {
        const bool product = row.Item.Id != 0;
        table.Add({product ? row.Item.Code + " " + row.Item.Name : QString(), row.Item.UnitCode,
                   product ? Block(row.Count) : Block(), row.Number, product ? Block(row.Done) : Block(),
                   std::max<TDay>(row.CloseDate, 0), row.RegDate});
    }
    std::vector<Field> filters;
    if (texts)
        filters = {{"W okresie: ", texts->Range + " " + texts->OpenClose}, {"Klucz: ", texts->Key}};
    return TableReport("Lista wybranych zleceń", std::move(filters), std::move(table),
                       {.Continuation = "Kontynuacja \"Listy wybranych zleceń\" ..."});
}

void PrintCommisionList(const OrderSelection& selection, const CommisionListTexts& texts)
{
    std::optional<Rpt::Report> report = ReadAtOneMoment([&]() -> std::optional<Rpt::Report> {
        const TDatabaseIdArray ids = LoadCommisionListIds(selection);
        if (ids.empty())
            return std::nullopt;
        return CommisionListReport(ids, texts);
    });
    if (!report) {
        ShowMsgDialog("Wydruk pusty", MsgKind::Information);
        return;
    }
    Rpt::Preview(std::move(*report));
}
