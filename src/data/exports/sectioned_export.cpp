#include "data/exports/sectioned_export.h"

#include "core/dates.h"
#include "core/export_file.h"
#include "core/numbers.h"
#include "data/dictionaries/contractors.h"
#include "data/sales/invoice_number.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace {

constexpr int InfoFields = 24;
constexpr int HeaderFields = 62;
constexpr int ContractorNameCut = 40;

enum TForeignTrade { Domestic, Export, Community };

struct SlotSums {
    TMoney OwnNet = 0;
    TMoney OwnGross = 0;
    TMoney SettledNet = 0;
    TMoney SettledGross = 0;
    bool IsEmpty() const { return OwnNet == 0 && OwnGross == 0 && SettledNet == 0 && SettledGross == 0; }
};

// An invoice worked out: its sums per rate, and its texts.
struct Node {
    const SectionedInvoice* Invoice = nullptr;
    std::vector<SlotSums> Slots;
    TForeignTrade Trade = Domestic;
    bool Settles = false;
    int WordType = 0;
    SectionedTotals Totals;
};

// A text field: on one line, in double quotes, with those inside it turned into apostrophes.
QString Quoted(QStringView text)
{
    QString field = OnOneLine(text);
    field.replace(u'"', u'\'');
    return u'"' + field + u'"';
}

QString Amount(TMoney value)
{
    return PointFixed(value, 4);
}

QString Date(TDay day)
{
    return CompactDate(day) + "000000";
}

struct Adress {
    QString PostCode;
    QString City;
    QString Street;
};

// Split before the line breaks are taken out: the first line is the post code, the second the city, the rest the
// street. A header from abroad is free text in the order of its country, so it is given whole as the street, and no
// line of it poses as the post code or the city.
Adress SplitAdress(const SectionedContractor& contractor)
{
    QString rest = contractor.Adress;
    rest.remove(u'\n');
    if (!contractor.Domestic) {
        QStringList lines = rest.split(u'\r');
        for (QString& line : lines)
            line = line.trimmed();
        lines.removeAll(QString());
        return {.Street = lines.join(", ")};
    }
    const auto cut = [&rest] {
        const qsizetype end = rest.indexOf(u'\r');
        const QString token = end < 0 ? rest : rest.left(end);
        rest = end < 0 ? QString() : rest.mid(end + 1);
        return token.trimmed();
    };
    Adress split;
    split.PostCode = cut();
    split.City = cut();
    split.Street = rest.trimmed();
    return split;
}

QStringList ContractorFields(const SectionedContractor& contractor)
{
    const Adress adress = SplitAdress(contractor);
    return {Quoted(ShownAgentCode(contractor.Code)),
            Quoted(contractor.Name.left(ContractorNameCut)),
            Quoted(contractor.Name),
            Quoted(adress.City),
            Quoted(adress.PostCode),
            Quoted(adress.Street),
            Quoted(contractor.Nip)};
}

QString NumberText(TInvoiceType type, bool isCorrection, qint64 number, const QString& code, TDay regDate)
{
    return FormatInvoiceNumber(
        {.Type = type, .IsCorrection = isCorrection, .Number = number, .Code = code, .RegDate = regDate});
}

