#include "support/ui/printout.h"

#include "report/output.h"
#include "report/preview_window.h"
#include "support/ui/harness.h"

#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int ScanDpi = 400;
constexpr int ShotDpi = 110;
constexpr int MostPagesShot = 6;

QString OutputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1))
        throw Error("Cannot run " + program);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString Tidied(const QString& page)
{
    QStringList lines;
    for (const QString& line : page.split('\n'))
        lines << line.simplified();
    lines.removeAll(QString());
    return lines.join('\n');
}

QString PayloadOf(const QString& bars)
{
    const QString alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
    const QString data = bars.chopped(1);
    qsizetype sum = 0;
    for (const QChar character : data)
        sum += alphabet.indexOf(character);
    return bars.back() == alphabet[sum % alphabet.size()] ? data : "wrong check character: " + bars;
}

} // namespace

Printout::Printout(Rpt::Pages pages) : m_pages(std::move(pages))
{
    if (m_pages.empty())
        return;
    const QTemporaryDir folder;
    OrThrow(Rpt::SavePdf(m_pages, folder.filePath("printout.pdf")));
    m_texts = ReadPdf(folder.filePath("printout.pdf"));
}

testing::AssertionResult Printout::Reads(const QStringList& texts) const
{
    const QString whole = Text();
    qsizetype from = 0;
    for (const QString& text : texts) {
        const QString wanted = Tidied(text);
        from = whole.indexOf(wanted, from);
        if (from < 0)
            return testing::AssertionFailure() << '"' << wanted.toStdString() << "\" is missing or out of order in:\n"
                                               << whole.toStdString();
        from += wanted.size();
    }
    return testing::AssertionSuccess();
}

QRgb Printout::ColorOf(const QString& text) const
{
    for (const Rpt::Page& page : m_pages) {
        for (const Rpt::Mark& mark : page.Marks) {
            if (mark.Kind == Rpt::Mark::Shape::Text && mark.Text.trimmed() == text.trimmed())
                return mark.Color;
        }
    }
    return 0;
}

QStringList Printout::BarCodes(int page) const
{
    QStringList payloads;
    for (const QString& bars : ScanCode39(Rpt::RenderPage(m_pages.at(page - 1), ScanDpi)))
        payloads << PayloadOf(bars);
    return payloads;
}

void Printout::Shot(const QString& name) const
{
    if (qEnvironmentVariableIsEmpty("VARNEL_SHOTS"))
        return;
    for (int i = 0; i < std::min(PageCount(), MostPagesShot); ++i)
        ::Shot(Rpt::RenderPage(m_pages[i], ShotDpi), name + '-' + QString::number(i + 1));
}

PrintedSpan PrintedSpanOf(const Rpt::Page& page)
{
    // The stamp stands 3 mm from the top edge, in small type.
    constexpr double StampBottom = 5;
    PrintedSpan span{.Top = page.Size.height(), .Bottom = 0};
    for (const Rpt::Mark& mark : page.Marks) {
        if (mark.Rect.top() > StampBottom)
            span.Top = std::min(span.Top, mark.Rect.top());
        span.Bottom = std::max(span.Bottom, mark.Rect.bottom());
    }
    return span;
}

Printout CatchPrintout(const std::function<void()>& action)
{
    const auto pages = std::make_shared<Rpt::Pages>();
    ExpectDialog("TARptView", [pages](QWidget& preview) { *pages = dynamic_cast<TARptView&>(preview).Pages(); });
    action();
    return Printout(*pages);
}

QStringList ReadPdf(const QString& path)
{
    QStringList pages = OutputOf("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"}).split('\f');
    pages.removeLast();
    for (QString& page : pages)
        page = Tidied(page);
    return pages;
}

QStringList ScanCode39(const QImage& image)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("bars.pgm");
    image.convertToFormat(QImage::Format_Grayscale8).save(path);
    QStringList codes = OutputOf("zbarimg", {"--quiet", "--raw", "--nodbus", "-Sdisable", "-Scode39.enable", path})
                            .split('\n', Qt::SkipEmptyParts);
    codes.sort();
    return codes;
}
