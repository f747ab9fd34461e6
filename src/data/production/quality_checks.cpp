#include "data/production/quality_checks.h"

#include "core/definitions/fixed_texts.h"
#include "core/numbers.h"
#include "core/sql/locked_write.h"
#include "core/sql/sql.h"

TQuantity QualityCheck::DetailOperations() const
{
    return OprDenominator != 0 ? MulDiv(OprNominator, Count, OprDenominator) : 0;
}

TQuantity QualityCheck::DefectiveOf(TQuantity defectCount) const
{
    return OprDenominator != 0 ? MulDiv(OprNominator, defectCount, OprDenominator) : 0;
}

TQuantity QualityCheck::DefectCountOf(TQuantity defective) const
{
    return OprNominator != 0 ? MulDiv(OprDenominator, defective, OprNominator) : 0;
}

Result<> SaveQualityVerdict(const QualityVerdict& verdict)
{
    return LockedWrite("operationout write,oprrepeat write,defect write", [&]() -> Result<> {
        if (!Exists(Sql("select FlowId from operationout where FlowId=%d", verdict.FlowId)))
            return Refuse("Operacja została wycofana przez innego użytkownika.");
        // The codes were offered before another workstation could delete them.
        if (verdict.OprRepeatId > 0 && !Exists("select Id from oprrepeat where Id=%d", verdict.OprRepeatId))
            return Refuse(OprRepeatDeletedText);
        if (verdict.DefectId > 0 && !Exists("select Id from defect where Id=%d", verdict.DefectId))
            return Refuse(DefectDeletedText);
        Execute("update operationout set OprRepeatId=%d,DefectId=%d,DefectCount=%d where FlowId=%d",
                verdict.OprRepeatId, verdict.DefectId, verdict.DefectCount, verdict.FlowId);
        return {};
    });
}
