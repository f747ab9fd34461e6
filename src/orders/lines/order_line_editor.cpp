#include "orders/lines/order_line_editor.h"

#include "core/definitions/fixed_texts.h"
#include "core/numbers.h"
#include "data/dictionaries/contractors.h"
#include "data/items/items.h"
#include "data/items/trade_conditions.h"
#include "data/orders/customer_order_lines.h"
#include "masterdata/dictionaries/vat_list.h"
#include "masterdata/items/calculators.h"
#include "masterdata/partners/discount_list.h"
#include "masterdata/stock/item_selector.h"
#include "orders/customer/order_editor.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/layout.h"
#include "ui/open_window.h"

#include <QMenu>

namespace {

constexpr TMoney HighestLinePrice = 99'999'999'900;
constexpr TQuantity HighestLineCount = 999'999'999;
constexpr TPercent HighestLineDiscount = 999;

class OrderLineEditor : public EditDialog {
public:
    static constexpr TRights RequiredRights = OrderEditRights;

    OrderLineEditor(const OrderLineEditorShape& shape, TId orderId, TId itemId, SharedOfferedItems items)
        : EditDialog(shape.Name, "Edycja skladnika ..."), m_shape(shape),
          EItem(new ItemEdit("EItem", {.Kinds = OrderedKinds,
                                       .WithUnitOnly = false,
                                       .PicksWithUnitOnly = true,
                                       .Load = Loader(std::move(items))}))
    {
        const std::optional<OrderLineSetting> setting = m_shape.Setting(orderId);
        m_setting = setting.value_or(OrderLineSetting{});
        m_line.OrderId = setting ? orderId : 0;
        m_line.ItemId = itemId > 0 ? itemId : 0;
        m_new = m_line.ItemId == 0;
        const QString number = setting ? QString::number(m_setting.Number) + '-' + m_setting.Code : QString();
        ESource->SetValue(number);
        SetHeading(m_new, [number] { return number; });
        EDiscount->SetValue(m_setting.Discount);
        EVat->SetValue(m_setting.VatId);
        if (!m_new) {
            EItem->SetValue(m_line.ItemId);
            EItem->SetReadOnly(true);
            if (const std::optional<CustomerOrderLine> stored = m_shape.Line(orderId, m_line.ItemId)) {
                ECount->SetValue(stored->Count);
                EPrice->SetValue(stored->Price);
                BtnFreeze->SetValue(stored->UseValut);
                // The line keeps the discount it was saved with, in either currency.
                EDiscount->SetValue(OpeningDiscount(stored->Discount, m_setting.Discount));
                EVat->SetValue(stored->VatId);
                ECloseDate->SetValue(stored->DoneDate);
                EInfo->SetValue(stored->Info);
            }
            ShowItem();
        }
        SetForm(Column{
            Row{Captioned("&Zamówienie", ESource).Grow(), FormItem(BtnDiscount)},
            Captioned("&Składnik", EItem).Valid([this] { return EItem->Value() != 0; }),
            Row{Captioned("&Ilość", Row{FormItem(ECount), FormItem(CUnit)}).Valid([this] {
                    return ECount->Value() > 0;
                }),
                Captioned("&Cena", EPrice).Valid([this] { return EPrice->Value() > 0 || !m_priceTouched; }),
                FormItem(BtnFreeze), Stretch{}},
            Row{Captioned("&VAT", EVat), Captioned("PKWiU", EPkwiu), Captioned("%&Rabatu", EDiscount),
                Captioned("Kod odbiorcy", ESign).Grow()},
            Captioned("&Uwagi", EInfo),
            Row{Captioned("&Termin realizacji", ECloseDate).Valid([this] { return DateFits(); }), Stretch{}},
        });
        Watch(EItem);
        Watch(ECount);
        Watch(EPrice);
        Watch(BtnFreeze);
        Watch(EVat);
        Watch(EDiscount);
        Watch(EInfo);
        Watch(ECloseDate);
        EItem->OnChange += [this] { ItemChanged(); };
        // The chooser or the item's card that the button opened may have given the item another PKWiU meanwhile.
        EItem->Button()->OnClick +=
            [this] { EPkwiu->SetValue(EItem->Value() != 0 ? GetIndexPkwiu(EItem->Value()) : QString()); };
        BtnFreeze->OnChange += [this] { FollowCurrency(); };
        EPrice->OnChange += [this] { m_priceTouched = true; };
        ECloseDate->OnChange += [this] { m_dateTouched = true; };
        EItem->RememberSource(*this);
        FollowCurrency();
        ResetModified();
        OnFirstShow += [this] { FocusStart(); };
    }

