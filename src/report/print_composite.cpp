#include "report/print_composite.h"

#include "core/busy_state.h"
#include "report/output.h"
#include "report/preview_window.h"
#include "ui/message_dialog.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <utility>

TAPrintComposite& TAPrintComposite::AddReport(Rpt::Report report)
{
    if (report.HasPages())
        m_reports.push_back(std::move(report));
    return *this;
}

Rpt::Pages TAPrintComposite::LayOut(const Rpt::Stationery& stationery, const Rpt::Progress& progress) const
{
    const int count = static_cast<int>(m_reports.size());
    Rpt::Pages pages;
    int number = 1;
    for (int i = 0; i < count; ++i) {
        const Rpt::Progress partProgress = [&](int percent) {
            if (progress)
                progress((100 * i + percent) / count);
        };
        if (m_reports[i].Options.FirstPage > 0)
            number = m_reports[i].Options.FirstPage;
        Rpt::Pages part = m_reports[i].LayOut(stationery, number, partProgress);
        number += static_cast<int>(part.size());
        std::ranges::move(part, std::back_inserter(pages));
        partProgress(100);
    }
    return pages;
}

void TAPrintComposite::Preview()
{
    const TAPrintComposite shown = std::exchange(*this, {});
    if (shown.m_reports.empty()) {
        ShowInfo("Wydruk pusty");
        return;
    }
    const Rpt::Stationery stationery = Rpt::LoadStationery();
    TARptView([&](const Rpt::Progress& progress) { return shown.LayOut(stationery, progress); }).ShowModal();
}

void Rpt::Preview(Report report)
{
    TAPrintComposite().AddReport(std::move(report)).Preview();
}

void Rpt::PrintAtOnce(Report report)
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull())
        return Preview(std::move(report));
    if (!report.HasPages()) {
        ShowInfo("Wydruk pusty");
        return;
    }
    QPrinter device(printer, QPrinter::HighResolution);
    device.setDocName(report.Name());
    device.setPageSize(QPageSize::A4);
    device.setFullPage(true);
    const BusyState busy("Drukowanie ...");
    CheckResult(PrintPages(report.LayOut(LoadStationery()), device));
}
