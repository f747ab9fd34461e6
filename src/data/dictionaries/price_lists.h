// Price lists: each names one price column of the item catalogue and its currency.
#pragma once

#include "core/result.h"
#include "core/sql/statement.h"
#include "core/types.h"

#include <optional>
#include <vector>

// Lists are numbered from 0, so 0 does not mean "none" here.
inline constexpr TId NoPriceList = -1;
inline constexpr TId RetailPriceList = 0;
inline constexpr TId WholesalePriceList = 1;
inline constexpr TId FirstUserPriceList = 2;
inline constexpr TId LastPriceList = 17;

// A look-up edit takes 0 for "nothing chosen", so it knows a list by its id plus one.
constexpr TId PriceListToLookupId(TId id)
{
    return id + 1;
}

constexpr TId PriceListFromLookupId(TId lookupId)
{
    return lookupId - 1;
}

struct PriceList {
    TId Id = NoPriceList;
    QString Name;
    TId ValutId = 0;
    QString ValutCode = {}; // Read only.
};

// Where the prices of a saved list come from; without a source they stay as they are.
struct PriceListFill {
    TId SourceId = NoPriceList;
    TRate Factor = RateScale;
};

bool PriceListExists(TId id);

// The list's column of `catalogue`; empty for an id that no list can have.
Sql GetPriceListColumn(TId id);

// Without a lock or a check, for building a database.
void InsertPriceListRow(const PriceList& list);

// The new list takes the lowest free id.
Result<TId> InsertPriceList(const PriceList& list, const PriceListFill& fill = {});
Result<> UpdatePriceList(const PriceList& list, const PriceListFill& fill = {});
Result<> DeletePriceList(TId id);

std::optional<PriceList> GetPriceList(TId id);
QString GetPriceListValutCode(TId id);

std::vector<PriceList> LoadPriceListList();
LookupList LoadPriceListLookup();

// The lists in a currency and, unless `onlyValut`, the two built-in ones.
LookupList LoadPriceListLookupForValut(TId valutId, bool onlyValut);