    TId ItemId() const { return m_line.ItemId; }

protected:
    Result<> Save() override
    {
        m_line.ItemId = EItem->Value();
        m_line.Count = ECount->Value();
        m_line.Price = (EPrice->Value() + Hundredth / 2) / Hundredth * Hundredth;
        m_line.UseValut = BtnFreeze->Value();
        m_line.Discount = static_cast<TPercent>(EDiscount->Value());
        m_line.VatId = EVat->Value();
        m_line.DoneDate = ECloseDate->Value();
        m_line.Info = EInfo->Value().trimmed();
        if (m_line.OrderId == 0)
            return Refuse(OrderDeletedText);
        const Result<> saved = m_new ? m_shape.Insert(m_line) : m_shape.Update(m_line);
        if (!saved)
            FollowHeaderDates();
        return saved;
    }

private:
    static std::function<LookupList()> Loader(SharedOfferedItems items)
    {
        if (!items)
            return {};
        return [items] { return items->Items(); };
    }

    // A refused save read the header's dates again: a set date is judged by them from now on.
    void FollowHeaderDates()
    {
        if (const std::optional<OrderLineSetting> setting = m_shape.Setting(m_line.OrderId)) {
            m_setting.RegDate = setting->RegDate;
            m_setting.DoneDate = setting->DoneDate;
        }
        m_dateTouched = m_dateTouched || ECloseDate->Value() != 0;
    }

    // Within the order's dates; a date never touched is left as it is.
    bool DateFits() const
    {
        if (!m_dateTouched)
            return true;
        const TDay date = ECloseDate->Value();
        return date >= m_setting.RegDate && date != 0 && (m_setting.DoneDate == 0 || date <= m_setting.DoneDate);
    }

    // A new line starts at its item, a saved one at its quantity.
    void FocusStart() { FocusControl(m_new ? static_cast<QWidget*>(EItem) : ECount); }

    AgentItem Key() const { return {m_setting.ReceiverId, EItem->Value()}; }

    // Read at one moment, as another workstation saves the receiver's conditions for the item at once.
    LineItemTerms ShowItem()
    {
        const TId itemId = EItem->Value();
        const LineItemTerms terms = itemId != 0 ? ReadLineItemTerms(m_setting.ReceiverId, itemId) : LineItemTerms{};
        CUnit->setText(EItem->Chosen().Unit.Code);
        ESign->SetValue(terms.Sign);
        EPkwiu->SetValue(terms.Pkwiu);
        m_prices = terms.Prices;
        return terms;
    }

    void ItemChanged()
    {
        const LineItemTerms terms = ShowItem();
        if (EItem->Value() == 0) {
            EPrice->SetValue(0);
            BtnFreeze->SetValue(false);
            return;
        }
        if (!m_new)
            return;
        EVat->SetValue(terms.VatId);
        const std::optional<PriceProposal> proposal = ProposeLinePrice(
            terms.AgreedPrice, m_setting.PriceLevel, m_prices, PriceListInForeignCurrency(m_setting.PriceLevel));
        BtnFreeze->SetValue(proposal && proposal->InCustomerCurrency);
        if (proposal)
            EPrice->SetClampedValue(proposal->Price);
        FollowCurrency(terms.Discount);
    }

