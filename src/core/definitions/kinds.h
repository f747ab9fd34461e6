// The kinds of items, warehouses, documents, invoices and production orders, and what each kind allows.
#pragma once

#include "core/definitions/code_table.h"

#include <QString>

// How the stock of an item kind is valued.
enum class TValuation { Fifo, Lifo, WeightedAverage, RegisteredPrice, None };

// `vocabulary1.WordType`.
enum class TIndexKind {
    RawMaterial,
    SemiProduct,
    Product,
    Goods,
    Tool,
    ExternalService,
    Operation,
    OwnService,
    Location
};
using TIndexKinds = EnumSet<TIndexKind>;

// `stock.StockType`.
enum class TStockType { SUR, PWY, WYG, HAN, NAR, UOB, OPR, USL, SOC, BRA, ODP, DEP, REK };
using TStockTypes = EnumSet<TStockType>;

// clang-format off
// `document.DocType`.
enum class TDocType
{
    BZ, PZ, WZZ, WZ, PZZ, RW, ZW, ZWR, PO, RWN, ZWN, PK, MW, MP, PZL, PP, PW, PPN, MMPlus, MMMinus,
    RWD, PWR, PB, SU, RPN, ZU, RU, RZ, ZPP, ZPW, INW, REM, BO
};
// clang-format on
using TDocTypes = EnumSet<TDocType>;

// The series in which corrections of all warehouse documents are numbered. It has no row in `DocInfoTable`.
inline constexpr auto CorrectionDocType = static_cast<TDocType>(255);

enum class TDirection { Out, In };

// `invoice.InvoiceType`: prepaid, domestic, internal, export, pro forma, intra-EU acquisition, retail receipt.
enum class TInvoiceType { FZ, FV, FW, FE, FP, WNT, PA };
using TInvoiceTypes = EnumSet<TInvoiceType>;

// `commcode.CommType`, the kind of a production order.
enum class TCommType { Product, NonProduct, NonProduction, Service };
using TCommTypes = EnumSet<TCommType>;

// What a line dialog does with its item.
enum class TFlowKind {
    Receipt,
    Issue,
    ReceiptReturn,
    IssueReturn,
    ReceiptCorrection,
    IssueCorrection,
    ReceiptReturnCorrection,
    IssueReturnCorrection
};

struct TDocInfo {
    QString Symbol;
    QString Name;
    TDirection Direction;
    TStockTypes StockKinds; // The warehouses in which it may be registered.
    int Group;              // Shared by a kind and its returns.
    bool Primary;           // False for a return of the nearest primary kind above it.
    bool ListCreatable;     // May be started from the document list.
    bool Correctable;
};

struct TDefStockInfo {
    QString Symbol;
    QString Name;
    bool Multiple; // A firm may have more than one warehouse of the kind.
    TIndexKinds IndexKinds;
};

struct TDefIndexInfo {
    QString Name;
    TValuation Valuation; // The default; the method in force is kept in `state`.
    EnumSet<TValuation> ValuationMask;
};

struct TInvoiceInfo {
    QString Symbol;
    QString Name;
};

struct TCommCodeInfo {
    QString Kind; // One letter, for display only.
    QString Name;
};

extern const CodeTable<TDocType, TDocInfo, 33> DocInfoTable;
extern const CodeTable<TStockType, TDefStockInfo, 13> DefStockTable;
extern const CodeTable<TIndexKind, TDefIndexInfo, 9> DefIndexTable;
extern const CodeTable<TValuation, QString, 5> ValuationNames;
extern const CodeTable<TInvoiceType, TInvoiceInfo, 7> InvoiceInfoTable;
extern const CodeTable<TCommType, TCommCodeInfo, 4> CommCodeInfoTable;
extern const CodeTable<TFlowKind, QString, 8> FlowKindNames;

// Put before a document symbol; indexed by "is a correction".
extern const CodeTable<bool, QString, 2> CorrectionPrefixes;

// Endings of the headings of invoice printouts.
extern const QString ExportInvoiceTitle;
extern const QString InternalInvoiceTitle;
extern const QString IntraUnionInvoiceTitle;
