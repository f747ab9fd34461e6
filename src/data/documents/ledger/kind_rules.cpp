#include "data/documents/ledger/kind_rules.h"

#include <algorithm>
#include <iterator>

namespace {

using enum TDocType;
using enum LineRule;
using enum DocumentLink;
using enum OrderEffect;

// clang-format off
constexpr KindRule KindRules[] = {
    // kinds             lines     required     optional                effect      source
    {{PZ, ZU},           Receive,  Agent,       {Order, SupplierPaper}, Purchase},
    {WZZ,                Return,   Agent,       Order,                  Purchase,   PZ},
    {WZ,                 Issue,    Agent,       Order,                  Sale},
    {SU,                 Service,  Agent,       Order,                  Sale},
    {PZZ,                Return,   Agent,       Order,                  Sale,       WZ},
    {{RW, RWD, RU, RZ},  Issue,    Commision,   {},                     CardIssue},
    {{ZW, PB},           Return,   Commision,   {},                     CardReturn, RW},
    {{ZWR, PWR},         Return,   Commision,   {},                     None,       RW},
    {PO,                 Return,   Commision,   Waste,                  CardWaste,  RW},
    {{PP, PW, ZPP, ZPW}, Receive,  Commision,   {Employer, Defect},     Output},
    {RWN,                Issue,    Employer,    {}},
    {ZWN,                Return,   Employer,    {},                     None,       RWN},
    {PK,                 Receive,  {},          {}},
    {MW,                 Issue,    {},          Agent},
    {MP,                 Return,   Reference,   {},                     None,       MW},
    {PZL,                Issue,    {},          Employer},
    {MMMinus,            Transfer, TargetStock, {}},
    {{INW, REM},         Count,    {},          {}},
};
// clang-format on

} // namespace

const KindRule* FindKindRule(TDocType docType)
{
    const auto* rule = std::ranges::find_if(KindRules, [&](const KindRule& each) { return each.Kinds.Has(docType); });
    return rule == std::end(KindRules) ? nullptr : rule;
}
