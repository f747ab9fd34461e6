// The fixed tables of bookkeeping: ledger events, posting schemes and Intrastat codes.
#pragma once

#include "core/definitions/code_table.h"
#include "core/definitions/kinds.h"

#include <QString>
#include <optional>

// The kind of an event of the revenue-and-expense ledger.
enum class TBookEventKind { Revenue, Purchase, Expense };

enum class TBookNumbering { MonthlyByRegDate, MonthlyByDocDate, YearlyByRegDate, YearlyByDocDate };

struct TBookEventData {
    QString Name;
    QString Columns;
};

extern const CodeTable<TBookEventKind, TBookEventData, 3> BookEventTable;
extern const CodeTable<TBookNumbering, QString, 4> BookNumberingNames;

// Entries on one printed page of the ledger.
inline constexpr int BookPageRows = 12;

// clang-format off
// `accountscheme.Kind`.
enum class TSchemeKind
{
    Purchase, DomesticSale, ExportSale, PrepaidSale, InternalSale, RetailSale,
    PZ, WZZ, ZU, RW, WZ, PZZ, SU, ZW, ZWR, PO, PK, MW, MP, PZL, PP, PW, MMPlus, MMMinus, RWD, PWR, PB, RU, RZ,
    ZPP, ZPW, INW, REM
};
// clang-format on

enum class TSchemeCategory { RawMaterials, Goods, Products, Services, FixedAssets, Other };

// What the account of a posting stands for.
enum class TAnalyticKind { Fixed, Contractor, Warehouse, Purchase, ProductionOrder };

// The amount that a posting takes.
enum class TValueKind { Value, Net, Vat, Gross };

struct TAccountSchemeRecord {
    QString Name;
    EnumSet<TSchemeCategory> Categories; // Empty hides the choice.
    bool ParamB;                         // Offers "Faktura + Dokument".
    bool ParamC;                         // Offers "Kontrahent powiązany".
    bool ParamD;                         // Offers "Kontrahent zagraniczny".
    bool ParamE;                         // Offers "Długoterminowe".
    EnumSet<TAnalyticKind> AccountKinds; // Purchases of the category `Other` also allow the last two kinds.
    QString ExportSubtype;               // The export's {$docsubtype}.
    QString ExportOkValue;               // The export's {$docokval}.
    bool ReverseDirection;               // A return: its value is exported with the opposite direction.
    std::optional<TDocType> DocType;     // The warehouse documents that the row posts.
};

extern const CodeTable<TSchemeKind, TAccountSchemeRecord, 33> AccountSchemeTable;
extern const CodeTable<TSchemeCategory, QString, 6> SchemeCategoryNames;
extern const CodeTable<TAnalyticKind, QString, 5> AnalyticKindNames;
extern const CodeTable<TValueKind, QString, 4> ValueKindNames;

// The last two kinds have no dictionary of their own: they take the codes of `Country`.
enum class TIntrastatKind { Country, DeliveryTerms, Transaction, Goods, Transport, ShippingCountry, OriginCountry };

struct IntrastatCodeInfo {
    int Length;
    QString FieldName;
    QString Caption;
    QString EditMask; // Pattern ("L" a letter, "0" a digit), "0" for "blanks are not stored", and the blank marker.
};

extern const CodeTable<TIntrastatKind, IntrastatCodeInfo, 7> IntrastatCodeKinds;
