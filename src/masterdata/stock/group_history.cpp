#include "masterdata/stock/group_history.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "data/admin/state.h"
#include "data/dictionaries/currencies.h"
#include "masterdata/stock/history_queries.h"
#include "masterdata/stock/item_selector.h"
#include "masterdata/stock/sum_edit.h"
#include "ui/containers.h"
#include "ui/edits/date_edit.h"
#include "ui/lists/list_view.h"
#include "ui/open_window.h"
#include "ui/standard_commands.h"

#include <array>

namespace {

// The four columns after the symbol, and the totals under them.
enum Figure { CountIn, CountOut, ValueIn, ValueOut, FigureCount };

constexpr TId DifferenceRowId = -1;

struct KindRow {
    TId Id = 0; // the document kind
    QString Symbol;
    std::array<std::optional<qint64>, FigureCount> Figures = {};
};

bool IsQuantity(int figure)
{
    return figure < ValueIn;
}

std::vector<KindRow> KindRows(const HistoryFilter& filter)
{
    std::vector<KindRow> rows;
    TMoney difference = 0;
    for (const KindTotal& total : LoadKindTotals(filter)) {
        KindRow& row = rows.emplace_back(KindRow{TId(total.DocType), DocInfoTable[total.DocType].Symbol});
        if (filter.ItemId != 0)
            row.Figures[IsReceipt(total.DocType) ? CountIn : CountOut] = total.Count;
        row.Figures[IsReceipt(total.DocType) ? ValueIn : ValueOut] = total.Value;
        difference += total.Difference;
    }
    if (difference != 0)
        rows.emplace_back(KindRow{DifferenceRowId, "ODCH"}).Figures[ValueIn] = difference;
    return rows;
}

ColumnsOf<KindRow> KindColumns()
{
    ColumnsOf<KindRow> columns{Col::Text("Rodzaj", &KindRow::Symbol)};
    for (int figure = 0; figure < FigureCount; ++figure) {
        const auto value = [figure](const KindRow& row) { return row.Figures[figure].value_or(0); };
        auto column = IsQuantity(figure) ? Col::Quantity({}, value) : Col::Price({}, value);
        columns.push_back(
            column.Width(17).OnlyIf([figure](const KindRow& row) { return row.Figures[figure].has_value(); }));
    }
    return columns;
}

class TAGroupHistory : public Window {
public:
    static constexpr TRights RequiredRights = TRight::WarehouseAnalyses;

    TAGroupHistory(TId stockId, TId itemId)
        : Window("TAGroupHistory", "Zbiorczo wg Rodzajów Dokumentów ...", {600, 400})
    {
        SetFirstSize({760, 500});
        SetLayout(Column{
            m_selector,
            Row{Captioned("Data &Od", EFrom),
                Captioned("Data &Do", ETo).Warn([this] { return ETo->Value() < EFrom->Value(); }), Stretch{}},
            Captioned("&Lista", Remember(EList)),
            Row{Stretch{}, Total(CountIn, "ECountIn"), Total(CountOut, "ECountOut"), Total(ValueIn, "EValueIn"),
                Total(ValueOut, "EValueOut")},
        });
        SetPopupMenu(EList, {AddCommand(RefreshCommand([this] { Reload(); }))});
        m_selector->Restore(*this, stockId, itemId);
        Reload();
        // A date half typed would read as none: the sums wait until it is a date or is left.
        for (Event<>* changed : {&m_selector->OnChange, &EFrom->OnChange, &ETo->OnChange})
            *changed += [this] { DatesAreWhole() ? Reload() : m_reload->Start(0); };
        FocusControl(EList);
    }

private:
    FormItem Total(Figure figure, const QString& name)
    {
        const FormItem item = Captioned(name, m_totals[figure] = NewSumEdit(name));
        m_totalCaptions[figure] = static_cast<TGroupCaption*>(item.Widget());
        return item.Visible([this, figure] { return ShowsTotal(figure); });
    }

    bool ShowsTotal(int figure) const { return !IsQuantity(figure) || m_selector->ChosenItem().Id != 0; }

    void Reload()
    {
        const Item& item = m_selector->ChosenItem();
        // An empty start must not start a sum over all years.
        const bool complete = m_selector->StockId() != 0 && EFrom->Value() != 0;
        EList->SetRows(complete ? KindRows({m_selector->StockId(), item.Id, EFrom->Value(), ETo->Value()})
                                : std::vector<KindRow>());
        if (!EList->HasFocusedRow())
            EList->FocusWhere([](const KindRow&) { return true; });

        for (int figure = 0; figure < FigureCount; ++figure) {
            const QString title = TitleInUnit(figure == CountIn || figure == ValueIn ? "Przychód" : "Rozchód",
                                              IsQuantity(figure) ? item.Unit.Code : m_currency);
            qint64 sum = 0;
            for (const KindRow& row : EList->Rows())
                sum += row.Figures[figure].value_or(0);
            EList->SetColumnTitle(figure + 1, title);
            m_totalCaptions[figure]->SetCaption(title);
            m_totals[figure]->SetValue(IsQuantity(figure) ? FormatDecimal3(sum) : FormatDecimal4(sum));
        }
    }

    const QString m_currency = GetBaseValutCodeName().value_or(CodeName()).Code;
    StockItemSelector* m_selector = new StockItemSelector({.Item = {.WithUnitOnly = false, .PicksAnyKind = true}});
    DateEdit* EFrom = new DateEdit("EFrom", {.Value = FirstDayOfYear(GetSystemYear())});
    DateEdit* ETo = new DateEdit("ETo", {.Value = LastDayOfYear(GetSystemYear())});
    ListView<KindRow>* EList = new ListView<KindRow>("EList", KindColumns(), {.SortColumn = Unsorted});
    std::array<TextEdit*, FigureCount> m_totals{};
    std::array<TGroupCaption*, FigureCount> m_totalCaptions{};
    Timer* m_reload = AddReloadTimer([this] { Reload(); });
};

} // namespace

void ExecuteGroupHistory(TId stockId, TId itemId)
{
    RunModal<TAGroupHistory>(stockId, itemId);
}

QString TitleInUnit(const QString& title, const QString& unitCode)
{
    return title + " {" + (unitCode.isEmpty() ? "Ilość" : unitCode) + '}';
}
