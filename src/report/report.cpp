#include "report/report.h"

#include "core/dates.h"
#include "data/admin/firm_settings.h"
#include "data/admin/print_colours.h"
#include "report/logos.h"

#include <algorithm>

namespace Rpt {
namespace {

constexpr QSizeF A4(210, 297);
constexpr double Margin = 10;
constexpr double HeaderHeight = 5;
constexpr double FooterHeight = 12;
constexpr double LogoHeight = 6;
constexpr double ItemGap = 3;

// Fills the pages with bands. Each sheet starts with what stands above its body, and a band's marks go straight to
// their place on the sheet.
class PageFlow {
public:
    // The first sheet and those after it have their own marks above the body, and the body at its own corner.
    struct SheetStart {
        Drawing Above;
        QPointF BodyCorner;
    };

    PageFlow(double height, SheetStart first, SheetStart later)
        : m_height(height), m_first(std::move(first)), m_later(std::move(later))
    {
        m_sheets.push_back(m_first.Above);
    }

    // An item of the report starts, apart from the one before by a gap.
    void Start() { m_gap = m_fresh ? 0 : ItemGap; }

    // The bands of the item, in one or more runs; none is kept with a band of the next run.
    void Add(std::vector<Band> bands)
    {
        for (auto band = bands.begin(); band != bands.end(); ++band) {
            const bool leads = band == bands.begin() || !std::prev(band)->KeepWithNext;
            const double kept = leads ? KeptHeight(band, bands.end()) : 0;
            if (m_broken || Lacks(kept, *band) || Lacks(band->Content.Height, *band))
                OpenPage(*band);
            Put(*band);
        }
    }

    void Break() { m_broken = !m_fresh; }
    std::vector<Drawing> Finish() { return std::move(m_sheets); }

private:
    using BandIterator = std::vector<Band>::iterator;

    static double KeptHeight(BandIterator band, BandIterator end)
    {
        double height = band->Content.Height;
        while (band->KeepWithNext && ++band != end)
            height += band->Content.Height;
        return height;
    }

    double Room() const { return m_height - (m_sheets.size() > 1 ? HeaderHeight : 0) - m_bodyHeight - m_gap; }

    double WholePage(const Band& band) const
    {
        return m_height - HeaderHeight - (band.PageTop ? band.PageTop->Get().Height : 0);
    }

    // What no page could hold starts where it is, unless hardly anything would stay there. The page top of a band
    // that fits is never drawn.
    bool Lacks(double height, const Band& band) const
    {
        constexpr double WorthStarting = 20;
        return !m_fresh && height > Room() && (height <= WholePage(band) || Room() < WorthStarting);
    }

    void OpenPage(const Band& band)
    {
        // Pages of one table hold about as many marks as each other; the room to spare takes the footer, and a page
        // that holds a little more than the one before it.
        const std::vector<Mark>& start = m_later.Above.Marks;
        const std::size_t previous = m_sheets.back().Marks.size();
        std::vector<Mark>& marks = m_sheets.emplace_back().Marks;
        marks.reserve(std::max(start.size(), previous + previous / 8 + 16));
        marks.insert(marks.end(), start.begin(), start.end());
        m_bodyHeight = 0;
        if (band.PageTop && band.PageTop->Get().Height < m_height / 2)
            Place(band.PageTop->Get(), 0);
        m_fresh = true;
        m_broken = false;
        m_gap = 0;
    }

    void Put(Band& band)
    {
        while (band.Content.Height > Room()) {
            Place(band.Content.TakeTop(Room()), m_gap);
            OpenPage(band);
        }
        Place(std::move(band.Content), m_gap);
    }

    // Under what the body holds, after the gap. A mark is moved to its place in the body, then with the body to its
    // place on the sheet.
    void Place(Drawing drawing, double gap)
    {
        const double top = m_bodyHeight + gap;
        const QPointF corner = (m_sheets.size() == 1 ? m_first : m_later).BodyCorner;
        std::vector<Mark>& marks = m_sheets.back().Marks;
        for (Mark& mark : drawing.Marks) {
            mark.Rect.translate(0, top);
            mark.Rect.translate(corner);
            marks.push_back(std::move(mark));
        }
        m_bodyHeight = std::max(m_bodyHeight, top + drawing.Height);
        m_fresh = false;
        m_gap = 0;
    }

