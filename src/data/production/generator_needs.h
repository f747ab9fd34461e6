// What must be made, bought and reserved so that the ticked customer orders, production orders and warehouse minimums
// are served: the demands netted against stock and incoming supply, exploded level by level through the cards, and
// each line's supplier, unit, price and quantity. Plain data in, plain data out; `total_generator.h` loads it.
#pragma once

#include "core/definitions/kinds.h"
#include "core/result.h"
#include "core/types.h"
#include "data/dictionaries/units.h"

#include <QHash>
#include <QString>

#include <vector>

enum class TGeneratorObjectKind : quint8 { CustomerOrder, Commision, Stock };

// The boxes of the generator window that steer the computation, all ticked as it opens.
struct GeneratorOptions {
    bool FromCommisions = true;       // "Zleceń"
    bool FromExOrders = true;         // "Zamówień"
    bool FromStock = true;            // "Magazynów"
    bool SubtractReservations = true; // "Odlicz rezerwacje"
    bool AllMinimums = true;          // "Uwzględniaj stany minimalne użytych indeksów"
    bool Expand = true;               // "(pól)&wyroby rozwiń"
};

// An object awaiting service.
struct TGroupRecord {
    TId Id = 0;
    TDay Date = 0;
    QString Number;
    QString Name;
    TGeneratorObjectKind Kind{};
    bool Retail = false; // its demand is not served from stock
};

// An item that an object still needs.
struct TDestRecord {
    TId ItemId = 0;
    TDay Date = 0;
    int Object = 0; // index into the objects
    TQuantity Count = 0;
    QString Code;
    QString Name;
    QString UnitCode;
    bool Selected = false;
};

using TGroupList = std::vector<TGroupRecord>;
using TDestList = std::vector<TDestRecord>;

struct GeneratorObjects {
    TGroupList Objects;
    TDestList Lines;
};

// Where an item can still come from, warehouses first, then production orders, then supplier orders.
enum class TSupplyKind : quint8 { ExOrder, Commision, Stock };

struct SupplySource {
    TId SourceId = 0;
    TId ItemId = 0;
    TQuantity Available = 0;
    TQuantity Deficit = 0; // a warehouse's lack below its minimum; negative: its surplus
    TSupplyKind Kind{};
};
using TAvailableList = std::vector<SupplySource>;

// A quantity attached to a proposal: a demand (customer order, production order) or an allocation (supplier order,
// production order, warehouse). A demand of a component points to its parent line's serial until the parent is
// registered.
enum class TWaitKind : quint8 { CustomerOrder, Commision, FromExOrder, FromCommision, FromStock };

struct WaitElement {
    TId SourceId = 0;
    TQuantity Count = 0;
    TWaitKind Kind{};
    bool Retail = false;

    bool operator==(const WaitElement&) const = default;
};
using TWaitList = std::vector<WaitElement>;

// An item of the ticked demand lines.
struct GeneratorNeed {
    TId ItemId = 0;
    TQuantity Requirement = 0;
    TWaitList Demands;

    bool operator==(const GeneratorNeed&) const = default;
};
using GeneratorSelection = std::vector<GeneratorNeed>;

inline constexpr TId ProducedSupplier = -1;

// A line to be made (`AgentId` −1) or bought (0: no supplier yet). Quantities to make or buy are in the base unit,
// the quantity to order, the minimum, the package and the price in the purchase unit, one of which is `Nominator` /
// `Denominator` base units.
struct TWorkData {
    TId Serial = 0; // −1, −2, … in netting order
    TId ItemId = 0;
    TId AgentId = ProducedSupplier;
    TId ValutId = 0;
    TId BaseUnitId = 0;
    TId UnitId = 0;
    TQuantity Requirement = 0;
    TQuantity Count = 0;
    TQuantity OrderCount = 0;
    qint64 Nominator = 1;
    qint64 Denominator = 1;
    TQuantity MinValue = 1;
    TQuantity DivValue = 1;
    TMoney Price = 0;
    int DelayDays = 0;
    TDay DueDate = 0;      // 0: the window's default
    bool UseKwant = false; // the supplier's minimum and package shape the quantity to order
    bool SeveralSuppliers = false;
    bool Excluded = false;
    bool Carried = false; // the user's decisions came over from the list shown before
    TIndexKind Kind{};
    TWaitList Demands;
    TWaitList Allocations;
    QString Code;
    QString Name;
    QString AgentName;
    QString ValutCode;
    QString UnitCode;
    QString BaseUnitCode;

