// Lots and portions in memory, and the three ways in which stock moves. Knows nothing of document kinds or of SQL.
#pragma once

#include "data/documents/document_rows.h"
#include "data/documents/ledger/valuation_rules.h"

#include <map>
#include <optional>
#include <vector>

// A `content` row: one item in one warehouse at one price.
struct StockLot {
    TId Id = 0;
    TId StockId = 0;
    TId ItemId = 0;
    TQuantity Count = 0;
    TMoney Price = 0;
};

// The first ids that are free. The lock keeps them so, which lets rows that point at each other be written in bulk.
struct LedgerIds {
    TId Document = 1;
    TId Row = 1;
    TId Lot = 1;
    TId Portion = 1;
};

// Where `StockBook::Put` puts goods.
struct StockPlacement {
    TId StockId = 0;
    TId LocationId = 0;
    std::optional<TId> OriginId; // The row that first brought them into the firm; none when this is that row.
};

// Every move adds a row. The caller gives the row its links, its item and its `Count`, whose size is the quantity
// moved and whose sign is the document's business; the book adds the id, the portion, the kind and the difference.
class StockBook {
public:
    // Items absent from `valuations` go first in, first out. The valuations are read where they stand, so they must
    // outlive the book; the lots and portions are copied.
    StockBook(const std::map<TId, StockLot>& lots, const std::map<TId, StockPortion>& portions,
              const std::map<TId, TValuation>& valuations, LedgerIds freeIds);

    // Brings goods in at `row.Price`, as a new portion.
    void Put(FlowRow row, const StockPlacement& place);
    // Takes goods from a portion at its lot's price.
    void Take(FlowRow row, TId portionId);
    // Takes goods from a portion at `row.Price`; under the weighted average what is left bears the difference.
    void TakeAt(FlowRow row, TId portionId);
    // Adds a row that moves no stock.
    void Note(FlowRow row);

    TQuantity Count(TId stockId, TId itemId) const;
    // The portions that hold goods, in the order in which the item's valuation method issues them.
    std::vector<StockPortion> Portions(TId stockId, TId itemId) const;
    // Valid until the book next moves stock.
    const StockPortion& Portion(TId portionId) const;
    // Whether goods that came in at `price` may be taken back from the portion.
    bool HoldsPrice(const StockPortion& portion, TMoney price) const;

    const std::vector<FlowRow>& Rows() const { return m_rows; }
    // An emptied lot has `Count` 0.
    std::vector<StockLot> ChangedLots() const;
    std::vector<StockPortion> ChangedPortions() const;

private:
    using ShelfKey = std::pair<TId, TId>; // warehouse and item
    // A lot or a portion on the shelf of its warehouse and item.
    struct Placed {
        ShelfKey Shelf;
        TId Id = 0;
    };

    // Lots or portions: those read, by id, then those added, whose ids follow on from the first free one.
    template <class T>
    class Table {
    public:
        Table(const std::map<TId, T>& read, TId firstFree);

        const std::vector<T>& Read() const { return m_read; }
        // Raises std::out_of_range for an id that it does not hold.
        const T& At(TId id) const { return FindIn(*this, id); }
        T& Changed(TId id);
        T& Add(const T& added);
        // Those that changed or were added, by id.
        std::vector<T> ChangedValues() const;

    private:
        template <class Self>
        static auto& FindIn(Self& table, TId id);

        std::vector<T> m_read;
        std::vector<bool> m_changed; // of those read
        TId m_firstAdded;
        std::vector<T> m_added;
    };

    const ValuationRule& Rule(TId itemId) const;
    const StockLot& Lot(TId lotId) const;
    // The ids of a shelf: those read, by id, then those added, in their order.
    template <class OnId>
    void ForEachOnShelf(const std::vector<Placed>& read, const std::vector<Placed>& added, const ShelfKey& shelf,
                        OnId onId) const;
    StockLot& LotToFill(TId stockId, const FlowRow& row);
    void Remove(FlowRow row, TId portionId, bool reprice);
    void Move(StockLot& lot, TQuantity change, FlowRow row, bool reprice);

    const std::map<TId, TValuation>& m_valuations;
    Table<StockLot> m_lots;
    Table<StockPortion> m_portions;
    std::vector<Placed> m_readLotShelves; // by shelf, then by id
    std::vector<Placed> m_readPortionShelves;
    std::vector<Placed> m_addedLotShelves; // in the order of adding
    std::vector<Placed> m_addedPortionShelves;
    LedgerIds m_freeIds;
    std::vector<FlowRow> m_rows;
};
