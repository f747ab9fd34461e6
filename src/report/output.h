// Sends laid-out pages to a printer, a PDF file or a picture.
#pragma once

#include "core/result.h"
#include "report/drawing.h"

#include <QPagedPaintDevice>

namespace Rpt {

// Each sheet is turned as its page needs.
Result<> PrintPages(const Pages& pages, QPagedPaintDevice& device, int copies = 1);

// The text stays text, to be searched and copied.
Result<> SavePdf(const Pages& pages, const QString& path);

QImage RenderPage(const Page& page, double dotsPerInch);

// The pages after a trip through a temporary file, which is gone on return.
Result<Pages> Spooled(const Pages& pages);

} // namespace Rpt
