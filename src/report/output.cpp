#include "report/output.h"

#include "core/file_write.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryFile>

namespace Rpt {
namespace {

const QString PrintFailedText = "Nie udało się wydrukować. Sprawdź drukarkę lub nazwę pliku.";
const QString SpoolFailedText = "Nie udało się zapisać wydruku w pliku tymczasowym.";

void TurnSheet(QPagedPaintDevice& device, const Page& page)
{
    QPageLayout layout(QPageSize(QPageSize::A4), page.IsLandscape() ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF());
    layout.setMode(QPageLayout::FullPageMode);
    device.setPageLayout(layout);
}

} // namespace

Result<> PrintPages(const Pages& pages, QPagedPaintDevice& device, int copies)
{
    QPainter painter;
    for (int copy = 0; copy < copies; ++copy) {
        for (const Page& page : pages) {
            TurnSheet(device, page);
            if (!(painter.isActive() ? device.newPage() : painter.begin(&device)))
                return Refuse(PrintFailedText);
            PaintPage(painter, page, device.logicalDpiX());
        }
    }
    if (painter.isActive() && !painter.end())
        return Refuse(PrintFailedText);
    return {};
}

Result<> SavePdf(const Pages& pages, const QString& path)
{
    // The writer tells no reason when it cannot write, so the path is looked at first.
    if (!FileTargetProblem(path).isEmpty())
        return Refuse(FileWriteRefusal(path));
    QPdfWriter writer(path);
    writer.setCreator("Varnel");
    return PrintPages(pages, writer);
}

QImage RenderPage(const Page& page, double dotsPerInch)
{
    QImage image((page.Size * dotsPerInch / MillimetresPerInch).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPage(painter, page, dotsPerInch);
    painter.end();
    return image;
}

Result<Pages> Spooled(const Pages& pages)
{
    QTemporaryFile file;
    if (!file.open())
        return Refuse(SpoolFailedText);

    QDataStream stream(&file);
    for (const Page& page : pages)
        stream << page;
    if (!file.flush() || !file.seek(0))
        return Refuse(SpoolFailedText);

    Pages spooled(pages.size());
    for (Page& page : spooled)
        stream >> page;
    if (stream.status() != QDataStream::Ok)
        return Refuse(SpoolFailedText);
    return spooled;
}

} // namespace Rpt
