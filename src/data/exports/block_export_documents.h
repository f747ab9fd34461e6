// The document blocks of the nested-block accounting export: warehouse documents, purchase invoices and sales
// invoices with receipts, from loaded structs to text. Pure.
#pragma once

#include "core/definitions/kinds.h"
#include "data/exports/block_export_format.h"
#include "data/exports/block_export_postings.h"

#include <optional>

struct ExportStockLine {
    int WordType = 0; // `vocabulary1.WordType`
    TMoney Value = 0;
    QString Name;
};

struct ExportStockDocument {
    TId Id = 0;
    TDocType DocType = TDocType::PZ;
    bool Corect = false;
    qint64 Number = 0;
    TDay RegDate = 0;
    ExportContractor Agent; // Id 0 without one
    QString Conn;
    // The corrected document, for a correction.
    TId RefId = 0;
    qint64 RefNumber = 0;
    TDay RefRegDate = 0;
    TId PurchaseId = 0;
    QString PurchaseCode;
    TId SaleId = 0;
    TId StockId = 0;
    QString StockCode;
    TId CommCodeId = 0;
    QString UserName;
    std::vector<ExportStockLine> Lines;
};

struct ExportPurchaseLine {
    TId VatId = 0;
    TMoney Netto = 0;
    TMoney PayVat = 0;
    QString Info;
    int Kind = 0; // the category
    TId AccountId = 0;
    TId CommCodeId = 0;
    QString RegisterCode;
    QString RegisterName;
};

struct ExportPurchaseInvoice {
    TId Id = 0;
    bool Correction = false;
    QString Code;
    TDay RegDate = 0;
    TDay VatDate = 0;
    TDay IncDate = 0;
    TDay PayDate = 0;
    TRate Reprice = RateScale;
    TMoney Brutto = 0;
    QString Info;
    ExportContractor Agent;
    QString Conn;
    QString CountryCode;
    QString ValutCode; // empty for the base currency
    // The first warehouse document linked to it.
    TId LinkedId = 0;
    bool LinkedCorect = false;
    TDocType LinkedType = TDocType::PZ;
    qint64 LinkedNumber = 0;
    QString LinkedStockCode;
    std::vector<ExportPurchaseLine> Lines;
};

struct ExportSaleLine {
    TId VatId = 0;
    TQuantity Count = 0;
    TMoney Price = 0;
    TPercent Discount = 0;
    TMoney Brutto = 0;
    QString Name;
    int WordType = 8; // 8 without an item
};

struct ExportSaleInvoice {
    TId Id = 0;
    TInvoiceType Type = TInvoiceType::FV;
    TId CorectedId = 0;
    qint64 Number = 0;
    QString Code;
    TDay RegDate = 0;
    TDay PayDate = 0;
    TDay VatDate = 0;
    int PayStyle = 0;
    ExportContractor Payer; // the payer, else the buyer
    ExportContractor Buyer;
    QString CountryCode; // the buyer's
    QString ValutCode;   // empty for the base currency
    TRate Rate = RateScale;
    // The corrected invoice, for a correction.
    qint64 CorNumber = 0;
    TDay CorRegDate = 0;
    QString CorCode;
    std::vector<ExportSaleLine> Lines;
};

// The net of a sales line in ten-thousandths: the discounted price in hundredths times the count, in hundredths.
TMoney ExportSaleLineNet(const ExportSaleLine& line);

// Writes the document blocks of one export and collects what its master-data blocks and marks need. The warehouse
// documents go first: those of a ticked invoice are posted within the invoice's block.
class BlockExportWriter {
public:
    explicit BlockExportWriter(const BlockExportSetup& setup);

    QString WriteStockDocuments(const std::vector<ExportStockDocument>& documents, const QSet<TId>& tickedPurchases,
                                const QSet<TId>& tickedSales);
    QString WritePurchaseInvoices(const std::vector<ExportPurchaseInvoice>& invoices);
    QString WriteSaleInvoices(const std::vector<ExportSaleInvoice>& invoices);

    const BlockExportCollected& Collected() const { return m_collected; }

private:
    const BlockExportSetup& m_setup;
    SchemeIndex m_schemes;
    PendingPostings m_pendingSales;
    PendingPostings m_pendingPurchases;
    BlockExportCollected m_collected;
};

// The scheme row that posts a warehouse document type, if any.
std::optional<TSchemeKind> SchemeKindOfDocType(TDocType type);
// The document types that some scheme row posts.
TDocTypes PostedDocTypes();

// The whole file: INFO, contractors, warehouses, VAT rates, then the purchase, sales and warehouse documents.
struct BlockExportParts {
    QString Info;
    QString Contractors;
    QString Stocks;
    QString VatRates;
    QString Purchases;
    QString Sales;
    QString StockDocuments;
};
QString AssembleBlockExport(const BlockExportParts& parts);
