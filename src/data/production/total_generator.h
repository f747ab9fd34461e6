// The reads of the generator of orders and reservations, each source in one grouped statement into hash maps, and the
// registration of what it proposes in one transaction. The netting itself is in `generator_needs.h`.
#pragma once

#include "data/production/generator_needs.h"

// The objects that still need something, with what their lines still need: less what is reserved for them, and for a
// warehouse less the supply still coming. Nothing is selected.
GeneratorObjects LoadGeneratorObjects(const GeneratorOptions& options);

// What stock, production orders and supplier orders can still give of the items, as the options say. `withStock` adds
// the warehouses; `objects` tells which minimums are ticked.
TAvailableList LoadAvailability(const TDatabaseIdArray& items, bool withStock, const GeneratorOptions& options,
                                const GeneratorObjects& objects);

// The material lines of the cards of the items and of every component under them, one statement a level.
GeneratorCards LoadGeneratorCards(const TDatabaseIdArray& items);
GeneratorPricing LoadGeneratorPricing(const TDatabaseIdArray& items);

struct GeneratorNeeds {
    GeneratorSelection Selection;
    TWorkList Proposals; // by item
};

// The whole road from the ticked lines to the priced proposals; the user's decisions in `shown` carry over.
Result<GeneratorNeeds> ComputeGeneratorNeeds(const GeneratorObjects& objects, const GeneratorOptions& options,
                                             const TWorkList& shown);

// What "Generuj" writes, as the footer of the generator says.
struct GeneratorRegistration {
    bool Commisions = true;
    bool ExOrders = true;
    bool Reservations = true;
    TId CommCodeId = 0;    // the key of new production orders
    QString CommisionCode; // their description
    TDay EndDate = 0;      // for a line without its own due date
    QString ExOrderCode;   // the symbol of new supplier orders
};

struct GeneratorRegistered {
    TDatabaseIdArray Commisions;
    TDatabaseIdArray ExOrders;
    qint64 Reservations = 0;
    QString Report; // the numbers written, under "Zamówienia:" and "Zlecenia:"
};

// Writes the production orders, one supplier order per supplier, and the reservations that tie stock, incoming supply
// and the new orders to the demands, in one transaction: refused as a whole, nothing is written. Lines keep the price
// and quantity the user saw.
Result<GeneratorRegistered> RegisterGeneratorProposals(TWorkList proposals, const GeneratorRegistration& registration);

// What the user saw after the last fill.
struct GeneratorShown {
    GeneratorSelection Selection;
    TWorkList Proposals;
};

inline const QString InputChangedText =
    "Zmieniły się parametry wejściowe - nastąpi ponowne \"Wypełnienie listy potrzebnych indeksów\"";
inline const QString SuppliersChangedText =
    "Zmieniły się parametry dotyczące kontrahentów - nastąpi ponowne \"Wypełnienie listy potrzebnych indeksów\"";

// Computes the needs again over what the user edited and registers them only when they are what the user saw.
Result<GeneratorRegistered> RegisterGeneratorNeeds(const GeneratorObjects& objects, const GeneratorOptions& options,
                                                   const GeneratorShown& shown,
                                                   const GeneratorRegistration& registration);
