// Choosing an item of a warehouse: the item edit with its "Słownik"/"Magazyn" arrow, and the pair of both fields.
#pragma once

#include "data/dictionaries/warehouses.h"
#include "data/items/items.h"
#include "ui/edits/lookup_edit.h"

class TLabel;
class Window;

// In the order of ItemSourceModes.
enum class ItemSource { Catalogue, StockCards };

struct ItemSearch {
    TId StockId = 0;
    TId Current = 0;
    std::optional<TIndexKinds> Kinds = {};
    bool WithUnitOnly = false;
    TId Excluded = 0;
};

// These two are for an edit of another sort, such as a code mask, that has the same arrow.
std::vector<ButtonMode> ItemSourceModes();
std::optional<TId> SearchItem(ItemSource source, const ItemSearch& search);

// A further entry under the arrow.
struct OtherItemSource {
    ButtonMode Mode;
    std::function<std::optional<TId>(TId current)> Pick;
};

struct ItemEditOptions {
    // With a warehouse, only the kinds that it may hold too are offered.
    TIndexKinds Kinds = DefIndexTable.Codes();
    bool WithUnitOnly = true;
    bool PicksWithUnitOnly = false; // the catalogue's chooser takes only items with a unit, though the edit offers all
    bool CatalogueOnly = false;     // no arrow
    bool PicksAnyKind = false;      // the pickers let any item be chosen, though the edit takes only one it offers
    std::vector<OtherItemSource> OtherSources = {};
    bool ReadOnly = false; // the button then opens the item's card
    TId CardStockId = 0;   // the warehouse in which the card opens while the edit has none of its own
    TId Excluded = 0;      // an item that is not offered, such as the one that a replacement stands for
    int DropDownCount = LookupOptions{}.DropDownCount;
    // In place of reading the offered items, such as a list that several openings of a dialog share.
    std::function<LookupList()> Load = {};
    // Drops such a shared list when a chooser is cancelled, so that items added meanwhile are offered.
    std::function<void()> Forget = {};
};

// The list of items is loaded only when the user types, so neither opening a window nor picking waits for it.
class ItemEdit : public TAutoAdjust {
public:
    explicit ItemEdit(const QString& name, ItemEditOptions options = {});

    // These two empty the edit when its item is no longer offered.
    void SetStock(TId stockId);
    void SetKinds(TIndexKinds kinds);

    // For the item that a record holds, offered or not.
    void SetValue(TId id);
    // Empties the edit unless the item is offered.
    void SelectById(TId id);

    // Empty while there is none. Cheap enough for a rule.
    const ::Item& Chosen() const { return m_item; }
    // A label "CVocName" that follows the item's name, for the form to take.
    TLabel* NewNameLabel();
    // Keeps the choice under the arrow with the window's settings.
    void RememberSource(Window& window);

private:
    static LookupOptions LookupFor(ItemEdit* edit, const ItemEditOptions& options);
    TIndexKinds OfferedKinds() const { return m_options.Kinds & m_stockKinds; }
    void Display(const ::Item& item);
    void Search();

    ItemEditOptions m_options;
    TId m_stockId = 0;
    TIndexKinds m_stockKinds = DefIndexTable.Codes();
    ::Item m_item;
};

struct StockItemOptions {
    TStockTypes StockTypes = AllStockTypes;
    // The items on offer while no warehouse is chosen; with none the item field is then locked.
    TIndexKinds KindsWithoutStock = {};
    ItemEditOptions Item = {};
    bool ReadOnly = false;
};

// "Magazyn", "Indeks" and the item's name in one row, for the head of a window.
class StockItemSelector : public QWidget {
public:
    explicit StockItemSelector(const StockItemOptions& options = {});

    // Starts on the warehouse and the item given, or for a 0 on those with which the window was last closed.
    void Restore(Window& window, TId stockId, TId itemId);

    TId StockId() const { return EStock->Value(); }
    std::optional<TStockType> StockType() const { return m_stockType; }
    const Item& ChosenItem() const { return EItem->Chosen(); }

    // Fires once for a change of the warehouse, the item or both.
    Event<> OnChange;
    TAutoAdjust* const EStock;
    ItemEdit* const EItem;

private:
    void FollowStock();
    void ShowCardWithoutStock();

    StockItemOptions m_options;
    std::optional<TStockType> m_stockType;
    TId m_wantedItemId = 0; // comes back when a warehouse that may hold it is chosen
    bool m_following = false;
};