    bool Produced() const { return Kind == TIndexKind::SemiProduct || Kind == TIndexKind::Product; }
};
using TWorkList = std::vector<TWorkData>;

// A material line of a card: `Count` of the component for `TechCount` whole units of the product, or `Count` once
// when `NoMul`.
struct GeneratorCardLine {
    TId ComponentId = 0;
    qint64 TechCount = 1;
    TQuantity Count = 0;
    bool NoMul = false;
};
using GeneratorCards = QHash<TId, std::vector<GeneratorCardLine>>; // by product

// What pricing needs of an item, and the supplier terms of each item by weight.
struct GeneratorItem {
    TId UnitId = 0;
    TMoney Price = 0;
    TIndexKind Kind{};
    QString Code;
    QString Name;
    QString UnitCode;
};

struct GeneratorSupplierTerms {
    TId AgentId = 0;
    TId ValutId = 0;
    TId UnitId = 0;
    TMoney Price = 0;
    TQuantity MinValue = 1;
    TQuantity DivValue = 1;
    int DelayDays = 0;
    QString AgentName;
    QString ValutCode;
    QString UnitCode;
};

struct GeneratorPricing {
    QHash<TId, GeneratorItem> Items;
    QHash<TId, std::vector<GeneratorSupplierTerms>> Terms; // by item, the lowest weight first
    QHash<std::pair<TId, TId>, Recount> Recounts;          // by item and unit
    TId BaseValutId = 0;
    QString BaseValutCode;
};

// Warehouse lines lose what the incoming supply will still bring of their item, in list order.
void ReduceByIncomingSupply(GeneratorObjects& objects, TAvailableList incoming);

// Unless every minimum counts, a warehouse keeps its deficit only for an item ticked under it.
void KeepTickedMinimums(TAvailableList& supply, const GeneratorObjects& objects);

// The items of the ticked lines with their demands; a warehouse line brings only its item.
GeneratorSelection BuildGeneratorSelection(const GeneratorObjects& objects);

// The items of the selection and, when expanding, every component under them, each after every item on whose card it
// stands. A card that contains itself, at any depth, is refused.
Result<TDatabaseIdArray> ExplosionOrder(const GeneratorSelection& selection, const GeneratorCards& cards, bool expand);

// A line for each item in `order`, netted against `supply` (which it uses up) and exploded into its components.
TWorkList NetGeneratorNeeds(const GeneratorSelection& selection, const TDatabaseIdArray& order, TAvailableList& supply,
                            const GeneratorCards& cards, bool expand);

// Sorts by item and takes over from the list shown before what the user decided of each item.
void CarryOverDecisions(TWorkList& fresh, const TWorkList& shown);

// Chooses suppliers, units and prices and sets the quantities to make and to order. A line carried over keeps its
// price and whether its supplier's terms apply.
void PriceGeneratorProposals(TWorkList& proposals, const GeneratorPricing& pricing);

// The quantity to order for a quantity to make or buy: converted into the purchase unit and, while the terms apply,
// raised to the minimum and a whole number of packages.
TQuantity ProposalOrderCount(const TWorkData& line, TQuantity count);

bool SelectionUnchanged(const GeneratorSelection& a, const GeneratorSelection& b);
bool ProposalsUnchanged(const TWorkList& a, const TWorkList& b);

// A reservation that the registration writes: one demand, one source.
struct GeneratorReservation {
    TId OrderId = 0;
    TId CommisionId = 0;
    TId ExOrderId = 0;
    TId ExCommisionId = 0;
    TId ExStockId = 0;
    TId ItemId = 0;
    TQuantity Count = 0;

    bool operator==(const GeneratorReservation&) const = default;
};

// Pairs each line's allocations (stock, then production orders, then supplier orders) with its demands (those served
// from stock first). A demand still pointing to an unregistered parent uses up allocation and reserves nothing.
std::vector<GeneratorReservation> PairGeneratorReservations(const TWorkList& proposals);