    // A price in the base currency takes the receiver's discount for the item; one in his currency keeps its own,
    // or takes none where the row says so.
    // The receiver's discount is read again unless it comes with the item's terms.
    void FollowCurrency(std::optional<TPercent> discount = std::nullopt)
    {
        const bool inCurrency = BtnFreeze->Value();
        EDiscount->SetReadOnly(inCurrency);
        if (inCurrency && m_shape.CurrencyPriceWithoutDiscount)
            EDiscount->SetValue(0);
        else if (!inCurrency && EItem->Value() != 0 && (m_new || IsModified()))
            EDiscount->SetValue(discount ? *discount : ResolveDiscount(m_setting.ReceiverId, EItem->Value()));
    }

    void ChooseCataloguePrice()
    {
        QMenu menu;
        const auto offer = [&](const QString& caption, int level) {
            menu.addAction(caption + FormatDecimal4(m_prices[size_t(level)]), [this, level] {
                m_setting.PriceLevel = level;
                EPrice->SetClampedValue(m_prices[size_t(level)]);
                BtnFreeze->SetValue(false);
                FollowCurrency();
            });
        };
        offer("Detaliczna: ", 0);
        offer("Hurtowa: ", 1);
        const QWidget* button = EPrice->Button();
        menu.exec(button->mapToGlobal(button->rect().bottomLeft()));
    }

    void ChooseDiscount()
    {
        const std::optional<TId> chosen = PickAgentDiscount(m_setting.ReceiverId, EItem->Value(), true);
        FocusStart();
        if (chosen && m_new && *chosen != EItem->Value()) {
            EItem->SetValue(*chosen);
            return;
        }
        if (EItem->Value() == 0)
            return;
        ESign->SetValue(GetIndexSign(Key()));
        const std::optional<TMoney> contract = GetAgentIndexPrice(Key());
        BtnFreeze->SetValue(contract.has_value());
        if (contract)
            EPrice->SetClampedValue(*contract);
        FollowCurrency();
    }

    const OrderLineEditorShape& m_shape;
    OrderLineSetting m_setting;
    CustomerOrderLine m_line;
    bool m_new = true;
    ItemEdit* EItem;
    bool m_priceTouched = false;
    bool m_dateTouched = false;
    CataloguePrices m_prices{};

    TextEdit* ESource = new TextEdit(
        "ESource",
        {.ReadOnly = true, .Button = {.Click = [this] { m_shape.EditHeader(m_line.OrderId); }, .Glyph = Icon::Open}});
    Command* BtnDiscount = AddCommand({.Name = "BtnDiscount",
                                       .Caption = "Rabaty / &Kody",
                                       .Icon = Icon::Percent,
                                       .Hint = "Przypisanie (indywidualnie dla odbiorcy)",
                                       .Run = [this] { ChooseDiscount(); }});
    QuantityEdit* ECount = new QuantityEdit(
        "ECount", {.Max = HighestLineCount, .Button = {.Click = [this] { ExecuteRecount(*ECount, EItem->Value()); }}});
    TLabel* CUnit = new TLabel("CUnit");
    MoneyEdit* EPrice =
        new MoneyEdit("EPrice", {.Max = HighestLinePrice, .Button = {.Click = [this] { ChooseCataloguePrice(); }}});
    TCheckBox* BtnFreeze = new TCheckBox("BtnFreeze", "W &walucie kontrahenta");
    TAutoAdjust* EVat = new TAutoAdjust("EVat", VatLookup());
    TextEdit* EPkwiu = new TextEdit("EPkwiu", {.ReadOnly = true});
    PercentEdit* EDiscount = new PercentEdit("EDiscount", {.Max = HighestLineDiscount});
    TextEdit* ESign = new TextEdit("ESign", {.ReadOnly = true});
    TextEdit* EInfo = new TextEdit("EInfo");
    DateEdit* ECloseDate = new DateEdit("ECloseDate");
};

} // namespace

std::optional<TId> EditOrderLineWith(const OrderLineEditorShape& shape, TId orderId, TId itemId,
                                     SharedOfferedItems items)
{
    const auto dialog = BuildWindow<OrderLineEditor>(shape, orderId, itemId, std::move(items));
    if (!dialog || !dialog->ShowModal())
        return std::nullopt;
    return dialog->ItemId();
}
