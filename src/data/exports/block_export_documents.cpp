#include "data/exports/block_export_documents.h"

#include "core/definitions/names.h"
#include "core/numbers.h"
#include "data/dictionaries/contractors.h"
#include "data/documents/document_number.h"
#include "data/sales/invoice_number.h"

namespace {

// Categories of the schemes on values and nets.
constexpr int RawMaterials = int(TSchemeCategory::RawMaterials);
constexpr int Goods = int(TSchemeCategory::Goods);
constexpr int Products = int(TSchemeCategory::Products);
constexpr int Services = int(TSchemeCategory::Services);

// The category of a warehouse line by its item kind; none for work centres and locations, which are not posted.
std::optional<int> StockLineCategory(int wordType, bool issueOrItsReturn)
{
    switch (static_cast<TIndexKind>(wordType)) {
    case TIndexKind::RawMaterial:
        return RawMaterials;
    case TIndexKind::SemiProduct:
        return issueOrItsReturn ? Products : RawMaterials;
    case TIndexKind::Product:
        return issueOrItsReturn ? Products : Goods;
    case TIndexKind::Goods:
        return Goods;
    case TIndexKind::Tool:
        return issueOrItsReturn ? Goods : RawMaterials;
    case TIndexKind::ExternalService:
    case TIndexKind::OwnService:
        return Services;
    default:
        return std::nullopt;
    }
}

int SaleLineCategory(int wordType)
{
    switch (static_cast<TIndexKind>(wordType)) {
    case TIndexKind::SemiProduct:
    case TIndexKind::Product:
        return Products;
    case TIndexKind::Goods:
    case TIndexKind::Tool:
        return Goods;
    case TIndexKind::ExternalService:
    case TIndexKind::OwnService:
        return Services;
    default:
        return RawMaterials;
    }
}

bool MatchesParams(const AccountScheme& scheme, const SchemeParams& params)
{
    return scheme.Params.ParamB == params.ParamB && scheme.Params.ParamC == params.ParamC &&
           scheme.Params.ParamD == params.ParamD && scheme.Params.ParamE == params.ParamE;
}

// A register entry of a document: its gross and net by the lines' rate and register code.
struct TVatVocRecord {
    TId VatId = 0;
    BlockExportSetup::VatRate Rate; // what the lines' rate stands for, the default where it is none or gone
    QString Code;
    QString Name;
    TMoney Net = 0;
    TMoney Gross = 0;
};

class Registers {
public:
    void Add(TId vatId, const BlockExportSetup::VatRate& rate, const QString& code, const QString& name, TMoney net,
             TMoney gross)
    {
        const QString key = QString::number(vatId) + QChar(0x1f) + code;
        auto found = m_index.constFind(key);
        if (found == m_index.cend()) {
            found = m_index.insert(key, m_entries.size());
            m_entries.push_back({vatId, rate, code, name, 0, 0});
        }
        m_entries[*found].Net += net;
        m_entries[*found].Gross += gross;
    }
    QString Write(TExportTemplate kind, TDay vatDate, ExportIdList& rates) const
    {
        QString text;
        for (const TVatVocRecord& entry : m_entries) {
            TBlockValues values;
            values.Texts = {
                {"registercode", entry.Code},
                {"registername", entry.Name},
                {"registerpercent", ExportRegisterPercent(entry.Rate.Percent)},
                {"registernetto", ExportAmount(entry.Net)},
                {"registervat", ExportAmount(entry.Gross - entry.Net)},
                {"registerbrutto", ExportAmount(entry.Gross)},
                {"docvatdate", ExportDate(vatDate)},
            };
            AppendExportBlock(text, kind, values);
            // The file describes the rate at which the entry is registered.
            rates.Add(entry.Rate.Id);
        }
        return text;
    }

private:
    std::vector<TVatVocRecord> m_entries;
    QHash<QString, size_t> m_index;
};

void AddAgent(TBlockValues& values, const QString& prefix, const ExportContractor& agent)
{
    const TExportAddress address = SplitExportAddress(agent);
    values.Texts.insert(prefix + "id", agent.Id == 0 ? QString() : QString::number(agent.Id));
    values.Texts.insert(prefix + "code", ShownAgentCode(agent.Code));
    values.Texts.insert(prefix + "name", agent.Name);
    values.Texts.insert(prefix + "nip", agent.Nip);
    values.Texts.insert(prefix + "postal", address.Postal);
    values.Texts.insert(prefix + "city", address.City);
    values.Texts.insert(prefix + "street", address.Street);
}

void AddCountry(TBlockValues& values, const QString& l, const QString& countryCode)
{
    const bool domestic = l == u"1";
    values.Texts.insert("agentcountryname", domestic ? QStringLiteral("Polska") : QString());
    values.Texts.insert("agentcountrycode", domestic ? QStringLiteral("PL") : countryCode);
}

TDay DayOr(TDay day, TDay instead)
{
    return day == 0 ? instead : day;
}

struct SaleRegisterName {
    QString Code;
    QString Name;
};

// The registers of domestic and of export sales, by the item kind's group: raw materials, products, goods, services.
const SaleRegisterName DomesticRegisters[] = {{"FVS", "Sprzedaż surowców - Kraj"},
                                              {"FVW", "Sprzedaż wyrobów - Kraj"},
                                              {"FVT", "Sprzedaż towarów - Kraj"},
                                              {"FVU", "Sprzedaż usług - Kraj"}};
const SaleRegisterName ExportRegisters[] = {{"EXS", "Sprzedaż surowców - Eksport"},
                                            {"EXW", "Sprzedaż wyrobów - Eksport"},
                                            {"EXT", "Sprzedaż towarów - Eksport"},
                                            {"EXU", "Sprzedaż usług - Eksport"}};

// The register of a sales line, by the invoice's type and the item's kind; none for a kind outside the groups.
SaleRegisterName SaleRegister(TInvoiceType type, bool correction, bool noVat, int wordType)
{
    if (type == TInvoiceType::FZ)
        return {"FVZ", "Sprzedaż zaliczkowa - Kraj"};
    const bool exported = type == TInvoiceType::FE;
    if (correction)
        return exported ? SaleRegisterName{"KOREX", "Korekty sprzedaży - Eksport"}
                        : SaleRegisterName{"KORFV", "Korekty sprzedaży - Kraj"};
    if (!exported && noVat)
        return {"NPV", "Sprzedaż nie podlegająca VAT - Kraj"};
    const SaleRegisterName* registers = exported ? ExportRegisters : DomesticRegisters;
    switch (static_cast<TIndexKind>(wordType)) {
    case TIndexKind::RawMaterial:
        return registers[0];
    case TIndexKind::SemiProduct:
    case TIndexKind::Product:
        return registers[1];
    case TIndexKind::Goods:
    case TIndexKind::Tool:
        return registers[2];
    case TIndexKind::ExternalService:
    case TIndexKind::OwnService:
        return registers[3];
    default:
        return {};
    }
}

TSchemeKind SaleSchemeKind(TInvoiceType type)
{
    switch (type) {
    case TInvoiceType::FZ:
        return TSchemeKind::PrepaidSale;
    case TInvoiceType::FW:
        return TSchemeKind::InternalSale;
    case TInvoiceType::FE:
        return TSchemeKind::ExportSale;
    case TInvoiceType::PA:
        return TSchemeKind::RetailSale;
    default:
        return TSchemeKind::DomesticSale;
    }
}

} // namespace

