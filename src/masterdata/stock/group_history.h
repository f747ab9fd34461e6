// The turnover of a warehouse, or of one item in it, summed by kind of document.
#pragma once

#include "core/types.h"

#include <QString>

// Modal.
void ExecuteGroupHistory(TId stockId, TId itemId);

// "Przychód {kg}"; without a unit, "Przychód {Ilość}".
QString TitleInUnit(const QString& title, const QString& unitCode);
