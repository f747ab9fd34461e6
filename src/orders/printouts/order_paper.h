// The one report of the papers that orders and requests for offers send out: the firm and the other parties, the
// lines, the remarks, the totals, a date and the signatures. What a paper holds is filled in by its own printout.
#pragma once

#include "data/dictionaries/contractors.h"
#include "report/print_composite.h"

struct OrderPaperParty {
    QString Caption;
    AgentHeader Agent;
    QString PersonName;
    bool ShowsTaxNumber = true; // when there is one
};

struct OrderPaperLine {
    QString Name; // the other side's own code of the item, and its name
    QString Unit;
    TQuantity Count = 0;
    TDay DoneDate = 0;
    QString Price; // with its currency; empty for a line without a price
};

struct OrderPaper {
    QString Number; // "250001-ZO"
    QString Title;  // of one line or two
    bool CentresTitle = false;
    double TitlePoints = Rpt::DocumentTitlePoints;
    QString IssuePlace;
    TDay IssueDate = 0;
    QString SelfCaption = "Firma:";
    std::vector<OrderPaperParty> Parties;
    bool ShowsDates = true;  // the column "Data realiz."
    bool ShowsPrices = true; // the column "Cena"
    QString PriceCaption = "Cena";
    QString LinesHeading; // over the lines, when there is one
    std::vector<OrderPaperLine> Lines;
    QStringList Totals; // right under the remarks
    QString Info;
    std::vector<Rpt::Field> Dates; // over the signatures
    std::vector<Rpt::Signature> Signatures;
    QString Footer; // the issuer's own lines under the dates, broken by LF
    bool PrintsWithoutLines = true;
    // In millimetres: above the letterhead, and under the page footer.
    double TopMargin = 10;
    double BottomMargin = 10;
};

Rpt::Report OrderPaperReport(const OrderPaper& paper);
