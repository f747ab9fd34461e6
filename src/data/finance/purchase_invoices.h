// The purchase register: the suppliers' invoices and corrections, their lines by VAT rate, the warehouse documents
// that they cover, and the register's symbols.
#pragma once

#include "core/definitions/kinds.h"
#include "core/result.h"
#include "core/types.h"
#include "data/dictionaries/dictionary.h"

#include <optional>
#include <vector>

// A symbol that divides the purchase VAT register.
struct ExInvoiceCode {
    TId Id = 0;
    QString Code; // Fixed for life.
    QString Info;
};

extern const Dictionary<ExInvoiceCode> ExInvoiceCodeDictionary;

Result<TId> InsertExInvoiceCode(const ExInvoiceCode& code);
Result<> UpdateExInvoiceCode(const ExInvoiceCode& code);
Result<> DeleteExInvoiceCode(TId id);
std::optional<ExInvoiceCode> GetExInvoiceCode(TId id);
std::vector<ExInvoiceCode> LoadExInvoiceCodeList();
LookupList LoadExInvoiceCodeLookup();

// `exinvoicecontent.Kind`; 2 is never written.
enum class TPurchaseKind { RawMaterials = 0, Goods = 1, Cooperation = 3, FixedAssets = 4, Other = 5 };

// The ledger columns that a line's net goes to, as `BookPos` counts them.
inline constexpr int LedgerColumnOfBookPos[] = {10, 11, 13, 15};

// One side of a register line. Amounts are in the base currency.
struct InvoiceExSide {
    TId CodeId = 0;
    TId AccountId = 0;   // only for other purchases
    TId CommisionId = 0; // only for other purchases
    bool R = false;      // a fixed asset
    TMoney Netto = 0;    // a line of 0 is not shown, and is not stored
    TMoney PayVat = 0;   // charged
    TMoney BackVat = 0;  // deductible
    TId VatId = 0;
    TPercent Percent = 0;
    QString VatCode;
    QString CodeCode; // the register symbol
    QString Info;
    TPurchaseKind Kind = TPurchaseKind::RawMaterials;
    int BookPos = 0;
};

struct TInvoiceExData {
    TId Id = 0; // 0 until it is stored
    InvoiceExSide Was;
    InvoiceExSide ToBe;
};

using TInvoiceExList = std::vector<TInvoiceExData>;

struct InvoiceEx {
    TId Id = 0;
    bool Cor = false;
    TId AgentId = 0;
    QString Code; // the supplier's number
    TDay RegDate = 0;
    TDay VatDate = 0;
    TDay IncDate = 0;
    TDay PayDate = 0;
    TId ValutId = 0;
    TRate Reprice = RateScale;
    TMoney Brutto = 0; // in the invoice's currency, as is the part paid at once
    TMoney PayPart = 0;
    QString Info;
    TInvoiceExList Lines = {};
    TDatabaseIdArray DocumentIds = {};
    // The ledger event of an entry that registration makes; 0 takes the default purchase event.
    TId BookEventId = 0;
};

// The invoice with its lines and its linked documents.
std::optional<InvoiceEx> GetInvoiceEx(TId id);

// An invoice without a line that has a net, and with nothing to pay, is refused: "Dokument nie zawiera żadnej
// pozycji". A line of net 0 is none: registration deletes it.
bool HoldsNothing(const InvoiceEx& invoice);

// Both write the invoice, its lines and its links, and make or refresh its ledger entry, in one transaction.
Result<TId> InsertInvoiceEx(const InvoiceEx& invoice);
Result<> UpdateInvoiceEx(const InvoiceEx& invoice);
// Deletes the ledger entry with the invoice, or nothing at all.
Result<> DeleteInvoiceEx(TId id);

// A warehouse document that the invoice may cover.
struct InvoiceExDocument {
    TId Id = 0;
    TDocType DocType{};
    QString Number;
    TDay RegDate = 0;
    TDay DocDate = 0;
};

// The supplier's receipts, outside services and returns that are this invoice's, or nobody's and registered from 38
// days before to 20 days after its date; a document whose quantities come to nothing is left out.
std::vector<InvoiceExDocument> LoadInvoiceExDocumentCandidates(TId agentId, TId invoiceId, TDay docDate);
// The value of the documents' lines, returns counted negative.
TMoney GetInvoiceExDocumentsValue(const TDatabaseIdArray& documentIds);
