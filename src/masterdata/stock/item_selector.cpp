#include "masterdata/stock/item_selector.h"

#include "masterdata/dictionaries/warehouse_list.h"
#include "masterdata/items/catalogue_window.h"
#include "masterdata/items/item_editor.h"
#include "masterdata/stock/stock_card_list.h"
#include "ui/controls.h"
#include "ui/window.h"

#include <QScopedValueRollback>

namespace {

const QString StockKey = "StcId";
const QString ItemKey = "VocId";
constexpr int OwnSourceCount = 2;
constexpr int ItemCodeChars = 22;

} // namespace

std::vector<ButtonMode> ItemSourceModes()
{
    return {{"&Słownik", "Zmień: szukanie przez Słownik", Icon::Catalogue},
            {"&Magazyn", "Zmień: szukanie przez Magazyn", Icon::Warehouse}};
}

std::optional<TId> SearchItem(ItemSource source, const ItemSearch& search)
{
    if (source == ItemSource::StockCards)
        return PickedId(PickStockCard({.StockId = search.StockId, .Current = search.Current, .Kinds = search.Kinds}));
    const IndexCheckEvent notExcluded = [excluded = search.Excluded](const CatalogueItem& item) {
        return item.Id != excluded;
    };
    return PickedId(PickIndex({.Current = search.Current,
                               .Kinds = search.Kinds,
                               .WithUnitOnly = search.WithUnitOnly,
                               .Accept = search.Excluded != 0 ? notExcluded : IndexCheckEvent()}));
}

ItemEdit::ItemEdit(const QString& name, ItemEditOptions options)
    : TAutoAdjust(name, LookupFor(this, options)), m_options(std::move(options))
{
    OnChange += [this] {
        if (m_item.Id != Value())
            m_item = Value() != 0 ? GetItem(Value()).value_or(::Item()) : ::Item();
    };
}

LookupOptions ItemEdit::LookupFor(ItemEdit* edit, const ItemEditOptions& options)
{
    std::vector<ButtonMode> modes = options.CatalogueOnly ? std::vector<ButtonMode>() : ItemSourceModes();
    for (const OtherItemSource& other : options.OtherSources)
        modes.push_back(other.Mode);
    return {
        .Load =
            [edit] {
                const ItemEditOptions& options = edit->m_options;
                LookupList items =
                    options.Load ? options.Load() : LoadIndexLookupWithKind(edit->OfferedKinds(), options.WithUnitOnly);
                std::erase_if(items, [&](const LookupItem& item) { return item.Id == options.Excluded; });
                return items;
            },
        // Given the picked id, the look-up would load every item only to name that one.
        .Pick =
            [edit](TId) {
                edit->Search();
                return std::nullopt;
            },
        .Open =
            [edit](TId id) {
                const TId stockId = edit->m_stockId != 0 ? edit->m_stockId : edit->m_options.CardStockId;
                if (EditIndex({.ItemId = id, .StockId = stockId}))
                    edit->SetValue(id);
            },
        .Modes = modes,
        .Glyph = Icon::Catalogue,
        .Chars = ItemCodeChars,
        .DropDownCount = options.DropDownCount,
        .FixedPitch = true,
        .ReadOnly = options.ReadOnly,
    };
}

void ItemEdit::SetStock(TId stockId)
{
    const std::optional<TStockType> type = GetStockType(stockId);
    m_stockId = stockId;
    m_stockKinds = type ? DefStockTable[*type].IndexKinds : DefIndexTable.Codes();
    SetKinds(m_options.Kinds);
}

void ItemEdit::SetKinds(TIndexKinds kinds)
{
    m_options.Kinds = kinds;
    ReloadList();
    SelectById(Value());
}

void ItemEdit::SetValue(TId id)
{
    Display(id != 0 ? GetItem(id).value_or(::Item{.Id = id, .Code = QString("#%1").arg(id)}) : ::Item());
}

void ItemEdit::SelectById(TId id)
{
    const std::optional<::Item> item = id != 0 ? GetItem(id) : std::nullopt;
    const bool offered = item && item->Id != m_options.Excluded && OfferedKinds().Has(item->Kind) &&
                         (item->Unit.Id != 0 || !m_options.WithUnitOnly);
    Display(offered ? *item : ::Item());
}

