// All that a printout needs: include this, build reports, and show them. See docs/printouts.md.
#pragma once

#include "report/code39.h"
#include "report/report.h"

// Several reports in one preview. Each starts on a new page.
class TAPrintComposite {
public:
    TAPrintComposite& AddReport(Rpt::Report report);

    Rpt::Pages LayOut(const Rpt::Stationery& stationery, const Rpt::Progress& progress = {}) const;

    // Returns when the preview is closed, and forgets the reports. Says "Wydruk pusty" when they have no page.
    void Preview();

private:
    std::vector<Rpt::Report> m_reports;
};

namespace Rpt {

void Preview(Report report);

// Prints at once on the workstation's default printer; where it has none, the preview shows what would be printed,
// to be printed or saved from there.
void PrintAtOnce(Report report);

} // namespace Rpt
