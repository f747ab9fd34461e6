// Reading production orders. The writers are in order_editing.h, the orders' cards in order_card.h.
#pragma once

#include "data/items/item_sql.h"
#include "data/production/order_symbols.h"

#include <map>

// A `commision` row. The key, the number, the code and the product are fixed for life.
struct Commision {
    TId Id = 0;
    TId CommCodeId = 0;
    QString Code;
    TId VocabularyId = 0;
    TQuantity Count = 0;
    TId AgentId = 0; // the subcontractor
    TId PartId = 0;  // the product's default batch
    TDay EndDate = 0;
    TDay CloseDate = 0; // 0 while it is open
    QString Info;
    // Never taken from the caller of a writer.
    qint64 Number = 0;
    TDay RegDate = 0;
    bool HasDocuments = false;
    TId CompaundId = 0;
    qint64 CompaundCode = 0; // the number of the main order of a coupled run
};

struct CommisionNumber {
    QString KeyCode;
    qint64 Number = 0;
    QString Code;

    QString Text() const;
};

// The first number of a year is one more than this.
qint64 CommisionNumberBase(int year);
inline constexpr qint64 CommisionNumbersPerYear = 100'000;

// An order as other windows show it.
struct CommisionInfo {
    TId Id = 0;
    CommisionNumber Number;
    TCommType CommType{};
    ItemLabel Product; // with Id 0 for an order without one
    TId UnitId = 0;
    TQuantity Count = 0;
    TQuantity Done = 0;
    TId AgentId = 0;
    TId PartId = 0;
    TDay RegDate = 0;
    TDay EndDate = 0;
    TDay CloseDate = 0;
    bool HasDocuments = false;
    QString Info;

    TQuantity Remainder() const { return Count - Done; }
};

enum class TCommisionStatus { Created, InProgress, Executed, Closed };

struct TCommisionItem {
    CommisionInfo Order;
    QString AgentCode; // as shown
    QString PartCode;
    TCommisionStatus Status{};
};

struct CommisionListFilter {
    int Year = 0;
    bool WithPrevious = false;
    bool Active = true;
    bool Closed = false;
};

// The agent is the subcontractor.
struct CommisionLookupFilter {
    bool Open = true;
    bool Closed = false;
    bool WithoutAgent = true;
    bool WithAgent = true;
    TCommTypes Kinds = AllCommTypes;
};

std::optional<Commision> GetCommisionHeader(TId id);
std::optional<CommisionInfo> GetCommisionInfo(TId id);
// Empty when there is no such order.
QString GetCommisionNumber(TId id);
// Whether a document is linked to it.
bool CommisionHasDocuments(TId id);
// "RW,PW": the kinds of its documents.
QString GetCommisionDocTypeSymbols(TId id);

std::vector<TCommisionItem> LoadCommisionList(const CommisionListFilter& filter);
// What the orders' requirement lines still need (Count - Done), summed by item in the order of the items; a done line
// is not read, so an item whose lines are all done is left out, and one that is overdone stands with less. The lines
// are read over the stretch of the orders, many of them in two halves at once, and summed here: grouped by the server,
// a year's orders took seconds.
std::map<TId, TQuantity> SumOrderRequirements(TDatabaseIdArray commisionIds);
std::vector<CommisionInfo> LoadActiveCommisionsForIndex(TId vocabularyId, TId exceptId);

// In the order of their short texts, "ZP-2600001-A". The long text names the product, or else the kind of order.
LookupList LoadCommisionLookup(const CommisionLookupFilter& filter);
LookupList LoadCommisionLookupByProductKind(const CommisionLookupFilter& filter, TIndexKind productKind);
