// The reads of the cash reports' list and printout.
#pragma once

#include "core/types.h"
#include "data/finance/payments.h"

struct ListedCashReport {
    TId Id = 0;
    TId CodeId = 0;
    qint64 Number = 0;
    TDay BegDate = 0;
    TDay EndDate = 0;
    QString SourceCode;
    QString ValutCode;
    TMoney Income = 0;
    TMoney Outcome = 0;
};

// The reports that begin in the year, of one cash box or, for 0, of all of them.
std::vector<ListedCashReport> LoadCashReports(TId sourceId, int year);

struct CashReportLine {
    qint64 Number = 0;
    TDay PayDate = 0;
    TPaymentKind Kind{};
    QString Info;
    TMoney Value = 0;
    QString AgentName;
    QString AgentCode;
};

// In the order of their dates.
std::vector<CashReportLine> LoadCashReportLines(TId reportId);
