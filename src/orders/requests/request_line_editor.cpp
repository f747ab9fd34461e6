#include "core/definitions/fixed_texts.h"
#include "data/orders/offer_requests.h"
#include "entries/orders.h"
#include "masterdata/stock/item_selector.h"
#include "orders/lines/supplier_terms_block.h"
#include "orders/requests/request_editor.h"
#include "orders/requests/request_lines.h"
#include "ui/edit_dialog.h"
#include "ui/open_window.h"

namespace {

class TAImOrderContainEdit : public EditDialog {
public:
    static constexpr TRights RequiredRights = OfferRequestEditRights;

    TAImOrderContainEdit(TId requestId, TId itemId, SharedOfferedItems items)
        : EditDialog("TAImOrderContainEdit", "Edycja skladnika ..."),
          EItem(new ItemEdit("EItem",
                             {.Kinds = RequestedKinds, .Load = LoadOffered(items), .Forget = ForgetOffered(items)})),
          m_terms(this, {.Assortment = [this] { ChooseFromAssortment(); }})
    {
        const std::optional<OfferRequest> request = GetOfferRequest(requestId);
        m_line.OrderId = request ? requestId : 0;
        m_supplierId = request ? request->AgentId : 0;
        m_line.ItemId = itemId > 0 ? itemId : 0;
        m_new = m_line.ItemId == 0;
        const QString number = request ? QString::number(request->Number) + '-' + request->Code : QString();
        ESource->SetValue(number);
        SetHeading(m_new, [number] { return number; });
        if (!m_new) {
            EItem->SetValue(m_line.ItemId);
            EItem->SetReadOnly(true);
            m_terms.ShowTerms(m_supplierId, m_line.ItemId);
            if (const std::optional<OfferRequestLine> stored = GetImOrderRequest(requestId, m_line.ItemId)) {
                m_storedUnitId = stored->UnitId;
                m_terms.ShowLine(stored->UnitId, stored->Count, stored->Price);
            }
        } else {
            m_terms.ShowTerms(m_supplierId, 0); // so that the supplier's terms offer the item
        }
        SetForm(Column{
            Row{Captioned("&Zamówienie", ESource).Grow(), m_terms.BtnKwant},
            Captioned("&Składnik", EItem).Valid([this] { return EItem->Value() != 0; }),
            Row{m_terms.QuantityField(), m_terms.RequirementsRow(), Stretch{}},
            Row{m_terms.PriceField(), m_terms.DaysField(), m_terms.SignField().Grow()},
        });
        Watch(EItem);
        m_terms.OnChange += [this] { MarkModified(); };
        EItem->OnChange += [this] { m_terms.ShowTerms(m_supplierId, EItem->Value()); };
        EItem->RememberSource(*this);
        if (m_new)
            EItem->setFocus();
        else
            m_terms.ECount->setFocus();
        ResetModified();
    }

    TId ItemId() const { return m_line.ItemId; }

protected:
    Result<> Save() override
    {
        if (m_line.OrderId == 0)
            return Refuse(OrderDeletedText);
        m_line.ItemId = EItem->Value();
        m_line.Count = m_terms.LineCount();
        m_line.Price = m_terms.Price();
        m_line.UnitId = m_terms.UnitId();
        return m_new ? InsertOfferRequestLine(m_line) : UpdateOfferRequestLine(m_line);
    }

private:
    // A new line takes the chosen item; an existing one keeps its own, and its unit, quantity and price.
    void ChooseFromAssortment()
    {
        const std::optional<TId> chosen = PickExKwant(m_supplierId, EItem->Value(), true);
        if (m_new) {
            if (chosen && *chosen != EItem->Value())
                EItem->SetValue(*chosen);
            else
                m_terms.ShowTerms(m_supplierId, EItem->Value());
            EItem->setFocus();
            return;
        }
        const TQuantity count = m_terms.Count();
        const TMoney price = m_terms.Price();
        m_terms.ShowTerms(m_supplierId, m_line.ItemId);
        m_terms.ShowLine(m_storedUnitId, count, price);
        m_terms.ECount->setFocus();
    }

    OfferRequestLine m_line;
    TId m_supplierId = 0;
    TId m_storedUnitId = 0;
    bool m_new = true;
    ItemEdit* EItem;
    SupplierTermsBlock m_terms;
    TextEdit* ESource =
        new TextEdit("ESource", {.ReadOnly = true,
                                 .Button = {.Click = [this] { EditImOrder(m_line.OrderId); }, .Glyph = Icon::Open}});
};

} // namespace

std::optional<TId> ExecuteImOrderContainEdit(TId requestId, TId itemId, SharedOfferedItems items)
{
    const auto dialog = BuildWindow<TAImOrderContainEdit>(requestId, itemId, std::move(items));
    if (!dialog || !dialog->ShowModal())
        return std::nullopt;
    return dialog->ItemId();
}
