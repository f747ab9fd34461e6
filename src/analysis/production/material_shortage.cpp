#include "analysis/production/material_shortage.h"

#include "analysis/frame/ticked_orders_window.h"
#include "analysis/production/material_shortage_queries.h"
#include "analysis/production/order_list.h"
#include "core/item_code.h"
#include "core/texts.h"
#include "data/admin/messages.h"
#include "report/print_composite.h"
#include "ui/controls.h"
#include "ui/edits/index_mask_edit.h"
#include "ui/open_window.h"
#include "ui/standard_commands.h"

#include <QApplication>

namespace {

const QColor NavyText(0x00, 0x00, 0x80);

// Semi-finished and finished products stand out: what is missing of them can be made.
CellStyle MadeItemStyle(const ShortageRow& row)
{
    const bool made = row.Item.Kind == TIndexKind::SemiProduct || row.Item.Kind == TIndexKind::Product;
    return made ? CellStyle{.Bold = true, .Color = NavyText} : CellStyle{};
}

ColumnsOf<ShortageOrder> OrderColumns()
{
    using O = ShortageOrder;
    // The ordered quantity stands in the list's own font, what is done in the fixed pitch.
    ColumnOf<O> count = Col::Quantity("Ilość", &O::Count);
    count.Look.FixedPitch = false;
    return {
        Col::Code("Zlecenie", &O::Number),
        Col::Code("Indeks wyrobu", [](const O& order) { return order.Product.Code; }),
        Col::Text("Nazwa wyrobu", [](const O& order) { return order.Product.Name; }).Style({.FixedPitch = true}),
        Col::Text("J.m.", [](const O& order) { return order.Product.UnitCode; }).Tight(),
        count,
        Col::Quantity("Wykon.", &O::Done).Style({.FixedPitch = true}),
    };
}

ColumnsOf<ShortageRow> ShortageColumns()
{
    using R = ShortageRow;
    return {
        Col::Code("Indeks", [](const R& row) { return row.Item.Code; }).StyleBy(MadeItemStyle),
        Col::Text("Nazwa", [](const R& row) { return row.Item.Name; }).StyleBy(MadeItemStyle),
        Col::Text("J.m.", [](const R& row) { return row.Item.UnitCode; }).Tight(),
        Col::Quantity("Brak.Ilość", &R::Missing).Style({.FixedPitch = true}),
        Col::Price("Cena", &R::Price).Style({.FixedPitch = true}).StyleBy([](const R& row) {
            return row.Price > 0 ? CellStyle{} : CellStyle{.Color = Qt::red};
        }),
        Col::Price("Wartość", &R::Value).Style({.FixedPitch = true}).OnlyIf([](const R& row) { return row.Price > 0; }),
        Col::Quantity("Na produkcji", &R::InProduction).Style({.FixedPitch = true}).OnlyIf([](const R& row) {
            return row.InProduction > 0;
        }),
    };
}

Rpt::Report MaterialShortageReport(const std::vector<ShortageRow>& rows, const QString& sumText)
{
    using namespace Rpt;
    Table table{CodeColumn("Indeks"),         TextColumn("Nazwa"),    ShortColumn("j.m."),
                QuantityColumn("Brak.Ilość"), PriceColumn("Wartość"), QuantityColumn("Na produkcji")};
    for (const ShortageRow& row : rows)
        table.Add({row.Item.Code, row.Item.Name, row.Item.UnitCode, row.Missing,
                   row.Price > 0 ? Block(row.Value) : Block(QString()),
                   row.InProduction > 0 ? Block(row.InProduction) : Block(QString())});
    table.AddSummary({Text("Razem: ").Right().Span(4), Text(sumText).Bold()});
    return TableReport("Analiza braku materiałów w magazynach", {}, std::move(table), {.SkipEmpty = true});
}

// The rows as the list shows them, and the sum as its footer does.
void PrintMaterialShortage(const std::vector<ShortageRow>& rows, const QString& sumText)
{
    TAPrintComposite().AddReport(MaterialShortageReport(rows, sumText)).Preview();
}

// The list of the orders first, without its filter lines.
void PrintMaterialShortageWithOrders(const TDatabaseIdArray& ids, const std::vector<ShortageRow>& rows,
                                     const QString& sumText)
{
    TAPrintComposite()
        .AddReport(CommisionListReport(ids, std::nullopt))
        .AddReport(MaterialShortageReport(rows, sumText))
        .Preview();
}

class TAAnalizeStockMin : public TickedOrdersWindow<ShortageOrder, ShortageRow> {
public:
    static constexpr TRights RequiredRights = TRight::ProductionAnalyses;

