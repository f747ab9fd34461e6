#include "data/documents/document_number.h"

#include "core/numbers.h"

QString FormatDocumentNumber(bool isCorrection, TDocType docType, qint64 number, const QString& stockCode)
{
    const QString symbol = isCorrection ? QStringLiteral("KOR") : DocInfoTable[docType].Symbol;
    return symbol + '/' + ZeroPadInt(number, 5) + '/' + stockCode;
}
