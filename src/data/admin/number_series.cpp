#include "data/admin/number_series.h"

#include "core/dates.h"
#include "core/sql/sql.h"

StateKey DocumentSeries(TDocType type)
{
    return {StateGroups::DocumentNumbers, static_cast<int>(type)};
}

StateKey InvoiceSeries(TInvoiceType type, TId invoiceCodeId)
{
    constexpr int SeriesPerSymbol = 8;
    return {StateGroups::InvoiceNumbers, invoiceCodeId * SeriesPerSymbol + static_cast<int>(type)};
}

StateKey InvoiceCorrectionSeries(TInvoiceType type)
{
    return {StateGroups::CorrectionNumbers, static_cast<int>(type)};
}

qint64 NextDocumentNumber(TDocType type)
{
    return NextSeriesNumber(DocumentSeries(type));
}

bool ReleaseInvoiceNumber(StateKey series, qint64 number)
{
    if (GetStateValue(series) != number + 1)
        return false;
    SetStateValue(series, number);
    return true;
}

bool CanSetStartingNumber(StateKey series)
{
    if (GetStateValue(series).value_or(1) != 1)
        return false;
    constexpr TDocTypes OpeningKinds{TDocType::BZ, TDocType::INW, TDocType::REM, TDocType::BO};
    return !Exists("select flow.Id from document join flow on flow.DocumentId=document.Id"
                   " where document.DocType not in (%s) and document.RegDate<%d and document.Corect=0"
                   " and flow.ActualCount<>0",
                   OpeningKinds, FirstDayOfYear(GetSystemYear()));
}

Result<> SetStartingNumber(StateKey series, qint64 number)
{
    return LockedWrite("state write, document write, flow write", [&]() -> Result<> {
        if (CanSetStartingNumber(series))
            SetStateValue(series, number);
        return {};
    });
}
