// The card of a production order and the lines issued to it, for setting them side by side.
#pragma once

#include "analysis/production/issue_technology_rows.h"

std::vector<TAddRecord> LoadCommisionCard(TId commisionId);
// Grouped, one line per pair of the card line's item and the issued item.
std::vector<IssuedLine> LoadCommisionIssues(TId commisionId, bool grouped);
