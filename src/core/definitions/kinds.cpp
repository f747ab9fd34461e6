#include "core/definitions/kinds.h"

namespace {

using enum TDirection;
using enum TIndexKind;
using enum TStockType;
using enum TValuation;

constexpr TStockTypes Countable = TStockTypes::Range(SUR, REK) - TStockTypes{OPR, USL};
constexpr TStockTypes Physical = Countable - UOB;
constexpr TStockTypes Purchased{SUR, HAN, NAR, SOC, BRA, REK};
constexpr TStockTypes Sold{SUR, PWY, WYG, HAN, NAR, BRA, ODP, REK};

} // namespace

const CodeTable<TDocType, TDocInfo, 33> DocInfoTable{{{
    {"BZ", "", Out, {}, 0, false, false, false},
    {"PZ", "Przychód zewnętrzny", In, Purchased, 1, true, true, true},
    {"WZZ", "Zwrot do dostawcy", Out, Purchased, 1, false, true, true},
    {"WZ", "Wydanie zewnętrzne", Out, Sold, 2, true, true, true},
    {"PZZ", "Zwrot od odbiorcy", In, Sold, 2, false, true, true},
    {"RW", "Rozchód wewnętrzny", Out, Physical, 3, true, true, true},
    {"ZW", "Zwrot wewnętrzny", In, Physical, 3, false, true, true},
    {"ZWR", "Zwrot wewnętrzny rozliczeniowy", In, Physical - BRA, 3, false, true, true},
    {"PO", "Przyjęcie odpadów", In, {ODP}, 3, false, true, true},
    {"RWN", "Rozchód wewnętrzny narzędzi", Out, {NAR}, 4, true, true, true},
    {"ZWN", "Zwrot narzędzi", In, {NAR}, 4, false, true, true},
    {"PK", "Polecenie księgowania", In, Physical - DEP, 5, true, true, true},
    {"MW", "Magazyn wydał", Out, Physical, 6, true, true, true},
    {"MP", "Magazyn przyjął", In, Physical, 7, true, true, true},
    {"PZL", "Protokół złomowania", Out, Physical, 8, true, true, true},
    {"PP", "Przyjęcie półwyrobu", In, {PWY, BRA, REK}, 9, true, true, true},
    {"PW", "Przyjęcie wyrobu gotowego", In, {WYG, BRA, REK}, 10, true, true, true},
    {"PPN", "Planowanie pracochłonności normatywnej", In, {OPR}, 11, true, true, true},
    {"MM+", "Przesunięcie do magazynu", In, Physical, 12, true, false, false},
    {"MM-", "Przesunięcie z magazynu", Out, Physical, 13, true, true, false},
    {"RWD", "Rozchód wewnętrzny dodatkowy", Out, {SUR, PWY, WYG, HAN, NAR, SOC, ODP, DEP}, 14, true, true, true},
    {"PWR", "Przyjecie wyrobu reklamowanego", In, {REK}, 15, true, true, true},
    {"PB", "Przyjęcie braków", In, {BRA}, 16, true, true, true},
    {"SU", "Sprzedaż usług własnych", Out, {USL}, 17, true, true, true},
    {"RPN", "Realizacja zaplanowanej pracochłonności normatywnej", Out, {OPR}, 18, true, true, true},
    {"ZU", "Zakup usług obcych", In, {UOB}, 19, true, true, true},
    {"RU", "Rozchód usług obcych", Out, {UOB}, 20, true, true, true},
    {"RZ", "Rozchód zewnętrzny", Out, {SUR, PWY, WYG, HAN, NAR, ODP, DEP}, 21, true, true, true},
    {"ZPP", "Zewnętrzne przyjęcie półwyrobu", In, {PWY}, 22, true, true, true},
    {"ZPW", "Zewnętrzne przyjęcie wyrobu gotowego", In, {WYG}, 23, true, true, true},
    {"INW", "Inwentaryzacja", In, Countable, 24, true, false, false},
    {"REM", "Remanent", In, Countable, 25, true, false, false},
    {"BO", "Bilans otwarcia", In, {}, 26, true, false, false},
}}};

const CodeTable<TStockType, TDefStockInfo, 13> DefStockTable{{{
    {"SUR", "Surowców", true, {RawMaterial}},
    {"PWY", "Półwyrobów", true, {SemiProduct}},
    {"WYG", "Wyrobów Gotowych", true, {Product}},
    {"HAN", "Handlowy", true, {Goods}},
    {"NAR", "Narzędzi", true, {RawMaterial, SemiProduct, Product, Goods, Tool}},
    {"UOB", "Usług obcych", false, {ExternalService}},
    {"OPR", "Operacji", false, {Operation}},
    {"USL", "Usług własnych", false, {OwnService}},
    {"SOC", "Socjalny", false, {Goods}},
    {"BRA", "Braków / Dedykowany", true, {RawMaterial, SemiProduct, Product, Goods, Tool}},
    {"ODP", "Odpadów", false, {RawMaterial}},
    {"DEP", "Depozytów", true, {RawMaterial, SemiProduct}},
    {"REK", "Reklamacji i serwisu", false, {SemiProduct, Product, Goods}},
}}};

const CodeTable<TIndexKind, TDefIndexInfo, 9> DefIndexTable{{{
    {"Surowce", Fifo, {Fifo, Lifo, WeightedAverage}},
    {"Półwyroby", Fifo, {Fifo, Lifo, RegisteredPrice}},
    {"Wyroby gotowe", Fifo, {Fifo, Lifo, RegisteredPrice}},
    {"Towary", Fifo, {Fifo, Lifo, WeightedAverage}},
    {"Narzędzia", Fifo, {Fifo, Lifo, WeightedAverage}},
    {"Usługi obce", Fifo, {Fifo}},
    {"Gniazda-operacje", Fifo, {Fifo}},
    {"Usługi własne", RegisteredPrice, {RegisteredPrice}},
    {"Lokalizacje", None, {}},
}}};

const CodeTable<TValuation, QString, 5> ValuationNames{{{
    "FIFO",
    "LIFO",
    "Średnie ważona",
    "Ewidencyjna",
    "",
}}};

const CodeTable<TInvoiceType, TInvoiceInfo, 7> InvoiceInfoTable{{{
    {"FZ", "Faktura VAT zaliczkowa"},
    {"FV", "Faktura VAT"},
    {"FW", "Faktura VAT wewnętrzna"},
    {"FE", "Faktura VAT eksportowa/Invoice"},
    {"FP", "Pro Forma"},
    {"WNT", "Faktura VAT wewnętrzna"},
    {"PA", "Paragon"},
}}};

const CodeTable<TCommType, TCommCodeInfo, 4> CommCodeInfoTable{{{
    {"W", "produkcyjne na wyrób"},
    {"P", "produkcyjne nie na wyrób"},
    {"N", "nieprodukcyjne"},
    {"S", "serwisowe i naprawcze"},
}}};

const CodeTable<TFlowKind, QString, 8> FlowKindNames{{{
    "Przychód indeksu",
    "Rozchód indeksu",
    "Zwrot przychodu indeksu",
    "Zwrot rozchodu indeksu",
    "Korekta przychodu indeksu",
    "Korekta rozchodu indeksu",
    "Korekta zwrotu przychodu indeksu",
    "Korekta zwrotu rozchodu indeksu",
}}};

const CodeTable<bool, QString, 2> CorrectionPrefixes{{{"", "KOR "}}};

const QString ExportInvoiceTitle = "eksportowa/Invoice";
const QString InternalInvoiceTitle = "wewnętrzna do";
const QString IntraUnionInvoiceTitle = "wewnątrzunijna/Invoice";
