// The one layout of all invoices, receipts and corrections: what a sheet says, and the report that is made of it.
#pragma once

#include "data/dictionaries/contractors.h"
#include "data/sales/invoice_lines.h"
#include "report/print_composite.h"

// The labels of a sheet in one language, or in two.
struct InvoiceWording {
    bool WithEnglish = false;
    QString Continuation, Page, More, Last;
    QString Copies, IssueDate, Concerns, ConcernedDate;
    QString Seller, Buyer, Receiver, TaxNumber;
    QString Account, PaymentForm, DueDate, Days;
    QString Lp, Name, Pkwiu, Count, Unit, UnitPrice, Net, Tax, TaxRate, TaxAmount, Gross;
    QString Was, ToBe, CorrectionValue, Total, OfWhich;
    QString Paid, Remaining, ToPay, ToRepay, InWords;
    QString ReceiverSignature, IssuerSignature;
};

extern const InvoiceWording PolishWording;
extern const InvoiceWording BilingualWording;

struct SheetLine {
    qint64 Lp = 0;
    QString Name;
    QString Pkwiu;
    TQuantity Count = 0;
    QString Unit;
    TPercent Discount = 0;
    TMoney UnitPrice = 0;
    QString VatCode;
    LineAmounts Amounts;
};

// An invoice has one, without a caption; a correction has two.
struct SheetSection {
    QString Caption;
    std::vector<SheetLine> Lines;
};

// A row under the lines.
struct SheetSum {
    enum class Look { Plain, Total, GrossOnly };

    QString Label;
    LineAmounts Amounts;
    Look Kind = Look::Plain;
    QString VatCode;
};

struct InvoiceSheet {
    InvoiceWording Words;
    QString Title; // with the number
    QString Number;
    QString Concerns; // the invoice that a correction corrects
    TDay RegDate = 0;
    TDay DocDate = 0; // 0 leaves it out
    AgentHeader Buyer;
    std::optional<AgentHeader> Receiver;
    std::vector<Rpt::Field> Payment;
    std::vector<Rpt::Field> Details;
    QStringList Documents;

    bool ShowsDiscount = false;
    std::vector<SheetSection> Sections;
    std::vector<SheetSum> Sums;

    std::vector<Rpt::Field> Weights;
    QString RateNote;
    QString Info;
    TMoney Due = 0;
    bool MayBeRepaid = false; // then an amount that is not above 0 is named a repayment
    QString ValutCode;
    QString Issuer;
    bool StampsIdentity = false;      // in place of the firm's header name
    bool SaysIfMoreFollows = true;    // "Dalej ..." or "Ostatnia" after the page number
    bool PlaceBeforeDate = false;     // on the date's line, in place of a line of its own
    bool DocumentsUnderTexts = false; // in place of beside the terms
};

Rpt::Report SheetReport(const InvoiceSheet& sheet);

// A domestic address, stored as the post code, the city and the street, as the street over "post code, city"; a
// foreign one as it is stored, to be printed as it stands. Empty when it is too short to be an address. The papers of
// orders print their parties' addresses the same way.
QString PrintedAddress(const AgentHeader& agent);
// The same however short, for a paper that prints what is stored.
QString ArrangedAddress(const AgentHeader& agent);

// These two serve the cash voucher too.
Rpt::Block SellerBlock(const InvoiceWording& words);
// Leaves out a name, an address or a tax number too short to be one.
Rpt::Block ContractorBlock(const QString& caption, const AgentHeader& agent, const InvoiceWording& words);
