// The number by which people know a warehouse document.
#pragma once

#include "core/definitions/kinds.h"
#include "core/types.h"

#include <QString>

// "PZ/00012/HAN"; a correction of any kind reads "KOR/00003/HAN".
QString FormatDocumentNumber(bool isCorrection, TDocType docType, qint64 number, const QString& stockCode);
