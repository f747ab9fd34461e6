#include "production/orders/fast_production_dialog.h"

#include "core/busy_state.h"
#include "core/numbers.h"
#include "data/dictionaries/warehouses.h"
#include "data/items/batches.h"
#include "data/production/fast_production.h"
#include "data/production/production_orders.h"
#include "entries/production.h"
#include "masterdata/items/calculators.h"
#include "masterdata/stock/item_selector.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"
#include "warehouse/frame/order_field.h"

namespace {

constexpr TQuantity HighestQuantity = 999'999'999;

// Open orders without a subcontractor, of the kinds that make something.
const CommisionLookupFilter ServedOrders{.WithAgent = false, .Kinds = {TCommType::Product, TCommType::Service}};

bool IsServed(const CommisionInfo& order)
{
    return order.CloseDate == 0 && order.AgentId <= 0 && ServedOrders.Kinds.Has(order.CommType);
}

class TAFastCommision : public EditDialog {
public:
    static constexpr TRights RequiredRights{TRight::FastProduction};

    // Registration is one step: there is nothing to keep on closing.
    explicit TAFastCommision(TId commisionId)
        : EditDialog("TAFastCommision", "Szybka produkcja ...", {}, {.AsksToSave = false})
    {
        SetForm(Framed(
            " Przyjęcie wewnętrzne i automatyczny rozchód surowców",
            Grid{{Captioned("&Zlecenie", ECommision).Valid([this] { return m_order.Id != 0; }), Stretch{}},
                 {Captioned("Indeks", EIndex), Captioned(" ", EIndexName).Grow()},
                 {Captioned("Il&ość", EQuantity).Valid([this] { return EQuantity->Value() > 0; }),
                  Row{Captioned(" ", EUnit), Captioned(" ", EAsWaste), Stretch{}}},
                 {EAcceptOver, EForceClose},
                 {Captioned("&Lokalizacja", ELocation).Valid([this] { return ELocation->IdValue() >= 0; }),
                  Captioned(" ", ELocation->NewNameLabel()).Grow()},
                 {Captioned("&Partia", EBasePart).Valid([this] { return EBasePart->IdValue() >= 0; }), Stretch{}}}));
        BtnOk->SetCaption("Rejestruj");
        ECommision->OnChange += [this] { ShowOrder(); };
        ECommision->SelectById(commisionId, true);
        MarkModified();
        OnFirstShow += [this] { EQuantity->FocusAndSelect(); };
    }

private:
    void ShowOrder()
    {
        const std::optional<CommisionInfo> order = GetCommisionInfo(ECommision->Value());
        m_order = order && IsServed(*order) ? *order : CommisionInfo{};
        const ItemLabel& product = m_order.Product;
        const LookupList listed = LoadProduct();
        EIndex->SetItem(listed.empty() ? LookupItem{} : listed.front());
        EIndexName->SetValue(product.Name);
        EUnit->SetValue(product.UnitCode);
        EUnit->SetHint(product.Id != 0 ? GetIndexUnit(product.Id).value_or(ItemUnit{}).Name : QString());
        EBasePart->SelectById(m_order.PartId, true);
    }

    std::optional<TId> PickBatch(TId current) const
    {
        if (!PickBasePart || m_order.Product.Id == 0)
            return {};
        return PickBasePart({.ItemId = m_order.Product.Id, .Current = current});
    }

    Result<> Save() override
    {
        const BusyState busy("Rejestracja ...");
        const Result<FastProductionDocuments> registered = RegisterFastCommision({
            .CommisionId = m_order.Id,
            .ItemId = m_order.Product.Id,
            .BatchId = EBasePart->Value(),
            .LocationId = ELocation->Value(),
            .Quantity = EQuantity->Value(),
            .AcceptOver = EAcceptOver->Value(),
            .ForceClose = EForceClose->Value(),
            .AsWaste = EAsWaste->Value(),
        });
        if (!registered)
            return Refuse(registered.error());
        return {};
    }

    CommisionInfo m_order;
    TAutoAdjust* ECommision = [this] {
        LookupOptions options = CommisionLookup(ServedOrders);
        options.ReadOnly = true;
        // The order may have been closed meanwhile, and then it is no longer offered.
        options.Open = [this](TId id) {
            if (!EditCommision || !EditCommision(id))
                return;
            ECommision->SelectById(id, true);
            ShowOrder();
        };
        return new TAutoAdjust("ECommision", options);
    }();
    ItemEdit* EIndex = new ItemEdit("EIndex", {.WithUnitOnly = false,
                                               .CatalogueOnly = true,
                                               .ReadOnly = true,
                                               .CardStockId = FindStockByType(TStockType::SUR),
                                               .Load = [this] { return LoadProduct(); }});
    TextEdit* EIndexName = new TextEdit("EIndexName", {.Info = true});
    QuantityEdit* EQuantity = new QuantityEdit(
        "EQuantity", {.Max = HighestQuantity,
                      .Button = {[this] { ExecuteRecount(*EQuantity, m_order.Product.Id); }, Icon::Calculator}});
    TextEdit* EUnit = new TextEdit("EUnit", {.Chars = 5, .Info = true});
    TCheckBox* EAsWaste = new TCheckBox("EAsWaste", "Rejestruj jako zle");
    TCheckBox* EAcceptOver = new TCheckBox("EAcceptOver", "Pozwól &na przekroczenie");
    TCheckBox* EForceClose = new TCheckBox("EForceClose", "Za&mknij zlecenie");
    ItemEdit* ELocation =
        new ItemEdit("ELocation", {.Kinds = TIndexKind::Location, .WithUnitOnly = false, .CatalogueOnly = true});
    TAutoAdjust* EBasePart =
        new TAutoAdjust("EBasePart", {.Load = [this] { return LoadPartLookup(m_order.Product.Id); },
                                      .Pick = [this](TId current) { return PickBatch(current); },
                                      .Glyph = Icon::Batch});

    // The product alone, named with its kind.
    LookupList LoadProduct() const
    {
        const ItemLabel& product = m_order.Product;
        if (product.Id == 0)
            return {};
        return {{product.Id, product.Code, QString("%1 (%2)").arg(product.Name, DefIndexTable[product.Kind].Name)}};
    }
};

} // namespace

bool ExecuteFastCommisionDialog(TId commisionId)
{
    const std::optional<CommisionInfo> order = GetCommisionInfo(commisionId);
    if (!order || !IsServed(*order)) {
        ShowError("Rejestracja produkcji na zamkniętym zleceniu nie jest możliwa");
        return false;
    }
    return RunModal<TAFastCommision>(commisionId) != nullptr;
}
