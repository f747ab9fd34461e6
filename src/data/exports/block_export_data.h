// The nested-block accounting export's reads and its marks: the ticked documents loaded into the structs of the pure
// writers, the file's text put together, and the exported rows marked.
#pragma once

#include "core/result.h"
#include "data/exports/block_export_documents.h"

#include <functional>

// The ticked rows of the export window.
struct BlockExportSelection {
    std::vector<TId> Documents;
    std::vector<TId> PurchaseInvoices;
    std::vector<TId> SaleInvoices;
};

struct BlockExportFile {
    QString Text;
    BlockExportCollected Collected;
};

BlockExportSetup LoadBlockExportSetup();
// Each refuses when a line's header is gone meanwhile.
Result<std::vector<ExportStockDocument>> LoadExportStockDocuments(const std::vector<TId>& ids);
Result<std::vector<ExportPurchaseInvoice>> LoadExportPurchaseInvoices(const std::vector<TId>& ids);
Result<std::vector<ExportSaleInvoice>> LoadExportSaleInvoices(const std::vector<TId>& ids);

// Told the step done of the steps of an export.
using ExportProgress = std::function<void(int done, int steps)>;

// The whole file's text, with the ids that it names; refuses when a document's lines lose their header.
Result<BlockExportFile> BuildBlockExport(const BlockExportSelection& selection, const QString& department,
                                         const QString& area, const ExportProgress& progress = {});
// Marks what the export read, in one transaction; rows that the ledger holds, or that an export marked, keep their
// mark.
Result<> MarkBlockExported(const BlockExportCollected& collected);
