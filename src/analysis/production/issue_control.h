// What one production order needs, lacks, got and got beyond its card, valued, with its printout.
#pragma once

#include "analysis/production/issue_control_queries.h"

void ShowAnalizeCommision();
void ExecuteAnalizeCommisionFor(TId commisionId);

void PrintIssueControl(const IssueControlRequestFilter& filter);
