#include "core/definitions/fixed_texts.h"
#include "data/orders/order_number.h"
#include "data/orders/supplier_order_lines.h"
#include "entries/orders.h"
#include "masterdata/stock/item_selector.h"
#include "orders/lines/supplier_order_lines.h"
#include "orders/lines/supplier_terms_block.h"
#include "ui/edit_dialog.h"
#include "ui/open_window.h"

namespace {

class TAExOrderContainEdit : public EditDialog {
public:
    static constexpr TRights RequiredRights = SupplierLineEditRights;

    TAExOrderContainEdit(TId exOrderId, TId itemId, TQuantity proposedBaseCount, SharedOfferedItems items)
        : EditDialog("TAExOrderContainEdit", "Edycja skladnika ..."),
          EItem(new ItemEdit("EItem", {.Kinds = PurchasedKinds,
                                       .WithUnitOnly = false,
                                       .PicksWithUnitOnly = true,
                                       .Load = LoadOffered(items),
                                       .Forget = ForgetOffered(items)}))
    {
        const std::optional<ExOrderLineSetting> setting = GetExOrderLineSetting(exOrderId);
        m_orderId = setting ? exOrderId : 0;
        m_supplierId = setting ? setting->AgentId : 0;
        const QString number = setting ? FormatOrderNumber(setting->Number, setting->Code) : QString();
        ESource->SetValue(number);
        m_fixedItem = itemId > 0;
        const std::optional<SupplierOrderLine> stored = m_fixedItem ? GetExOrderLine(exOrderId, itemId) : std::nullopt;
        m_existing = stored.has_value();
        SetHeading(!m_existing, [number] { return number; });
        if (m_fixedItem) {
            EItem->SetValue(itemId);
            EItem->SetReadOnly(true);
            m_terms->ShowTerms(m_supplierId, itemId);
            if (stored)
                m_terms->ShowLine(stored->UnitId, stored->Count, stored->Price);
            else
                m_terms->ProposeBaseCount(proposedBaseCount);
        } else {
            m_terms->ShowTerms(m_supplierId, 0); // so that the supplier's terms offer the item
        }
        SetForm(Column{
            Row{Captioned("&Zamówienie", ESource).Grow(), m_terms->BtnKwant},
            Captioned("&Składnik", EItem).Valid([this] { return EItem->Value() != 0; }),
            EItem->NewNameLabel(),
            Row{m_terms->QuantityField(), m_terms->RequirementsRow(), Stretch{}},
            Row{m_terms->PriceField(), m_terms->DaysField(), m_terms->SignField().Grow()},
        });
        Watch(EItem);
        m_terms->OnChange += [this] { MarkModified(); };
        EItem->OnChange += [this] { m_terms->ShowTerms(m_supplierId, EItem->Value()); };
        EItem->RememberSource(*this);
        ResetModified();
        // What the reservation window proposes may be saved as it stands, once it meets the terms.
        if (m_fixedItem && !m_existing && proposedBaseCount > 0)
            MarkModified();
        (m_fixedItem ? static_cast<QWidget*>(m_terms->ECount) : EItem)->setFocus();
    }

    TId ItemId() const { return EItem->Value(); }

protected:
    Result<> Save() override
    {
        if (m_orderId == 0)
            return Refuse(OrderDeletedText);
        const SupplierOrderLine line{.OrderId = m_orderId,
                                     .ItemId = EItem->Value(),
                                     .UnitId = m_terms->UnitId(),
                                     .Count = m_terms->LineCount(),
                                     .Price = m_terms->Price()};
        return m_existing ? UpdateExOrderLine(line, m_terms->Terms().Factors) : InsertExOrderLine(line);
    }

private:
    // The user may change the terms there too. A new line then reads the chosen item's terms afresh, from 0.
    void ChooseFromAssortment()
    {
        const TId shown = EItem->Value();
        const std::optional<TId> chosen = PickExKwant(m_supplierId, shown, true);
        if (m_fixedItem) {
            m_terms->ShowSign();
            m_terms->ECount->setFocus();
            return;
        }
        EItem->SetValue(0);
        EItem->SetValue(chosen.value_or(shown));
        EItem->setFocus();
    }

    TId m_orderId = 0;
    TId m_supplierId = 0;
    bool m_fixedItem = false;
    bool m_existing = false;
    ItemEdit* EItem;
    TextEdit* ESource = new TextEdit("ESource", {.ReadOnly = true,
                                                 .Button = {.Click =
                                                                [this] {
                                                                    if (EditExOrder && m_orderId != 0)
                                                                        EditExOrder(m_orderId);
                                                                },
                                                            .Glyph = Icon::Open}});
    SupplierTermsBlock* m_terms = new SupplierTermsBlock(
        this, {.RecordPriceWithoutTerms = true, .Assortment = [this] { ChooseFromAssortment(); }});
};

} // namespace

std::optional<TId> ExecuteExOrderContainEdit(TId exOrderId, TId itemId, TQuantity proposedBaseCount,
                                             SharedOfferedItems items)
{
    const auto dialog = BuildWindow<TAExOrderContainEdit>(exOrderId, itemId, proposedBaseCount, std::move(items));
    if (!dialog || !dialog->ShowModal())
        return std::nullopt;
    return dialog->ItemId();
}

bool OrderItemFromSupplier(TId itemId, TQuantity baseCount)
{
    if (!EditExOrderPreset)
        return false;
    const std::optional<TId> made = EditExOrderPreset({}, {}, 0, 0);
    if (!made)
        return false;
    ExecuteExOrderContainEdit(*made, itemId, baseCount);
    return true;
}