// The unit net in hundredths, then the net and the VAT in ten-thousandths, each rounded half away from zero.
void AddLine(SlotSums& sums, const SectionedLine& line, TRate rate, TPercent percent, bool settled)
{
    const qint64 unit = RoundDiv(Wide(10) * line.Price * (HundredPercent - line.Discount), rate);
    const TMoney net = Hundredth * RoundDiv(Wide(unit) * line.Count, QuantityScale);
    const TMoney vat = Hundredth * RoundDiv(Wide(net) * percent, 100'000);
    (settled ? sums.SettledNet : sums.OwnNet) += net;
    (settled ? sums.SettledGross : sums.OwnGross) += net + vat;
}

// A rate of 0 would divide by nothing: such an invoice counts at par.
TRate RateOf(const SectionedInvoice& invoice)
{
    return invoice.Rate > 0 ? invoice.Rate : RateScale;
}

QString KindText(const Node& node, int& subkind)
{
    const SectionedInvoice& invoice = *node.Invoice;
    if (invoice.Type == TInvoiceType::FZ) {
        subkind = invoice.IsCorrection ? 38 : 37;
        return invoice.IsCorrection ? "korekta zaliczki" : "zaliczka";
    }
    subkind = node.Settles ? 39 : 0;
    if (node.Settles)
        return "faktura końcowa";
    if (invoice.IsCorrection)
        return "korekta faktury";
    return "sprzedaż " + DefIndexTable[TIndexKind(node.WordType)].Name;
}

QString RateName(const Node& node, const SectionedVatRate& rate)
{
    switch (node.Trade) {
    case Export:
        return "ex";
    case Community:
        return "ue";
    case Domestic:
        break;
    }
    QString code = rate.Code;
    if (const qsizetype percent = code.indexOf(u'%'); percent >= 0)
        code.remove(percent, 1);
    return code;
}

std::vector<Node> WorkOut(const SectionedExport& data)
{
    QHash<TId, int> slotOf;
    for (int slot = 0; slot < int(data.Rates.size()); ++slot)
        slotOf.insert(data.Rates[slot].Id, slot);
    std::vector<Node> nodes;
    nodes.reserve(data.Invoices.size());
    for (const SectionedInvoice& invoice : data.Invoices) {
        Node& node = nodes.emplace_back();
        node.Invoice = &invoice;
        node.Slots.resize(data.Rates.size());
        if (invoice.Type == TInvoiceType::FE)
            node.Trade = invoice.Contractor.Foreign ? Community : Export;
        node.Settles = !invoice.Settled.empty();
        const TRate rate = RateOf(invoice);
        for (const bool settled : {false, true}) {
            for (const SectionedLine& line : settled ? invoice.Settled : invoice.Lines) {
                if (!settled)
                    node.WordType = line.WordType;
                if (const auto slot = slotOf.constFind(line.VatId); slot != slotOf.cend())
                    AddLine(node.Slots[*slot], line, rate, data.Rates[*slot].Percent, settled);
            }
        }
        SectionedTotals& totals = node.Totals;
        totals.Id = invoice.Id;
        totals.NumberText =
            (invoice.IsCorrection ? "KOR " : "") +
            NumberText(invoice.Type, invoice.IsCorrection, invoice.Number, invoice.Code, invoice.RegDate);
        totals.ContractorCode = ShownAgentCode(invoice.Contractor.Code);
        int subkind = 0;
        totals.KindText = KindText(node, subkind);
        totals.Currency = invoice.Currency.isEmpty() ? data.BaseCurrency : invoice.Currency;
        for (const SlotSums& sums : node.Slots) {
            if (sums.IsEmpty())
                continue;
            ++totals.Records;
            totals.Net += sums.OwnNet - sums.SettledNet;
            totals.Gross += sums.OwnGross - sums.SettledGross;
        }
        totals.Vat = totals.Gross - totals.Net;
    }
    return nodes;
}

QString InfoRecord(const SectionedExport& data)
{
    const QString cityLine = data.Firm.CityLine.trimmed();
    const qsizetype blank = cityLine.indexOf(u' ');
    QString postCode = blank < 0 ? cityLine : cityLine.left(blank);
    postCode.remove(u',');
    const QString city = blank < 0 ? QString() : cityLine.mid(blank + 1).trimmed();
    const QStringList fields{
        Quoted(u"1.05.1"),
        "0",
        "1250",
        Quoted(QString(ProductName)),
        Quoted(data.Firm.HeaderName),
        Quoted(data.Firm.HeaderName),
        Quoted(data.Firm.SellerName),
        Quoted(city),
        Quoted(postCode.trimmed()),
        Quoted(data.Firm.Street),
        Quoted(data.Firm.Nip),
        Quoted(u"MAG"),
        Quoted(u"Główny"),
        Quoted(u"Magazyn główny"),
        {},
        {},
        Date(data.From),
        ' ' + Date(data.To),
        Quoted(data.User.trimmed()),
        Date(data.Today),
        Quoted(u"Polska"),
        Quoted(u"PL"),
        {},
        "0",
    };
    Q_ASSERT(fields.size() == InfoFields);
    return fields.join(u',');
}

QString HeaderRecord(const SectionedExport& data, const Node& node)
{
    const SectionedInvoice& invoice = *node.Invoice;
    const SectionedTotals& totals = node.Totals;
    int subkind = 0;
    KindText(node, subkind);
    QStringList fields;
    fields.reserve(HeaderFields);
    fields << Quoted(invoice.IsCorrection ? u"KFS" : u"FS") << "1"
           << "0" << QString::number(invoice.Number) << QString()
           << (invoice.Code.isEmpty() ? QString() : Quoted(invoice.Code)) << Quoted(totals.NumberText);
    if (invoice.IsCorrection) {
        fields << Quoted(NumberText(invoice.CorrectedType, false, invoice.CorrectedNumber, invoice.CorrectedCode,
                                    invoice.CorrectedRegDate))
               << CompactDate(invoice.CorrectedRegDate);
    } else {
        fields << QString() << QString();
    }
    fields << QString() << QString();
    fields << ContractorFields(invoice.Contractor);
    fields << Quoted(totals.KindText) << QString() << Quoted(data.Firm.IssuePlace) << Date(invoice.RegDate)
           << Date(invoice.DocDate) << QString() << QString::number(totals.Records) << "1" << QString()
           << Amount(totals.Net) << Amount(totals.Vat) << Amount(totals.Gross);
    for (int field = 31; field <= 34; ++field)
        fields << QString();
    fields << Date(invoice.PayDate != 0 ? invoice.PayDate : invoice.DocDate) << QString() << Amount(totals.Gross) << "0"
           << "0"
           << "0" << QString::number(subkind) << Quoted(u"Administrator") << QString() << QString() << Amount(0)
           << Amount(0) << Quoted(totals.Currency) << PointTrimmed(RateOf(invoice), 6);
    for (int field = 49; field <= 52; ++field)
        fields << QString();
    fields << "0"
           << "0" << QString::number(int(node.Trade)) << QString() << Amount(0) << QString() << Amount(0)
           << Quoted(u"Polska") << Quoted(u"PL") << "0";
    Q_ASSERT(fields.size() == HeaderFields);
    return fields.join(u',');
}

QString ContentRecord(const Node& node, const SectionedVatRate& rate, const SlotSums& sums)
{
    const TMoney ownVat = sums.OwnGross - sums.OwnNet;
    const TMoney settledVat = sums.SettledGross - sums.SettledNet;
    const QStringList fields{
        Quoted(RateName(node, rate)),
        PointFixed(rate.Percent, 1),
        Amount(sums.OwnNet - sums.SettledNet),
        Amount(ownVat - settledVat),
        Amount(sums.OwnGross - sums.SettledGross),
        Amount(sums.OwnNet),
        Amount(ownVat),
        Amount(sums.OwnGross),
        Amount(sums.SettledNet),
        Amount(settledVat),
        Amount(sums.SettledGross),
        Amount(sums.SettledNet),
        Amount(settledVat),
        Amount(sums.SettledGross),
    };
    return fields.join(u',');
}

void AddSection(ExportLines& lines, QStringView header)
{
    lines.Add({});
    lines.Add(u"[NAGLOWEK]");
    lines.Add(header);
    lines.Add({});
    lines.Add(u"[ZAWARTOSC]");
}

} // namespace