    explicit TAAnalizeStockMin(const std::optional<TDatabaseIdArray>& ticked = {})
        : TickedOrdersWindow(
              {
                  .Caption = "&Zlecenia",
                  .Columns = OrderColumns(),
                  .Load = LoadShortageOrders,
                  .Commands = OrderTickCommands::None,
              },
              {
                  .Name = "TAAnalizeStockMin",
                  .Caption = "Analiza braku materiałów w magazynach ...",
                  .MinimumSize = {533, 400},
                  .FirstSize = {860, 600},
                  .ListCaption = "&Brakujące składniki",
                  .Columns = ShortageColumns(),
                  .List = {.Id = [](const ShortageRow& row) { return row.Item.Id; }},
                  .Sums = {{"ESum", "Wartość razem", &ShortageRow::Value}},
                  .SumsShown = [this] { return FoundNeeds() && !IsStale(); },
                  .ExportText = [this] { return ExportText(); },
                  .Print = [this] { Print(); },
                  .EmptyCounts = [this] { return FoundNeeds(); },
              },
              [this](const TDatabaseIdArray& orderIds) {
                  m_shortage = LoadMaterialShortage(orderIds);
                  return m_shortage.Rows;
              })
    {
        if (ticked)
            TickAtFirst(*ticked);
        AddHeader(Row{Captioned("&Szablon indeksu wyrobu", EIndex), Column{Stretch{}, Row{BtnTick, BtnUntick}},
                      Column{Stretch{}, EWithOrders}, Stretch{}});
        SetListCaptionHint("Kolumna \"Na prod.\" zawiera ilość (pół)wyrobow na produkcji");
        AddButton(SendCommand({}, [this] { Send(); }));
        OnReloadArmed += [this] { ShowStaleText(); };
        VList->OnLoad += [this] { ShowStaleText(); };
    }

private:
    // The last run found needs, covered or not; with no order ticked no run is made.
    bool FoundNeeds() const { return m_shortage.HasNeeds && !TickedOrderIds().empty(); }

    // The missing items are written in red while they do not match the ticked orders.
    void ShowStaleText()
    {
        QPalette palette = VList->palette();
        palette.setColor(QPalette::Text,
                         IsStale() ? QColor(0xFF, 0x00, 0x00) : QApplication::palette(VList).text().color());
        VList->setPalette(palette);
    }

    // Ticks or unticks the orders whose product fits the pattern, and focuses the first of them.
    void TickMatching(bool ticked)
    {
        const QString mask = EIndex->Value().replace('-', ' ').replace(u'•', ' ');
        bool focused = false;
        for (const int row : VOrder->DisplayOrder()) {
            if (!MatchCodeMask(mask, VOrder->At(row).Product.Code))
                continue;
            VOrder->SetTicked(row, ticked);
            if (!focused)
                VOrder->FocusIndex(row);
            focused = true;
        }
        VOrder->setFocus();
        ArmLinesReload();
    }

    QString ExportText() const
    {
        if (!EWithOrders->Value())
            return VList->TreeToText();
        return VOrder->TreeToText([&](int row) { return VOrder->TickAt(row) == Qt::Checked; }) + "\r\n" +
               VList->TreeToText();
    }

    void Print() const
    {
        const QString sumText = findChild<TextEdit*>("ESum")->Value();
        if (EWithOrders->Value())
            PrintMaterialShortageWithOrders(TickedOrderIds(), VList->SortedRows(), sumText);
        else
            PrintMaterialShortage(VList->SortedRows(), sumText);
    }

    void Send()
    {
        NotifyUsersOfIds(TMessageKind::MaterialShortage, TickedOrderIds());
        VOrder->setFocus();
    }

    IndexMaskEdit* EIndex = new IndexMaskEdit("EIndex", {.Hint = "Szablon do grupowego zaznaczania/odznaczania"});
    Command* BtnTick = AddCommand(
        {.Name = "BtnTick", .Caption = "Z&aznacz", .Icon = Icon::SelectAll, .Run = [this] { TickMatching(true); }});
    Command* BtnUntick = AddCommand(
        {.Name = "BtnUntick", .Caption = "&Odznacz", .Icon = Icon::SelectNone, .Run = [this] { TickMatching(false); }});
    TCheckBox* EWithOrders = new TCheckBox("EWithOrders", "&Lista zleceń na wydruku", true);
    MaterialShortage m_shortage;
};

} // namespace

void ShowAnalizeStockMin()
{
    ShowSingle<TAAnalizeStockMin>();
}

void ExecuteAnalizeStockMinFromMessage(const QString& text)
{
    RunModal<TAAnalizeStockMin>(TextToIdArray(text));
}
