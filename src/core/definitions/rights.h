// What a user may be allowed to do, and the objects to which access is granted one by one.
#pragma once

#include "core/definitions/code_table.h"

#include <QString>

// The bit of `user.Rights`.
enum class TRight {
    CustomerOrdersView = 0,       // Zamówienia Odb. - podgląd
    CustomerOrdersEdit = 1,       // Zamówienia Odb. - edycja
    ContractorsView = 2,          // Kontrahenci - podgląd
    ContractorsEdit = 3,          // Kontrahenci - edycja
    TradePriceList = 4,           // Cennik Handlowy
    PriceListEdit = 5,            // Cennik - edycja
    ItemCatalogueEdit = 6,        // Słownik Indeksów - edycja
    WarehouseDefinition = 7,      // Definicja Magazynów
    StockCardsView = 8,           // Karty Magazynowe - podgląd
    StockCardsEdit = 9,           // Karty Magazynowe - edycja
    VatRateDefinition = 10,       // Definicja Stawek VAT
    DocumentsView = 11,           // Dokumenty Magazynowe - podgląd
    OrderAnalysis = 12,           // Analiza Zamówień
    ProductionOrderSymbols = 13,  // Symbolika Zleceń
    CoupledSemiProductsEdit = 14, // Półwyroby Sprzężone - edycja
    TechnologyCardsEdit = 15,     // Karty Technologiczne - edycja
    ProductionOrdersEdit = 16,    // Zlecenia - edycja
    ProductionReports = 17,       // Raporty Produkcyjne
    WarehouseReports = 18,        // Raporty Magazynowe
    ContractorTurnover = 19,      // Obroty z Kontrahentami
    WarehouseAnalyses = 20,       // Analizy Magazynowe
    ProductionAnalyses = 21,      // Analizy Produkcyjne
    Costing = 22,                 // Kalkulacje
    SalesAnalyses = 23,           // Analizy Sprzedaży
    Tools = 24,                   // Narzędzia
    Operations = 25,              // Operacje
    Complaints = 26,              // Reklamacje
    Manager = 27,                 // Naczelnik
    Stocktaking = 28,             // Inwentaryzacja
    PriceCosting = 29,            // Kalkulacje Cenowe
    DocumentsEdit = 30,           // Dokumenty Magazynowe - edycja
    OperationIssue = 31,          // Rozchód Operacji
    Invoicing = 32,               // Fakturowanie
    MinimumCalculation = 33,      // Kalkulacja Minimów
    DateChange = 34,              // Zmiana daty
    SupplierOrdersView = 35,      // Zamówienia Dost. - podgląd
    SupplierOrdersEdit = 36,      // Zamówienia Dost. - edycja
    InvoiceSymbols = 37,          // Symbolika faktur
    InvoiceCancelling = 38,       // Anulowanie faktur
    PurchaseInvoices = 39,        // Faktury zakupu
    SettlementsRegistration = 40, // Rozliczenia - rejestrajca
    VatRegister = 41,             // Rejestr VAT
    LedgerView = 42,              // Księga PiR - podgląd
    LedgerEdit = 43,              // Księga PiR - edycja
    WorkCards = 44,               // Karty pracy
    QualityVerification = 45,     // Weryfikacja jakości
    QualityAnalyses = 46,         // Analizy jakość/wydajność
    Reservations = 47,            // Rezerwacje
    ReservationPriorities = 48,   // Priorytety rezerwacji
    OrderGeneration = 49,         // Generowanie zam.,zlec.,rezerw.
    BatchAnalyses = 50,           // Analizy partii
    TerminalWithoutPin = 51,      // Terminal bez PIN'a
    ShiftWork = 52,               // Praca zmianowa
    ProductionCardEdit = 53,      // Edycja karty zleceniowej
    AutomaticPlanning = 54,       // Planowanie automatyczne
    SettlementsAnalysis = 55,     // Rozliczenia - analiza
    FastProduction = 56,          // Szybka produkcja
    AdministratorOnly = 63,       // Cannot be granted: only the administrator holds every bit.
};
using TRights = EnumSet<TRight>;

// `userarea.Kind`; `None` stands for a check that concerns no object and is never stored.
enum class TAreaKind { Warehouse, InvoiceCode, PaymentSource, None };

extern const CodeTable<TRight, QString, 57> RightNames;
extern const CodeTable<TAreaKind, QString, 3> AreaKindNames;
