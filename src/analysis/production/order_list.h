// The list of production orders chosen by opening date, state and key: a print-only dialog and its printout, which the
// material shortage also puts before its own for the orders ticked there.
#pragma once

#include "analysis/production/order_list_queries.h"
#include "core/types.h"
#include "report/report.h"

#include <optional>

void ExecuteAnalizeCommisionList();

// What the printout says it was chosen by.
struct CommisionListTexts {
    QString Range;     // "od ... do ..." or "cały"
    QString OpenClose; // "aktywne oraz zamknięte", "tylko aktywne" or "tylko zamknięte"
    QString Key;       // the key's code, or "wszystkie"
};

// "Lista wybranych zleceń" of the orders in the order of their ids, with its filter lines when texts are given.
Rpt::Report CommisionListReport(const TDatabaseIdArray& ids, const std::optional<CommisionListTexts>& texts);
// The orders that the selection picks and their rows, of one moment; "Wydruk pusty" when it picks none.
void PrintCommisionList(const OrderSelection& selection, const CommisionListTexts& texts);
