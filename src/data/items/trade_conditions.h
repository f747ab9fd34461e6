// What is agreed with one contractor about one item: a customer's price, discount and VAT rate, a supplier's purchase
// conditions, and either's own code of the item.
#pragma once

#include "core/result.h"
#include "data/items/item_sql.h"

#include <optional>

struct AgentItem {
    TId AgentId = 0;
    TId VocabularyId = 0;
};

// A rate or price that is not positive, or an empty sign, removes the agreement.
struct AgentIndexConditions {
    TId VatId = 0;
    QString Sign;
    TMoney Price = 0;
    bool General = false; // the discount is the contractor's general one, and the item has none of its own
    TPercent Discount = 0;
};

struct AgentIndexConditionsRow {
    ItemLabel Item;
    QString Sign;
    QString VatCode;
    TMoney Price = 0;
    bool HasDiscount = false; // an item discount of 0 overrides the general one too
    TPercent Discount = 0;
    TPercent GeneralDiscount = 0;
};

// The price and quantities are in the purchase unit.
struct ExPrice {
    TId AgentId = 0;
    TId VocabularyId = 0;
    TId UnitId = 0;
    TMoney Price = 0;
    TQuantity MinValue = 0; // the least order
    TQuantity DivValue = 0; // the package
    int DelayDay = 0;
    QString Sign;
    bool IsMainSupplier = false;
};

struct ExPriceRow {
    ExPrice Conditions;
    QString UnitCode; // of the purchase unit
    ItemLabel Item;
    QString AgentCode; // as it is shown
    QString AgentName;
};

std::optional<TId> GetOtherVat(AgentItem key);
std::optional<TPercent> GetIndexDiscount(AgentItem key);
std::optional<TMoney> GetAgentIndexPrice(AgentItem key);
// Empty when the contractor has no code of its own.
QString GetIndexSign(AgentItem key);

// Every item that can be sold, with whatever is agreed about it, in code order.
std::vector<AgentIndexConditionsRow> LoadAgentIndexConditions(TId agentId);
// What is agreed about the item, as one write saves it, read at one moment; without a discount of its own it is
// General, with 0.
AgentIndexConditions GetAgentIndexConditions(AgentItem key);
Result<> SaveAgentIndexConditions(AgentItem key, const AgentIndexConditions& conditions);
// A negative discount removes the items' discounts.
Result<> SetAgentDiscounts(TId agentId, const TDatabaseIdArray& items, TPercent discount);

std::optional<ExPrice> GetExPrice(AgentItem key);
std::optional<ExPrice> GetMainSupplierPrice(TId vocabularyId);
qint64 CountItemSuppliers(TId vocabularyId);
// In code order.
std::vector<ExPriceRow> LoadAgentExPrices(TId agentId);
// The main supplier first. Only raw materials, goods and tools have suppliers here.
std::vector<ExPriceRow> LoadIndexSuppliers(TId vocabularyId);

// Becoming the main supplier moves it ahead of all others, and ceasing to be moves it behind them.
Result<> SaveExPrice(const ExPrice& price);
// Removes the supplier's own code of the item too.
Result<> DeleteExPrice(AgentItem key);
