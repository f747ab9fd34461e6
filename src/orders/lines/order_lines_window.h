// The frame of the windows that list an order's or an offer's lines: the buyer over the list, the number as its
// caption, prices and values in the base or the buyer's currency at a rate, the sums below, and the lines' editor
// under Ins (again and again, until it is cancelled) and Space. A window states its columns, its data and its
// commands.
#pragma once

#include "core/numbers.h"
#include "data/dictionaries/currencies.h"
#include "data/orders/customer_order_lines.h"
#include "data/orders/order_amounts.h"
#include "data/orders/order_number.h"
#include "orders/frame/order_list_window.h"
#include "ui/colors.h"
#include "ui/message_dialog.h"
#include "ui/rights_gate.h"

// A line as the window shows it. The window's own rows have `Item`, `Count`, `Price`, `UseValut`, `Discount`,
// `VatPercent` and `VatCode`.
template <class Line>
struct ShownLine {
    Line Data;
    TId Id = 0; // the item's
    TMoney ShownPrice = 0;
    OrderAmounts Amounts;
};

// A quantity of the lines in fixed pitch, as wide as the largest one.
template <class Line>
ColumnOf<ShownLine<Line>> LineQuantityColumn(const QString& title, TQuantity Line::*field)
{
    return Col::Quantity(title, [field](const ShownLine<Line>& row) { return row.Data.*field; })
        .Width(11)
        .Style({.FixedPitch = true});
}

// For `OnlyIf`: the quantity is shown only where it is above 0.
template <class Line>
RowField<ShownLine<Line>, bool> PositiveQuantity(TQuantity Line::*field)
{
    return [field](const ShownLine<Line>& row) { return row.Data.*field > 0; };
}

template <class Line>
struct OrderLinesShape {
    QString Name;
    QString Caption;
    QSize MinimumSize = {800, 300};
    TRights EditRights;
    std::function<std::optional<OrderLinesHeading>()> Heading;
    std::function<std::vector<Line>()> Load;
    // Between "J.m." and "Cena", and after "VAT".
    ColumnsOf<ShownLine<Line>> Quantities;
    ColumnsOf<ShownLine<Line>> Trailing;
    // Gives the item of the saved line; 0 opens a new one.
    std::function<std::optional<TId>(TId itemId)> Edit;
    QString AddHint;
    std::function<Result<>(const TDatabaseIdArray& itemIds)> Delete;
    OrderCommand Source = {};
    QString SourceCaption = "Pozyskaj";
    QString SourceHint;
    OrderCommand Generator = {};
    QString GeneratorHint;
    // A supplier's lines have no discount and show no VAT code; a request for an offer sums no gross either.
    bool Discounts = true;
    bool VatColumn = true;
    bool Gross = true;
    QString NetCaption = "Netto";
    bool NetGrouped = true;        // the net with its thousands apart, as the other sums are
    bool ValutBeforeGross = false; // the currency between the net and the gross, and not after both
    bool CurrencyFirst = false;    // the currency and its box before the totals and the rate, and not after them
    // What "Eksportuj" puts on the clipboard above the lines, when more than the lines.
    std::function<QString()> ExportHeading = {};
    // After "Cena" while prices may be in either currency: the mark of a price given in the buyer's, and the blanks
    // of one in the base currency.
    QString BuyerPriceMark = " *";
    QString BasePriceMark = "  ";
    bool Positions = true; // "Lp" before "Indeks"
    // "Edytuj" is hidden, and not only disabled, unless exactly one line is selected.
    bool EditShownForOneOnly = false;
    QString RefreshCaption = "Odswież";
    QColor AgentColor = {}; // of the contractor above the lines, when not the usual text colour
};

template <class Line>
class OrderLinesWindow : public ListWindow<ShownLine<Line>> {
    using Shown = ShownLine<Line>;
    using Base = ListWindow<Shown>;

protected:
    explicit OrderLinesWindow(OrderLinesShape<Line> shape) : Base(Prepared(shape, this)), m_shape(std::move(shape))
    {
        ReadHeading();
        const Predicate foreign = [this] { return m_foreign; };
        SetTextColor(CAgent, m_shape.AgentColor);
        Base::AddHeader(FormItem(CAgent).Grow());
        const Predicate gross = [this] { return m_shape.Gross; };
        const bool valutFirst = m_shape.ValutBeforeGross;
        if (m_shape.CurrencyFirst)
            Base::SetFooter(Row{Stretch{}, FormItem(CValut), FormItem(BtnFreeze).Visible(foreign),
                                Captioned(m_shape.NetCaption, ENetto), Captioned("Brutto", EBrutto).Visible(gross),
                                Captioned("Ku&rs waluty", EReprice).Visible(foreign)});
        else
            Base::SetFooter(Row{Stretch{}, Captioned("Ku&rs waluty", EReprice).Visible(foreign),
                                Captioned(m_shape.NetCaption, ENetto), valutFirst ? FormItem(CValut) : FormItem(),
                                Captioned("Brutto", EBrutto).Visible(gross), valutFirst ? FormItem() : FormItem(CValut),
                                FormItem(BtnFreeze).Visible(foreign)});
        Base::ReloadOn(EReprice);
        Base::ReloadOn(BtnFreeze);
        Base::VList->OnLoad += [this] { ShowTotals(); };
        AddCommands();
        KeepRowFocused(*Base::VList);
        Base::SetFirstSize({1100, 460});
    }

