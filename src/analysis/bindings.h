// Binds the entries through which the menu and other folders open the analyses.
#pragma once

void BindAnalysisEntries();
