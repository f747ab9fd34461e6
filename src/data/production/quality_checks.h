// The quality controller's verdict on an executed operation: the reason code of an extra operation, and how many of
// its detail operations were defective and why. Nothing else of the booking changes.
#pragma once

#include "core/result.h"
#include "core/types.h"

// The defective amount of a booked line as the controller enters it, in detail operations (thousandths).
struct QualityCheck {
    qint64 OprNominator = 0;
    qint64 OprDenominator = 0;
    TQuantity Count = 0; // the booked amount, in the operation item's unit
    bool NoMul = false;  // a set-up takes no defects
    bool OnCard = true;  // an extra operation needs a reason code

    // The detail operations booked.
    TQuantity DetailOperations() const;
    // The stored defective amount shown in detail operations.
    TQuantity DefectiveOf(TQuantity defectCount) const;
    // The defective detail operations stored in the item's unit.
    TQuantity DefectCountOf(TQuantity defective) const;
    bool DefectiveValid(TQuantity defective) const { return defective >= 0 && defective <= DetailOperations(); }
    bool NeedsDefect(TQuantity defective) const { return !NoMul && defective != 0; }
};

struct QualityVerdict {
    TId FlowId = 0;
    TId OprRepeatId = 0;
    TId DefectId = 0;
    TQuantity DefectCount = 0;
};

// Writes the verdict into every work record of the line; refused when the line has none any more.
Result<> SaveQualityVerdict(const QualityVerdict& verdict);