    // Whether prices and values are shown in the buyer's currency.
    bool InBuyerCurrency() const { return m_foreign && BtnFreeze->Value(); }
    bool ShowsCurrency() const { return m_foreign; }

private:
    static ListSetup<Shown> Prepared(OrderLinesShape<Line>& shape, OrderLinesWindow* window)
    {
        const CellStyle fixed{.FixedPitch = true};
        ColumnsOf<Shown> columns{
            Col::Position<Shown>().Style(fixed).ShownWhen([shown = shape.Positions] { return shown; }),
            Col::Code("Indeks", [](const Shown& row) { return row.Data.Item.Code; }),
            Col::Text("Nazwa", [](const Shown& row) { return row.Data.Item.Name; }),
            Col::Text("J.m.", [](const Shown& row) { return row.Data.Item.UnitCode; }).Tight(),
        };
        columns.insert(columns.end(), shape.Quantities.begin(), shape.Quantities.end());
        columns.insert(
            columns.end(),
            {Col::Text(
                 "Cena",
                 [window](const Shown& row) { return FormatDecimal2(row.ShownPrice) + window->CurrencyMark(row); })
                 .Right()
                 .Style(fixed)
                 .SortBy([window](const Shown& row) { return qint64(window->ShowsCurrency() && row.Data.UseValut); },
                         &Shown::ShownPrice),
             // The caption names the percent: the figure stands alone.
             Col::Integer("%Rabatu", [](const Shown& row) { return qint64(row.Data.Discount); })
                 .Format([](qint64 discount) { return FormatDecimal1(discount); })
                 .Style(fixed)
                 .ShownWhen([shown = shape.Discounts] { return shown; }),
             Col::Money("Wartość", [](const Shown& row) { return row.Amounts.Net; }).Style(fixed),
             Col::Code("VAT", [](const Shown& row) { return row.Data.VatCode; }).ShownWhen([shown = shape.VatColumn] {
                 return shown;
             })});
        columns.insert(columns.end(), shape.Trailing.begin(), shape.Trailing.end());
        return {.Name = shape.Name,
                .Caption = shape.Caption,
                .MinimumSize = shape.MinimumSize,
                .Columns = columns,
                .List = {.MultiSelect = true, .SortColumn = Unsorted},
                .Load = [window] { return window->LoadLines(); },
                .Actions = {.Edit = [window](TId id) { return window->EditLine(id); },
                            .Add = [window] { return window->AddLines(); },
                            .AddCaption = "Dodaj",
                            .AddHint = shape.AddHint,
                            .CanEdit = [window] { return window->OneSelected(); },
                            .ShowsEdit = shape.EditShownForOneOnly
                                             ? Predicate([window] { return window->OneSelected(); })
                                             : Predicate(),
                            .RefreshCaption = shape.RefreshCaption}};
    }

    // After the price, while prices may be in either currency: whether it was given in the buyer's.
    QString CurrencyMark(const Shown& row) const
    {
        if (!ShowsCurrency())
            return {};
        return row.Data.UseValut ? m_shape.BuyerPriceMark : m_shape.BasePriceMark;
    }

    bool OneSelected() const { return Base::VList->SelectedIndexes().size() == 1 && Base::VList->HasFocusedRow(); }

    void ReadHeading()
    {
        const std::optional<OrderLinesHeading> heading = m_shape.Heading();
        const Valut base = GetBaseValut().value_or(Valut{});
        m_base = base;
        m_buyer = base;
        if (heading) {
            if (heading->PriceValutId != 0)
                m_base = GetValut(heading->PriceValutId).value_or(base);
            Base::SetListCaption(FormatOrderNumber(heading->Number, heading->Code));
            CAgent->setText(heading->BuyerCode + " - " + heading->BuyerName);
            // A buyer without a currency of his own pays in the base one.
            if (heading->BuyerValutId != 0 && heading->BuyerValutId != base.Id)
                if (const std::optional<Valut> valut = GetValut(heading->BuyerValutId)) {
                    m_buyer = *valut;
                    m_foreign = true;
                }
        } else {
            Base::SetListCaption({});
        }
    }

