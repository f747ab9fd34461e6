// Cash reports: each closes a cash box's payments up to a day, under the box's next RK number. The payments that a
// report holds keep their dates, contractor and value from then on.
#pragma once

#include "core/result.h"
#include "core/types.h"

#include <optional>

struct CashReport {
    TId Id = 0;
    TId CodeId = 0; // the cash box
    qint64 Number = 0;
    TDay BegDate = 0;
    TDay EndDate = 0;
    QString SourceCode;
    QString ValutCode;
};

// What a report up to a day would take. Count 0 when there is nothing to report.
struct CashReportProposal {
    TDay FromDate = 0;
    qint64 Count = 0;
    TMoney Sum = 0; // inflows less outflows
    QString ValutCode;
    QString ValutName;
};

CashReportProposal GetCashReportProposal(TId sourceId, TDay toDate);
// Takes every payment of the source not yet reported up to toDate. fromDate is the proposal's, and the report is
// refused when another one has changed what a proposal would be now.
Result<TId> RegisterCashReport(TId sourceId, TDay toDate, TDay fromDate);
// Only the newest report of a source may go; its payments are released, and its number is given back while no later
// number has been given.
Result<> DeleteCashReport(TId id);
std::optional<CashReport> GetCashReport(TId id);
