#include "data/documents/ledger/valuation_rules.h"

#include "core/definitions/code_table.h"

namespace {

using enum LotOrder;

// clang-format off
constexpr CodeTable<TValuation, ValuationRule, 5> ValuationRules{{{
    // taking        merges lots  fixed price
    {OldestFirst,    false,       false},      // FIFO
    {NewestFirst,    false,       false},      // LIFO
    {OldestFirst,    true,        false},      // weighted average
    {OldestFirst,    false,       true},       // record price
    {OldestFirst,    false,       false},      // none: locations hold no stock
}}};
// clang-format on

static_assert(decltype(ValuationRules)::size() == decltype(ValuationNames)::size(), "every method has its rule");

} // namespace

const ValuationRule& ValuationRuleOf(TValuation method)
{
    return ValuationRules.Has(method) ? ValuationRules[method] : ValuationRules[TValuation::Fifo];
}