    std::vector<Shown> LoadLines()
    {
        const TRate rate = EReprice->Value();
        const bool inBuyer = InBuyerCurrency();
        std::vector<Shown> rows;
        for (Line& line : m_shape.Load()) {
            Shown& row = rows.emplace_back(Shown{.Data = std::move(line)});
            row.Id = row.Data.Item.Id;
            row.ShownPrice = ShownLinePrice(row.Data.Price, row.Data.UseValut, inBuyer, rate);
            const auto vat = static_cast<TPercent>(row.Data.VatPercent);
            // A line without a discount is valued at its whole price, which may have four decimals.
            row.Amounts = m_shape.Discounts ? OrderLineAmounts({row.Data.Count, row.ShownPrice, row.Data.Discount, vat})
                                            : ExOrderLineAmounts(row.Data.Count, row.ShownPrice, vat);
        }
        return rows;
    }

    void ShowTotals()
    {
        OrderAmounts total;
        for (const Shown& row : Base::VList->Rows()) {
            total.Net += row.Amounts.Net;
            total.Gross += row.Amounts.Gross;
        }
        ENetto->SetValue(total.Net);
        EBrutto->SetValue(total.Gross);
        const Valut& shown = InBuyerCurrency() ? m_buyer : m_base;
        CValut->setText(shown.Code);
        CValut->setToolTip(shown.Name);
    }

    std::optional<TId> EditLine(TId itemId) { return m_shape.Edit(itemId); }

    // New lines one after another, each shown at once, until the editor is cancelled.
    std::optional<TId> AddLines()
    {
        std::optional<TId> last;
        while (const std::optional<TId> added = m_shape.Edit(0)) {
            last = added;
            Base::Reload(added);
        }
        return last;
    }

    void Export()
    {
        if (m_shape.ExportHeading)
            ExportToClipboard(m_shape.ExportHeading() + Base::VList->TreeToText());
        else
            Base::VList->Export();
    }

    void DeleteSelected()
    {
        if (!TACheckRights::Check(m_shape.EditRights) || !Confirm())
            return;
        const Result<> deleted = m_shape.Delete(Base::VList->SelectedIds());
        Base::Reload();
        CheckResult(deleted);
    }

    void RunOnFocused(const OrderCommand& command)
    {
        const TId itemId = Base::VList->FocusedId();
        command.Run(itemId);
        Base::Reload(itemId);
    }

    // "Dodaj", "Usuń", "Edytuj", then the window's own; "Eksportuj" is a button and F8, not an item of the menu.
    void AddCommands()
    {
        Command* deleting = Base::AddButton({.Name = "BtnDelete",
                                             .Caption = "Usuń",
                                             .Key = Qt::Key_Delete,
                                             .Icon = Icon::Delete,
                                             .Scope = Base::VList,
                                             .Enabled = [this] { return !Base::VList->SelectedIndexes().empty(); },
                                             .Run = [this] { DeleteSelected(); }});
        Base::PlaceBefore(deleting, Base::EditCommand());
        if (m_shape.Source.Run)
            Base::AddButton({.Name = "BtnReserve",
                             .Caption = m_shape.SourceCaption,
                             .Key = Qt::Key_F6,
                             .Icon = Icon::Link,
                             .Hint = m_shape.SourceHint,
                             .Enabled = [this] { return OneSelected() && m_shape.Source.Ready(); },
                             .Run = [this] { RunOnFocused(m_shape.Source); }});
        if (m_shape.Generator.Run)
            Base::AddButton({.Name = "BtnGenerator",
                             .Caption = "Generator",
                             .Key = QKeyCombination(Qt::ControlModifier, Qt::Key_F7),
                             .Icon = Icon::Generate,
                             .Hint = m_shape.GeneratorHint,
                             .Enabled = m_shape.Generator.Ready,
                             .Run = [this] {
                                 m_shape.Generator.Run(0);
                                 Base::Reload();
                             }});
        Base::AddButtonOutsideMenu({.Name = "BtnExport",
                                    .Caption = "Eksportuj",
                                    .Key = Qt::Key_F8,
                                    .Icon = Icon::Export,
                                    .Hint = "Kopiuj do schowka",
                                    .Enabled = [this] { return !Base::VList->IsEmpty(); },
                                    .Run = [this] { Export(); }});
    }

    OrderLinesShape<Line> m_shape;
    Valut m_base;
    Valut m_buyer;
    bool m_foreign = false;
    TLabel* CAgent = new TLabel("CAgent", {}, LabelStyle::Bold);
    RateEdit* EReprice = new RateEdit(
        "EReprice", {.Value = 1'000'000,
                     .Min = 1,
                     .Max = 999'999'999'999,
                     .Hint = "Kurs waluty - do wyliczania cen i wartości z/na walutę odbiorcy.\n\nZnak * przy cenie - "
                             "zadeklarowano cenę w walucie odbiorcy."});
    TFixedFloatEdit* ENetto = new TFixedFloatEdit(
        "ENetto", {.Scale = 4, .Decimals = 2, .Digits = 9, .Grouped = m_shape.NetGrouped}, {.Info = true});
    MoneyEdit* EBrutto = new MoneyEdit("EBrutto", {.Info = true});
    TLabel* CValut = new TLabel("CValut");
    TCheckBox* BtnFreeze = new TCheckBox("BtnFreeze", "W &walucie nabywcy");
};