std::vector<SectionedTotals> SectionedTotalsOf(const SectionedExport& data)
{
    std::vector<SectionedTotals> totals;
    for (Node& node : WorkOut(data))
        totals.push_back(std::move(node.Totals));
    return totals;
}

QByteArray WriteSectionedExport(const SectionedExport& data)
{
    ExportLines lines;
    lines.Add(u"[INFO]");
    lines.Add(InfoRecord(data));
    const std::vector<Node> nodes = WorkOut(data);
    std::vector<const SectionedContractor*> contractors;
    QSet<TId> seen;
    for (const Node& node : nodes) {
        AddSection(lines, HeaderRecord(data, node));
        for (std::size_t slot = 0; slot < node.Slots.size(); ++slot) {
            if (!node.Slots[slot].IsEmpty())
                lines.Add(ContentRecord(node, data.Rates[slot], node.Slots[slot]));
        }
        const SectionedContractor& contractor = node.Invoice->Contractor;
        if (contractor.Id != 0 && !seen.contains(contractor.Id)) {
            seen.insert(contractor.Id);
            contractors.push_back(&contractor);
        }
    }
    AddSection(lines, Quoted(u"KONTRAHENCI"));
    for (const SectionedContractor* contractor : contractors) {
        QStringList fields{"2"};
        fields << ContractorFields(*contractor);
        for (int field = 0; field < 23; ++field)
            fields << QString();
        lines.Add(fields.join(u','));
    }
    AddSection(lines, Quoted(u"GRUPYKONTRAHENTOW"));
    AddSection(lines, Quoted(u"CECHYKONTRAHENTOW"));
    return lines.Bytes();
}
