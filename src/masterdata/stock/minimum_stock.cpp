#include "masterdata/stock/minimum_stock.h"

#include "core/numbers.h"
#include "data/admin/state.h"
#include "data/items/stock_cards.h"
#include "masterdata/dictionaries/warehouse_list.h"
#include "masterdata/items/mask_dialog.h"
#include "masterdata/stock/minimum_stock_queries.h"
#include "ui/edits/number_edit.h"
#include "ui/lists/list_view.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"
#include "ui/standard_commands.h"

#include <numeric>

namespace {

using Minimum = TStockMinIndexRecord;

constexpr int CalculationDelayMs = 1000;

ColumnsOf<Minimum> MinimumColumns()
{
    return {
        Col::Code("Indeks", &Minimum::Code),
        Col::Text("Nazwa", &Minimum::Name),
        Col::Text("J.m.", &Minimum::UnitCode).Tight(),
        Col::Integer("Akt. minimum", &Minimum::MinState),
        Col::Integer("Kalkulowany", [](const Minimum& row) { return row.Calculated.value_or(-1); })
            .OnlyIf([](const Minimum& row) { return row.Calculated.has_value(); })
            .StyleBy([](const Minimum& row) {
                const bool falls = row.Calculated && *row.Calculated < row.MinState;
                return falls ? CellStyle{.Bold = true, .Color = Qt::red} : CellStyle();
            }),
    };
}

class TAMinStockRecalc : public Window {
public:
    static constexpr TRights RequiredRights = TRight::MinimumCalculation;

    TAMinStockRecalc() : Window("TAMinStockRecalc", "Ustalanie minimów magazynowych ...", {520, 340})
    {
        SetFirstSize({780, 520});
        SetLayout(Column{
            Row{Captioned("&Magazyn", EStock).Valid([this] { return EStock->Value() != 0; }), Captioned("&Dni", ECount),
                Stretch{}},
            Captioned("&Lista", Remember(VList)).Valid([this] { return IsCalculated(); }),
            Buttons{BtnAdd, BtnDelete, Stretch{}, BtnOverwrite},
        });
        SetPopupMenu(VList, {BtnAdd, BtnDelete, nullptr, BtnOverwrite});
        EStock->OnChange += [this] { VList->SetRows({}); };
        ECount->OnChange += [this] { RestartCalculation(); };
    }

private:
    bool IsCalculated() const { return !VList->IsEmpty() && VList->At(0).Calculated.has_value(); }

    void AddByMask()
    {
        const std::optional<IndexMask> mask = PickIndexMask({.StockId = EStock->Value()});
        if (!mask)
            return;
        TStockMinIndexList rows = VList->Rows();
        QSet<TId> listed;
        for (const Minimum& row : rows)
            listed.insert(row.Id);
        std::ranges::copy_if(LoadStockMinimums(EStock->Value(), mask->Mask, mask->Kinds), std::back_inserter(rows),
                             [&](const Minimum& row) { return !listed.contains(row.Id); });

        std::vector<int> added(rows.size() - listed.size());
        std::iota(added.begin(), added.end(), int(listed.size()));
        VList->SetRows(std::move(rows));
        if (!added.empty())
            RestartCalculation();
        VList->Select(added);
        FocusControl(VList);
    }

    void RemoveSelected()
    {
        const TDatabaseIdArray ids = VList->SelectedIds();
        const QSet<TId> selected(ids.begin(), ids.end());
        TStockMinIndexList rows = VList->Rows();
        std::erase_if(rows, [&](const Minimum& row) { return selected.contains(row.Id); });
        VList->SetRows(std::move(rows));
    }

    void RestartCalculation()
    {
        VList->ChangeRows([](Minimum& row) { row.Calculated.reset(); });
        m_calculation->Start(CalculationDelayMs);
    }

    void Calculate()
    {
        if (VList->IsEmpty())
            return;
        const QHash<TId, TQuantity> outflow = LoadOutflowAfter(EStock->Value(), GetSystemDate() - ECount->Value());
        VList->ChangeRows([&](Minimum& row) { row.Calculated = RoundDiv(outflow.value(row.Id), QuantityScale); });
    }

    void Overwrite()
    {
        if (!Confirm("Operacja dotyczy wszystkich indeksów z listy.\r\n\r\nKontynuować ?"))
            return;
        std::map<TId, qint64> minimums;
        for (const Minimum& row : VList->Rows())
            minimums[row.Id] = row.Calculated.value();
        if (CheckResult(SetEdgeMinState(EStock->Value(), minimums)))
            VList->ChangeRows([](Minimum& row) { row.MinState = *row.Calculated; });
    }

    TAutoAdjust* EStock = new TAutoAdjust("EStock", StockLookup(TStockTypes::Range(TStockType::SUR, TStockType::NAR)));
    TIntegerEdit* ECount = new TIntegerEdit(
        "ECount",
        {.Value = 60, .Min = 1, .Max = 999, .Hint = "Ilość dni do ustalania minimum\n1 - tylko data systemowa"});
    ListView<Minimum>* VList = new ListView<Minimum>("VList", MinimumColumns(), {.MultiSelect = true});
    Timer* m_calculation = AddTimer([this] { Calculate(); });
    Command* BtnAdd = AddCommand(AddRecordCommand([this] { return EStock->Value() != 0; }, [this] { AddByMask(); },
                                                  "Dodaj indeksy wg szablonu"));
    Command* BtnDelete = AddCommand({.Name = "BtnDelete",
                                     .Caption = "Usuń",
                                     .Key = Qt::Key_Delete,
                                     .Icon = Icon::Delete,
                                     .Hint = "Usuń zaznaczone",
                                     .Scope = VList,
                                     .Enabled = [this] { return VList->selectionModel()->hasSelection(); },
                                     .Run = [this] { RemoveSelected(); }});
    Command* BtnOverwrite = AddCommand({.Name = "BtnOverwrite",
                                        .Caption = "Przypisz",
                                        .Key = Qt::Key_F7,
                                        .Icon = Icon::Save,
                                        .Hint = "Zmiana aktualnego minimum na kalkulowany",
                                        .Enabled = [this] { return IsCalculated(); },
                                        .Run = [this] { Overwrite(); }});
};

} // namespace

void ShowMinStockRecalc()
{
    ShowSingle<TAMinStockRecalc>();
}