std::optional<TSchemeKind> SchemeKindOfDocType(TDocType type)
{
    for (const TSchemeKind kind : AccountSchemeTable.Codes()) {
        if (AccountSchemeTable[kind].DocType == type)
            return kind;
    }
    return std::nullopt;
}

TDocTypes PostedDocTypes()
{
    TDocTypes types;
    for (const TSchemeKind kind : AccountSchemeTable.Codes()) {
        if (const auto type = AccountSchemeTable[kind].DocType)
            types.Add(*type);
    }
    return types;
}

TMoney ExportSaleLineNet(const ExportSaleLine& line)
{
    const qint64 price = RoundDiv(Wide(line.Price) * (HundredPercent - line.Discount), 100'000);
    return Hundredth * RoundDiv(Wide(price) * line.Count, QuantityScale);
}

BlockExportWriter::BlockExportWriter(const BlockExportSetup& setup) : m_setup(setup), m_schemes(setup.Schemes) {}

QString BlockExportWriter::WriteStockDocuments(const std::vector<ExportStockDocument>& documents,
                                               const QSet<TId>& tickedPurchases, const QSet<TId>& tickedSales)
{
    QString text;
    for (const ExportStockDocument& document : documents) {
        m_collected.Documents.Add(document.Id);
        const std::optional<TSchemeKind> kind = SchemeKindOfDocType(document.DocType);
        if (!kind || document.Lines.empty())
            continue;
        const TAccountSchemeRecord& row = AccountSchemeTable[*kind];
        const bool hasAgent = document.Agent.Id != 0;
        SchemeParams params;
        params.ParamB = row.ParamB && document.PurchaseId != 0;
        params.ParamC = row.ParamC && hasAgent && document.Conn != u"0";
        params.ParamD = row.ParamD && hasAgent && document.Agent.L == u"0";
        const bool issueOrItsReturn = document.DocType == TDocType::WZ || document.DocType == TDocType::PZZ;
        TId waitsFor = 0;
        PendingPostings* pending = nullptr;
        if (document.SaleId != 0 && tickedSales.contains(document.SaleId)) {
            waitsFor = document.SaleId;
            pending = &m_pendingSales;
        } else if (document.PurchaseId != 0 && tickedPurchases.contains(document.PurchaseId)) {
            waitsFor = document.PurchaseId;
            pending = &m_pendingPurchases;
        }
        const QString number =
            FormatDocumentNumber(document.Corect, document.DocType, document.Number, document.StockCode);
        const TLineAccounts accounts{.Warehouse = m_setup.StockAccounts.value(document.StockId),
                                     .ProductionOrder = m_setup.CommCodeAccounts.value(document.CommCodeId)};
        DocumentPostings postings;
        TMoney sum = 0;
        for (const ExportStockLine& line : document.Lines) {
            sum += line.Value;
            const std::optional<int> category = row.Categories.Mask() == 0
                                                    ? std::optional<int>(RawMaterials)
                                                    : StockLineCategory(line.WordType, issueOrItsReturn);
            if (!category)
                continue;
            params.ParamA = *category;
            for (const SchemeIndex::Ranked& scheme : m_schemes.Of(*kind)) {
                if (scheme.Scheme->What != TValueKind::Value || scheme.Scheme->Params.ParamA != *category ||
                    !MatchesParams(*scheme.Scheme, params))
                    continue;
                if (pending) {
                    DocumentPostings one;
                    one.AddScheme(m_setup, scheme, line.Value, accounts, number);
                    for (const TBookVocRecord& entry : one.Entries())
                        pending->Add(waitsFor, entry);
                } else {
                    postings.AddScheme(m_setup, scheme, line.Value, accounts, line.Name);
                }
            }
        }
        if (pending)
            continue;
        const QString records =
            WritePostingBlocks(postings.Ordered(), {.Number = number, .Rate = RateScale, .WithInfo = false});
        if (records.isEmpty())
            continue;

        TBlockValues values;
        AddAgent(values, "agent", document.Agent);
        const QString value = ExportAmount(-sum);
        QString in, out, add, income = "0";
        if (issueOrItsReturn)
            add = value;
        else if ((DocInfoTable[document.DocType].Direction == TDirection::In) == row.ReverseDirection)
            out = value;
        else {
            in = value;
            income = "1";
        }
        const bool corrected = document.Corect && document.RefId != 0;
        values.Texts.insert("docid", QString::number(document.Id));
        values.Texts.insert("docmmyyyy", ExportPeriod(document.RegDate));
        values.Texts.insert("docregdate", ExportDate(document.RegDate));
        values.Texts.insert("doctype", DocInfoTable[document.DocType].Symbol);
        values.Texts.insert("doctypename", DocInfoTable[document.DocType].Name);
        values.Texts.insert("doccontentindexname", document.Lines.front().Name);
        values.Texts.insert("docokval", row.ExportOkValue);
        values.Texts.insert("docsubtype", row.ExportSubtype);
        values.Texts.insert("docnumber", number);
        values.Texts.insert("doccornumber", corrected ? FormatDocumentNumber(false, document.DocType,
                                                                             document.RefNumber, document.StockCode)
                                                      : QString());
        values.Texts.insert("doccordate", corrected ? ExportDate(document.RefRegDate) : QString());
        values.Texts.insert("doccorid", corrected ? QString::number(document.RefId) : QString());
        values.Texts.insert("docvalueIN", in);
        values.Texts.insert("docvalueOUT", out);
        values.Texts.insert("docvalueADD", add);
        values.Texts.insert("docisincome", income);
        values.Texts.insert("stockcode", document.StockCode);
        values.Texts.insert("username", document.UserName);
        values.Texts.insert("docvalue", value);
        values.Texts.insert("invoicecode", document.PurchaseCode);
        values.Lines.insert("DOCINVOICE", document.DocType == TDocType::PZ
                                              ? FillExportBlock(TExportTemplate::LinkedInvoice, values)
                                              : QString());
        values.Lines.insert("DOCRECORDS", records);
        AppendExportBlock(text, TExportTemplate::StockDocument, values);
        m_collected.Contractors.Add(document.Agent.Id);
        m_collected.Stocks.Add(document.StockId);
    }
    return text;
}

QString BlockExportWriter::WritePurchaseInvoices(const std::vector<ExportPurchaseInvoice>& invoices)
{
    QString text;
    for (const ExportPurchaseInvoice& invoice : invoices) {
        m_collected.PurchaseInvoices.Add(invoice.Id);
        const bool hasAgent = invoice.Agent.Id != 0;
        SchemeParams params;
        params.ParamB = invoice.LinkedId != 0;
        params.ParamC = hasAgent && invoice.Conn != u"0";
        params.ParamD = hasAgent && invoice.Agent.L == u"0";
        params.ParamE = invoice.PayDate - invoice.RegDate > 364;
        DocumentPostings postings;
        Registers registers;
        TMoney net = 0, vat = 0;
        for (const ExportPurchaseLine& line : invoice.Lines) {
            const TMoney gross = line.Netto + line.PayVat;
            net += line.Netto;
            vat += line.PayVat;
            registers.Add(line.VatId, m_setup.RateOf(line.VatId), line.RegisterCode, line.RegisterName, line.Netto,
                          gross);
            const TLineAccounts accounts{.Purchase = line.AccountId,
                                         .ProductionOrder = m_setup.CommCodeAccounts.value(line.CommCodeId)};
            for (const SchemeIndex::Ranked& scheme : m_schemes.Of(TSchemeKind::Purchase)) {
                if (!MatchesParams(*scheme.Scheme, params))
                    continue;
                switch (scheme.Scheme->What) {
                case TValueKind::Gross:
                    postings.AddScheme(m_setup, scheme, gross, accounts, line.Info);
                    break;
                case TValueKind::Vat:
                    postings.AddScheme(m_setup, scheme, line.PayVat, accounts, line.Info);
                    break;
                case TValueKind::Net:
                    if (scheme.Scheme->Params.ParamA == line.Kind)
                        postings.AddScheme(m_setup, scheme, line.Netto, accounts, line.Info);
                    break;
                default:
                    break;
                }
            }
        }
        std::vector<TBookVocRecord> entries = postings.Ordered();
        for (const TBookVocRecord& entry : m_pendingPurchases.Of(invoice.Id))
            entries.push_back(entry);
        const QString rate = ExportRate(invoice.Reprice);
        const QString records = WritePostingBlocks(
            entries,
            {.Number = invoice.Code, .ValutCode = invoice.ValutCode, .RateText = rate, .Rate = invoice.Reprice});
        if (records.isEmpty())
            continue;

        TBlockValues values;
        AddAgent(values, "agent", invoice.Agent);
        AddCountry(values, invoice.Agent.L, invoice.CountryCode);
        const bool foreignCurrency = !invoice.ValutCode.isEmpty();
        const bool foreign = foreignCurrency && params.ParamD;
        const bool eu = !invoice.CountryCode.isEmpty();
        QString code = foreign ? (eu ? "FWN" : "ENT") : foreignCurrency ? "FVZW" : "FVZ";
        if (invoice.Correction)
            code = foreign ? (eu ? "FWNK" : "ENTK") : foreignCurrency ? "FKZW" : "FKZ";
        values.Texts.insert("docid", QString::number(invoice.Id));
        values.Texts.insert("docnumber", invoice.Code);
        values.Texts.insert("doctype", code);
        values.Texts.insert("docinfo", invoice.Info);
        values.Texts.insert("docmnyyyy", ExportPeriod(invoice.RegDate));
        values.Texts.insert("docdocdate", ExportDate(invoice.RegDate));
        values.Texts.insert("docincdate", ExportDate(DayOr(invoice.IncDate, invoice.RegDate)));
        values.Texts.insert("docpaydate", ExportDate(DayOr(invoice.PayDate, invoice.RegDate)));
        values.Texts.insert("docvalutcode", invoice.ValutCode);
        values.Texts.insert("docrecount", rate);
        values.Texts.insert("doccontentindexname", invoice.Lines.empty() ? QString() : invoice.Lines.front().Info);
        values.Texts.insert("connectdocnumber",
                            invoice.LinkedId == 0
                                ? QString()
                                : FormatDocumentNumber(invoice.LinkedCorect, invoice.LinkedType, invoice.LinkedNumber,
                                                       invoice.LinkedStockCode));
        values.Texts.insert("stockcode", invoice.LinkedStockCode);
        values.Texts.insert("docvalutbrutto", ExportAmount(-invoice.Brutto));
        values.Texts.insert("docvat", ExportAmount(-vat));
        values.Texts.insert("docnetto", ExportAmount(-net));
        values.Texts.insert("docvalutnetto", ExportAmount(-RoundDiv(Wide(net) * RateScale, invoice.Reprice)));
        values.Texts.insert("docremind", ExportAmount(-(net + vat)));
        values.Lines.insert("DOCRECORDS", records);
        values.Lines.insert("DOCREGISTERS",
                            registers.Write(TExportTemplate::PurchaseRegister, DayOr(invoice.VatDate, invoice.RegDate),
                                            m_collected.VatRates));
        AppendExportBlock(text, TExportTemplate::PurchaseDocument, values);
        m_collected.Contractors.Add(invoice.Agent.Id);
    }
    return text;
}

QString BlockExportWriter::WriteSaleInvoices(const std::vector<ExportSaleInvoice>& invoices)
{
    QString text;
    for (const ExportSaleInvoice& invoice : invoices) {
        m_collected.SaleInvoices.Add(invoice.Id);
        const bool correction = invoice.CorectedId != 0;
        const TSchemeKind kind = SaleSchemeKind(invoice.Type);
        DocumentPostings postings;
        Registers registers;
        TMoney net = 0, gross = 0;
        for (const ExportSaleLine& line : invoice.Lines) {
            const TMoney lineNet = ExportSaleLineNet(line);
            net += lineNet;
            gross += line.Brutto;
            const BlockExportSetup::VatRate rate = m_setup.RateOf(line.VatId);
            const SaleRegisterName entry = SaleRegister(invoice.Type, correction, rate.NoVat, line.WordType);
            registers.Add(line.VatId, rate, entry.Code, entry.Name, lineNet, line.Brutto);
            const int category = invoice.Type == TInvoiceType::FZ ? RawMaterials : SaleLineCategory(line.WordType);
            for (const SchemeIndex::Ranked& scheme : m_schemes.Of(kind)) {
                switch (scheme.Scheme->What) {
                case TValueKind::Gross:
                    postings.AddScheme(m_setup, scheme, line.Brutto, {}, line.Name);
                    break;
                case TValueKind::Vat:
                    postings.AddScheme(m_setup, scheme, line.Brutto - lineNet, {}, line.Name);
                    break;
                case TValueKind::Net:
                    if (scheme.Scheme->Params.ParamA == category)
                        postings.AddScheme(m_setup, scheme, lineNet, {}, line.Name);
                    break;
                default:
                    break;
                }
            }
        }
        std::vector<TBookVocRecord> entries = postings.Ordered();
        for (const TBookVocRecord& entry : m_pendingSales.Of(invoice.Id))
            entries.push_back(entry);
        const QString number = FormatInvoiceNumber({.Type = invoice.Type,
                                                    .IsCorrection = correction,
                                                    .Number = invoice.Number,
                                                    .Code = invoice.Code,
                                                    .RegDate = invoice.RegDate});
        const QString rate = ExportRate(invoice.Rate);
        const QString records = WritePostingBlocks(
            entries, {.Number = number, .ValutCode = invoice.ValutCode, .RateText = rate, .Rate = invoice.Rate});
        if (records.isEmpty())
            continue;

        TBlockValues values;
        AddAgent(values, "agent", invoice.Payer);
        AddAgent(values, "buyagent", invoice.Buyer);
        AddCountry(values, invoice.Buyer.L, invoice.CountryCode);
        const bool eu = !invoice.CountryCode.isEmpty();
        QString code;
        if (invoice.Type == TInvoiceType::FE)
            code = eu ? (correction ? "WDTK" : "WDT") : (correction ? "EDTK" : "EDT");
        else if (!invoice.ValutCode.isEmpty())
            code = correction ? "FKSW" : "FVSW";
        else
            code = correction ? "FKS" : "FVS";
        const auto payForm = static_cast<TPaymentForm>(invoice.PayStyle);
        values.Texts.insert("docid", QString::number(invoice.Id));
        values.Texts.insert("docisreceipt", invoice.Type == TInvoiceType::PA ? "1" : "0");
        values.Texts.insert("doctypecode", GetInvoiceSymbol(invoice.Type, correction));
        values.Texts.insert("doctype", code);
        values.Texts.insert("docnumber", number);
        values.Texts.insert("doccornumber", correction ? FormatInvoiceNumber({.Type = invoice.Type,
                                                                              .Number = invoice.CorNumber,
                                                                              .Code = invoice.CorCode,
                                                                              .RegDate = invoice.CorRegDate})
                                                       : QString());
        values.Texts.insert("doccordate", correction ? ExportDate(invoice.CorRegDate) : QString());
        values.Texts.insert("docmnyyyy", ExportPeriod(invoice.RegDate));
        values.Texts.insert("docdocdate", ExportDate(invoice.RegDate));
        values.Texts.insert("docpaydate", ExportDate(DayOr(invoice.PayDate, invoice.RegDate)));
        values.Texts.insert("docvalutcode", invoice.ValutCode);
        values.Texts.insert("docrecount", rate);
        values.Texts.insert("docpayform", PaymentFormNames.Has(payForm) ? PaymentFormNames[payForm] : QString());
        values.Texts.insert("doccontentindexname", invoice.Lines.empty() ? QString() : invoice.Lines.front().Name);
        values.Texts.insert("docvat", ExportAmount(gross - net));
        values.Texts.insert("docnetto", ExportAmount(net));
        values.Texts.insert("docremind", ExportAmount(gross));
        values.Texts.insert("docvalutnetto", ExportAmount(RoundDiv(Wide(net) * RateScale, invoice.Rate)));
        values.Texts.insert("docvalutbrutto", ExportAmount(RoundDiv(Wide(gross) * RateScale, invoice.Rate)));
        values.Lines.insert("DOCRECORDS", records);
        values.Lines.insert("DOCREGISTERS",
                            registers.Write(TExportTemplate::SaleRegister, DayOr(invoice.VatDate, invoice.RegDate),
                                            m_collected.VatRates));
        AppendExportBlock(text, TExportTemplate::SaleDocument, values);
        m_collected.Contractors.Add(invoice.Payer.Id);
        m_collected.Contractors.Add(invoice.Buyer.Id);
    }
    return text;
}

QString AssembleBlockExport(const BlockExportParts& parts)
{
    const QString* ordered[] = {&parts.Info,      &parts.Contractors, &parts.Stocks,        &parts.VatRates,
                                &parts.Purchases, &parts.Sales,       &parts.StockDocuments};
    qsizetype size = 0;
    for (const QString* part : ordered)
        size += part->size();
    QString text;
    text.reserve(size);
    for (const QString* part : ordered)
        text += *part;
    return text;
}
