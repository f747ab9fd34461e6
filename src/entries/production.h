// Production windows that earlier folders open.
#pragma once

#include "core/definitions/kinds.h"
#include "core/types.h"
#include "data/technology/operation_assignments.h"
#include "entries/entry.h"

#include <optional>

// What a picker's filter is told about a production order.
struct CommisionChoice {
    TId Id = 0;
    bool Closed = false;
    TCommType CommType{};
    std::optional<TIndexKind> ProductKind; // none for an order without a product
    TId AgentId = 0;
};

// What a picker's filter is told about a line of an order's card.
struct RequestChoice {
    TId Id = 0;
    TIndexKind Kind{};
    TQuantity Count = 0;
    TQuantity Done = 0;
};

inline Entry<std::optional<TId>(TId current, std::function<bool(const CommisionChoice&)> accepts)> PickCommision;
// Opens an existing order. True when it was saved.
inline Entry<bool(TId commisionId)> EditCommision;
inline Entry<std::optional<TId>(TId commisionId, TId current, std::function<bool(const RequestChoice&)> accepts)>
    PickCommisionRequest;
// Gives the item chosen among the replacements of a card line.
inline Entry<std::optional<TId>(TId requestId, TId currentItemId)> PickCommisionReplacement;

struct PartPicking {
    TId ItemId = 0;
    TId Current = 0;
    TDatabaseIdArray UsedOnDocument; // batches of the document's other lines
};

inline Entry<std::optional<TId>(const PartPicking& picking)> PickBasePart;

// The operations assigned to a machine or an employee.
inline Entry<void(TId ownerId, TResourceKind kind)> ExecuteEngineConnection;

// The hub from which an order is planned, served with documents and analysed.
inline Entry<void(TId commisionId, bool forProduct)> ExecuteCommisionService;

// Receives the order's product with its materials issued. True when something was registered.
inline Entry<bool(TId commisionId)> ExecuteFastCommision;

// Whose needs the generator starts from; its object id is of that kind.
enum class TGeneratorSource { CustomerOrder, Commision };

inline Entry<void(TId objectId, TGeneratorSource source)> ExecuteTotalGenerator;
