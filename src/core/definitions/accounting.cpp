#include "core/definitions/accounting.h"

namespace {

using enum TAnalyticKind;
using enum TSchemeCategory;

constexpr EnumSet<TSchemeCategory> Stocked{RawMaterials, Goods, Products};
constexpr EnumSet<TSchemeCategory> Sold = Stocked | Services;
constexpr EnumSet<TSchemeCategory> Bought{RawMaterials, Goods, Services, FixedAssets, Other};

constexpr EnumSet<TAnalyticKind> Trade{Fixed, Contractor};
constexpr EnumSet<TAnalyticKind> Stock{Fixed, Warehouse};
constexpr EnumSet<TAnalyticKind> Production{Fixed, Warehouse, ProductionOrder};

} // namespace

const CodeTable<TBookEventKind, TBookEventData, 3> BookEventTable{{{
    {"Przychód", "Kolumny 7,8,15"},
    {"Zakup", "Kolumny 10,11,13,15"},
    {"Wydatki", "Kolumny 12,13,15"},
}}};

const CodeTable<TBookNumbering, QString, 4> BookNumberingNames{{{
    "miesięczna, wg dat rejestracji",
    "miesięczna, wg dat dokumentów",
    "roczna, wg dat rejestracji",
    "roczna, wg dat dokumentów",
}}};

const CodeTable<TSchemeKind, TAccountSchemeRecord, 33> AccountSchemeTable{{{
    {"Zakup", Bought, true, true, true, true, Trade, "", "", false, {}},
    {"Sprzedaż krajowa", Sold, false, false, false, false, Trade, "", "", false, {}},
    {"Sprzedaż eksportowa", Sold, false, false, false, false, Trade, "", "", false, {}},
    {"Sprzedaż zaliczkowa", {}, false, false, false, false, Trade, "", "", false, {}},
    {"Sprzedaż wewnętrzna", Sold, false, false, false, false, Trade, "", "", false, {}},
    {"Sprzedaż detaliczna", Sold, false, false, false, false, Trade, "", "", false, {}},
    {"Dokumenty PZ", Stocked, true, true, true, false, Stock, "89", "1", false, TDocType::PZ},
    {"Dokumenty WZZ", Stocked, false, true, true, false, Stock, "", "", true, TDocType::WZZ},
    {"Dokumenty ZU", Services, true, true, true, false, Stock, "", "", false, TDocType::ZU},
    {"Dokumenty RW", {}, false, false, false, false, Production, "76", "1", false, TDocType::RW},
    {"Dokumenty WZ", Stocked, false, false, false, false, Stock, "78", "0", false, TDocType::WZ},
    {"Dokumenty PZZ", Stocked, false, false, false, false, Stock, "", "", true, TDocType::PZZ},
    {"Dokumenty SU", Services, false, false, false, false, Stock, "", "", false, TDocType::SU},
    {"Dokumenty ZW", {}, false, false, false, false, Production, "", "", true, TDocType::ZW},
    {"Dokumenty ZWR", {}, false, false, false, false, Production, "", "", true, TDocType::ZWR},
    {"Dokumenty PO", {}, false, false, false, false, Production, "", "", true, TDocType::PO},
    {"Dokumenty PK", {}, false, false, false, false, Stock, "", "", false, TDocType::PK},
    {"Dokumenty MW", {}, false, false, false, false, Stock, "", "", false, TDocType::MW},
    {"Dokumenty MP", {}, false, false, false, false, Stock, "", "", false, TDocType::MP},
    {"Dokumenty PZL", {}, false, false, false, false, Stock, "", "", false, TDocType::PZL},
    {"Dokumenty PP", {}, false, false, false, false, Production, "", "", false, TDocType::PP},
    {"Dokumenty PW", {}, false, false, false, false, Production, "", "", false, TDocType::PW},
    {"Dokumenty MM+", {}, false, false, false, false, Stock, "", "", false, TDocType::MMPlus},
    {"Dokumenty MM-", {}, false, false, false, false, Stock, "", "", false, TDocType::MMMinus},
    {"Dokumenty RWD", {}, false, false, false, false, Production, "", "", false, TDocType::RWD},
    {"Dokumenty PWR", {}, false, false, false, false, Production, "", "", false, TDocType::PWR},
    {"Dokumenty PB", {}, false, false, false, false, Production, "", "", false, TDocType::PB},
    {"Dokumenty RU", {}, false, false, false, false, Production, "", "", false, TDocType::RU},
    {"Dokumenty RZ", {}, false, false, false, false, Production, "", "", false, TDocType::RZ},
    {"Dokumenty ZPP", {}, false, false, false, false, Production, "", "", false, TDocType::ZPP},
    {"Dokumenty ZPW", {}, false, false, false, false, Production, "", "", false, TDocType::ZPW},
    {"Dokumenty INW", {}, false, false, false, false, Stock, "", "", false, TDocType::INW},
    {"Dokumenty REM", {}, false, false, false, false, Stock, "", "", false, TDocType::REM},
}}};

const CodeTable<TSchemeCategory, QString, 6> SchemeCategoryNames{{{
    "Surowce",
    "Towary",
    "Wyroby",
    "Usługi / kooperacja",
    "Środki trwałe",
    "Pozostałe",
}}};

const CodeTable<TAnalyticKind, QString, 5> AnalyticKindNames{{{
    "KONKRETNE",
    "KONTRAHENT",
    "MAGAZYN",
    "ZAKUP",
    "ZLECENIE",
}}};

const CodeTable<TValueKind, QString, 4> ValueKindNames{{{
    "Wartość",
    "Netto",
    "VAT",
    "Brutto",
}}};

const CodeTable<TIntrastatKind, IntrastatCodeInfo, 7> IntrastatCodeKinds{{{
    {2, "", "Kod kraju", "LL;0;•"},
    {3, "TCondition", "Kod warunków dostawy", "LLL;0;•"},
    {2, "Transaction", "Kod rodzaju transakcji", "00;0;•"},
    {10, "Goods", "Kod towaru", "0000 00 00;0;•"},
    {1, "Transport", "Kod rodzaju transportu", "0;0;•"},
    {2, "Shipping", "Kod kraju wysyłki", "LL;0;•"},
    {2, "Origin", "Kod kraju pochozenia", "LL;0;•"},
}}};
