// A report: blocks and tables that flow over A4 pages inside the firm's page frame.
#pragma once

#include "report/document_blocks.h"
#include "report/table.h"

#include <variant>

namespace Rpt {

struct ReportOptions {
    bool Landscape = false;
    // Millimetres; the right margin is 10, as these are unless they leave room for binding or a letterhead.
    double LeftMargin = 10;
    double TopMargin = 10;
    // Below the footer, in millimetres.
    double BottomMargin = 10;

    // Yields no page unless one of its tables has a detail row.
    bool SkipEmpty = false;

    // The number of its first page; 0 goes on from the report before it.
    int FirstPage = 0;

    // The header from the second page on; by default `Kontynuacja "<name>" ...`.
    std::optional<QString> Continuation{};

    // Before the page number; empty prints no number.
    QString PageLabel = "Strona ";

    bool PrintTime = true;
    bool More = true; // One of the next two ends every page.
    QString MoreText = "Dalej ...";
    QString LastText = "Ostatnia";

    // Stamped with the firm's header name in place of its identity line.
    bool External = false;

    // Of the filter values under the title of a table report.
    QRgb FilterColor = Navy;
};

// What the firm puts on every page.
struct Stationery {
    TPrintColors Colors = PrintColors;
    QString IdentityLine{};
    QString StampText{};
    QImage Logo{};
    QString PrintTime{};
};

// Read anew for every printout, so a change of the firm's data shows at once.
Stationery LoadStationery();

class Report {
public:
    // The name is what continuation pages quote; nothing is printed for it on the first page.
    explicit Report(QString name, ReportOptions options = {});

    // Puts it under what is there, after a small gap. It is divided only when no page could hold it whole.
    Report& Add(const Block& block);

    // Runs over as many pages as it needs.
    Report& Add(Table table);

    // What is added next starts a page.
    Report& NewPage();

    const QString& Name() const { return m_name; }
    bool HasPages() const;

    Pages LayOut(const Stationery& stationery, int firstPage = 1, const Progress& progress = {}) const;

    ReportOptions Options;

private:
    struct PageBreak {};

    QString m_name;
    std::vector<std::variant<Block, Table, PageBreak>> m_items;
};

// The common printout of a list or an analysis: a title, the filter lines, one table.
Report TableReport(const QString& title, std::vector<Field> filters, Table table, ReportOptions options = {});

} // namespace Rpt