    double m_height;
    SheetStart m_first;
    SheetStart m_later;
    std::vector<Drawing> m_sheets;
    double m_bodyHeight = 0;
    double m_gap = 0;
    bool m_fresh = true;
    bool m_broken = false;
};

Block Footer(const ReportOptions& options, const Stationery& stationery, int number, bool last)
{
    const Block pageNumber = options.PageLabel.isEmpty() ? QString() : options.PageLabel + QString::number(number);
    const Block notes = Stack{Text("Data wydruku " + stationery.PrintTime).If(options.PrintTime),
                              Text(last ? options.LastText : options.MoreText).Color(Grey).If(options.More)};
    return Stack(
        {Rule(), Beside{Picture(stationery.Logo, LogoHeight), pageNumber.Center(), notes.Size(8).Italic().Right()}},
        0.5);
}

void StampReportPage(Drawing& sheet, double sheetWidth, const QString& stamp)
{
    constexpr QPointF Corner(4.5, 3);
    sheet.Place(Text(stamp.simplified()).Size(7.5).NoWrap().Draw({}, sheetWidth - 2 * Corner.x()), Corner.x(),
                Corner.y());
}

Context ApplyPrintColors(const Stationery& stationery)
{
    return {.Palette = stationery.Colors};
}

} // namespace

Stationery LoadStationery()
{
    return {LoadPrintColours(), GetIdentityLine(), GetStampText(), LoadReportLogo(),
            Now().toString("yyyy-MM-dd HH:mm")};
}

Report::Report(QString name, ReportOptions options) : Options(std::move(options)), m_name(std::move(name)) {}

Report& Report::Add(const Block& block)
{
    m_items.emplace_back(block);
    return *this;
}

Report& Report::Add(Table table)
{
    m_items.emplace_back(std::move(table));
    return *this;
}

Report& Report::NewPage()
{
    m_items.emplace_back(PageBreak{});
    return *this;
}

bool Report::HasPages() const
{
    return !Options.SkipEmpty || std::ranges::any_of(m_items, [](const auto& item) {
        const Table* table = std::get_if<Table>(&item);
        return table && !table->IsEmpty();
    });
}

Pages Report::LayOut(const Stationery& stationery, int firstPage, const Progress& progress) const
{
    if (!HasPages())
        return {};

    const QSizeF size = Options.Landscape ? A4.transposed() : A4;
    const double left = Options.LeftMargin;
    const double width = size.width() - left - Margin;
    const double footerTop = size.height() - Options.BottomMargin - FooterHeight;
    const Context context = ApplyPrintColors(stationery);

    const Block header =
        Text(Options.Continuation.value_or("Kontynuacja \"" + m_name + "\" ...")).Size(8).Italic().Right().NoWrap();
    PageFlow::SheetStart first;
    StampReportPage(first.Above, size.width(), Options.External ? stationery.StampText : stationery.IdentityLine);
    PageFlow::SheetStart later = first;
    const double top = Options.TopMargin;
    first.BodyCorner = {left, top};
    later.Above.Place(header.Draw(context, width), left, top);
    later.BodyCorner = {left, top + HeaderHeight};

    PageFlow flow(footerTop - top, std::move(first), std::move(later));
    for (const auto& item : m_items) {
        if (const Table* table = std::get_if<Table>(&item)) {
            flow.Start();
            table->Bands(
                context, width, [&](std::vector<Band> run) { flow.Add(std::move(run)); }, progress);
        } else if (const Block* block = std::get_if<Block>(&item); !block) {
            flow.Break();
        } else if (Drawing drawn = block->Draw(context, width); drawn.Height > 0) {
            flow.Start();
            flow.Add({{std::move(drawn)}});
        }
    }

    std::vector<Drawing> sheets = flow.Finish();
    int number = firstPage;
    Pages pages;
    pages.reserve(sheets.size());
    for (Drawing& sheet : sheets) {
        sheet.Place(Footer(Options, stationery, number++, &sheet == &sheets.back()).Draw(context, width), left,
                    footerTop + ItemGap);
        pages.push_back({size, std::move(sheet.Marks)});
    }
    return pages;
}

Report TableReport(const QString& title, std::vector<Field> filters, Table table, ReportOptions options)
{
    const QRgb filterColor = options.FilterColor;
    Report report(title, std::move(options));
    report.Add(Title(title)).Add(Filters(std::move(filters), filterColor)).Add(std::move(table));
    return report;
}

} // namespace Rpt
