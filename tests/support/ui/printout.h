// Reads printouts back the way their reader would: as the text of their PDF, as pictures, with a bar-code scanner.
#pragma once

#include "report/drawing.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

// In its texts every run of blanks is one plain blank, and lines are trimmed: a table row reads "1 Śruba 1 200,00".
class Printout {
public:
    explicit Printout(Rpt::Pages pages = {});

    int PageCount() const { return static_cast<int>(m_pages.size()); }
    bool IsLandscape(int page = 1) const { return m_pages.at(page - 1).IsLandscape(); }

    QString Text() const { return m_texts.join('\n'); }
    // What is drawn on a page, for a look that the text does not tell.
    const Rpt::Page& PageAt(int page) const { return m_pages.at(page - 1); }
    QString PageText(int page) const { return m_texts.value(page - 1); }

    // Whether the texts occur in this order; a failure shows the whole printout.
    testing::AssertionResult Reads(const QStringList& texts) const;

    // The colour of the first line of text that reads `text`, blanks at its ends aside; 0 when there is none.
    QRgb ColorOf(const QString& text) const;

    // The payloads on a page in sorted order, their check characters verified and removed.
    QStringList BarCodes(int page = 1) const;

    // Saves <name>-1.png, <name>-2.png ... in the folder that VARNEL_SHOTS names; does nothing when it is not set.
    void Shot(const QString& name) const;

private:
    Rpt::Pages m_pages;
    QStringList m_texts;
};

// Where what a page prints begins and ends, in millimetres from the sheet's top edge; the firm's stamp in the sheet's
// corner, above every margin, is not counted.
struct PrintedSpan {
    double Top = 0;
    double Bottom = 0;
};
PrintedSpan PrintedSpanOf(const Rpt::Page& page);

// Runs the action, which must open one preview, and closes that preview.
Printout CatchPrintout(const std::function<void()>& action);

// One text for each page.
QStringList ReadPdf(const QString& path);

// What the bars say letter for letter, check character included, in sorted order.
QStringList ScanCode39(const QImage& image);
