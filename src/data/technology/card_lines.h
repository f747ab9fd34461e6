// The lines of a technology card, and the rules about them that need no database.
#pragma once

#include "core/definitions/enum_set.h"
#include "core/types.h"

#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// Who does the work of a line. Stored as `Pmr`: bit 1 is the employee, bit 2 the machine.
enum class TPmr { Material, Employee, Machine, EmployeeAndMachine, ExternalService };
// The work that the firm does itself, and plans and books on labour documents.
inline constexpr auto LabourPmrs = EnumSet<TPmr>::Range(TPmr::Employee, TPmr::EmployeeAndMachine);

// The highest stage or position.
inline constexpr int LastLimitStep = 999;

// The quantities are for the card's technological quantity, in the component's base unit.
struct TLimitItem {
    TId Id = 0;
    TId VocabularyId = 0;
    TId ParentId = 0; // the operation that a material is attached to
    TQuantity Count = 0;
    TQuantity Waste = 0; // included in Count; of an operation by employee and machine, the employee's part
    int Weight = 0;      // an operation's stage or a material's position
    TPmr Pmr = TPmr::Material;
    bool NoMul = false; // the same whatever quantity is made
    QString Info;
    int Ext = 0; // not stored on a card: see NumberSiblings

    bool IsMaterial() const { return Pmr == TPmr::Material; }
    bool IsLabour() const { return LabourPmrs.Has(Pmr); }
};

using LimitItems = std::vector<TLimitItem>;

// "4.b": a stage or a position, with the letter that tells apart the lines which share it.
QString FormatStep(int weight, int ext);

// A norm given for `cardCount` whole units, for `quantity` instead. A card without a quantity describes one unit.
TQuantity ScaleNorm(TQuantity norm, qint64 cardCount, TQuantity quantity);
// The line with its norm and waste scaled so, unless it is NoMul.
TLimitItem ScaleLine(TLimitItem line, qint64 cardCount, TQuantity quantity);

// Sets Ext to 1, 2, 3 ... in each run of operations of one stage, and of materials of one parent and position; 0 for a
// line that is alone. The lines are ordered by parent and weight.
void NumberSiblings(LimitItems& lines);

// Passes each line to `insert`, which returns the id of its copy, and returns those ids by the old ones. A line arrives
// with the new id of its parent, or 0 when that is not among the earlier lines.
std::unordered_map<TId, TId> CopyLines(const LimitItems& lines, const std::function<TId(TLimitItem)>& insert);

struct MaterialUse {
    TId ProductId = 0;
    TId MaterialId = 0;
};

// The item and all that is made from it, directly or through other cards: what would make its card a loop.
std::unordered_set<TId> ItemsMadeFrom(TId item, std::vector<MaterialUse> uses);