void ItemEdit::Display(const ::Item& item)
{
    m_item = item;
    if (item.Id == 0)
        TAutoAdjust::SetValue(0);
    else
        SetItem({item.Id, item.Code, item.Name + " (" + DefIndexTable[item.Kind].Name + ')'});
}

void ItemEdit::Search()
{
    const int source = Button()->Value();
    const ItemSearch search{.StockId = m_stockId,
                            .Current = Value(),
                            .Kinds = m_options.PicksAnyKind ? std::nullopt : std::optional(OfferedKinds()),
                            .WithUnitOnly = m_options.WithUnitOnly || m_options.PicksWithUnitOnly,
                            .Excluded = m_options.Excluded};
    const std::optional<TId> picked = source < OwnSourceCount
                                          ? SearchItem(ItemSource(source), search)
                                          : m_options.OtherSources.at(source - OwnSourceCount).Pick(Value());
    if (!picked) {
        if (m_options.Forget)
            m_options.Forget();
        return;
    }
    SelectById(*picked);
    OnPicked();
}

TLabel* ItemEdit::NewNameLabel()
{
    auto* label = new TLabel("CVocName", {}, LabelStyle::Bold);
    // A long name is cut rather than widening the window.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    AddRule(label, [this, label] { label->SetValue(m_item.Name); });
    return label;
}

void ItemEdit::RememberSource(Window& window)
{
    window.Remember(Button());
}

StockItemSelector::StockItemSelector(const StockItemOptions& options)
    : EStock(new TAutoAdjust("EStock", StockLookup(options.StockTypes))), EItem(new ItemEdit("EItem", options.Item)),
      m_options(options)
{
    TLabel* name = EItem->NewNameLabel();
    name->setMinimumHeight(EItem->sizeHint().height());
    FillWidget(this, Row{
                         Captioned("&Magazyn", EStock).Warn([this] {
                             return StockId() == 0 && m_options.KindsWithoutStock.empty();
                         }),
                         Captioned("&Indeks", EItem).Warn([this] { return EItem->Value() == 0; }),
                         Captioned(" ", name).Grow(),
                     });
    EStock->SetReadOnly(options.ReadOnly);
    EStock->OnChange += [this] { FollowStock(); };
    EItem->OnChange += [this] {
        if (m_following)
            return;
        m_wantedItemId = EItem->Value();
        OnChange();
    };
    // Without a warehouse the locked, empty item field opens the item card.
    if (!options.ReadOnly)
        EItem->KeepButtonEnabled();
    EItem->Button()->OnClick += [this] { ShowCardWithoutStock(); };
}

void StockItemSelector::Restore(Window& window, TId stockId, TId itemId)
{
    const Settings stored = window.Stored();
    EItem->RememberSource(window);
    m_wantedItemId = itemId != 0 || m_options.ReadOnly ? itemId : stored.Number(ItemKey);
    {
        const QScopedValueRollback following(m_following, true);
        if (m_options.ReadOnly)
            EStock->SetValue(stockId);
        else
            EStock->SelectById(stockId != 0 || !m_options.KindsWithoutStock.empty() ? stockId
                                                                                    : stored.Number(StockKey));
    }
    FollowStock();
    window.OnClose += [this, stored] {
        stored.Set(StockKey, StockId());
        stored.Set(ItemKey, m_wantedItemId);
    };
}

void StockItemSelector::FollowStock()
{
    if (m_following)
        return;
    {
        const QScopedValueRollback following(m_following, true);
        m_stockType = GetStockType(StockId());
        const TIndexKinds kinds = m_stockType ? m_options.Item.Kinds : m_options.KindsWithoutStock;
        EItem->SetStock(StockId());
        EItem->SetKinds(kinds);
        EItem->SetReadOnly(m_options.ReadOnly || kinds.empty());
        if (m_options.ReadOnly)
            EItem->SetValue(m_wantedItemId);
        else
            EItem->SelectById(m_wantedItemId);
    }
    OnChange();
}

// The item field is locked and empty then, so the look-up itself has nothing to open.
void StockItemSelector::ShowCardWithoutStock()
{
    if (m_options.ReadOnly || !EItem->isReadOnly() || EItem->Value() != 0)
        return;
    if (const std::optional<TId> saved = EditIndex({.ItemId = m_wantedItemId}))
        EItem->SetValue(*saved);
}
