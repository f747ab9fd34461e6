#include "core/definitions/names.h"

const CodeTable<TMessageKind, QString, 37> MessageKindNames{{{
    "Wiadomości tekstowe",
    "Zamówienie od odbiorców",
    "Zamówienie do dostawców",
    "Wykonano analizę wykonalności zamówień",
    "Wykonano analizę braku materiałów w magazynach",
    "Uruchomiono zlecenie produkcyjne",
    "Zlecenia oczekujące na przyjęte indeksy",
    "Indeksy niewydane na zlecenie (PP/PW)",
    "Przekroczono stany alarmowe",
    "Wykonano analizę stanu prac",
    "Dokonano zmian cen w kalkulacjach",
    "Wystawiono fakturę ",
    "Wystawiono fakturę eksportową",
    "Dok. PZ - Przychód zewnętrzny",
    "Dok. WZZ - Zwrot do dostawcy",
    "Dok. WZ - Wydanie zewnętrzne",
    "Dok. PZZ - Zwrot od odbiorcy",
    "Dok. RW - Rozchód wewnętrzny",
    "Dok. PO - Przyjęcie odpadów",
    "Dok. PP - Przyjęcie półwyrobu",
    "Dok. PW - Przyjęcie wyrobu gotowego",
    "Dok. PPN - Przyjęcie pracochłonności normatywnej",
    "Dok. MM+ - Przesunięcie do magazynu",
    "Dok. MM- - Przesunięcie z magazynu",
    "Dok. RWD - Rozchód wewnętrzny dodatkowy",
    "Dok. PWR - Przyjecie wyrobu reklamowanego",
    "Dok. PB - Przyjęcie braków",
    "Dok. SU - Sprzedaż usług własnych",
    "Dok. RPN - Rozchód pracochłonności normatywnej",
    "Dok. ZU - Zakup usług obcych",
    "Dok. ZPP - Zewnętrzne przyjęcie półwyrobu",
    "Dok. ZPW - Zewnętrzne przyjęcie wyrobu gotowego",
    "Dok. RZ - Rozchód zewnętrzny",
    "Wykonano analizę zamówień odbiorców",
    "Dok. PK - Polecenie księgowania",
    "Dok. MW - Magazyn wydał",
    "Dok. MP - Magazyn przyjął",
}}};

const CodeTable<TPaymentForm, QString, 14> PaymentFormNames{{{
    "Przelew",
    "Gotówka",
    "Gotówka z przes. terminem",
    "Zaliczenie pocztowe",
    "Karta płatnicza",
    "Czek",
    "Kompensata",
    "Polecenie pobrania",
    "Darowizna",
    "L/C at sight",
    "L/C at deffered 60 days after shipment date",
    "L/C at deffered 30 days after shipment date",
    "L/C at deffered 45 days after shipment date",
    "D/P",
}}};

const CodeTable<TOrderState, QString, 6> OrderStateNames{{{
    "puste",
    "utworzone",
    "wysłane",
    "potwierdzone",
    "w toku",
    "zamknięte",
}}};

const CodeTable<bool, QString, 2> YesNoNames{{{"Nie", "Tak"}}};

const CodeTable<int, QString, 12> MonthNames{{{
    "styczeń",
    "luty",
    "marzec",
    "kwiecień",
    "maj",
    "czerwiec",
    "lipiec",
    "sierpień",
    "wrzesień",
    "październik",
    "listopad",
    "grudzień",
}}};

const QString FisPrinterMaker = "Novitus";

const CodeTable<int, QString, 12> FisPrinterModels{{{
    "WIKING PL 1.0",
    "WIKING VE 1.0",
    "MG3k RO 1.0",
    "WIKING PL 2.0",
    "WIKING PL 3.0",
    "VENTO PL 1.0",
    "VENTO PL APT",
    "VIVO MKI 1.0",
    "VIVO PL 2.0",
    "QUARTO PL 1.0",
    "DELIO E PL 1.0",
    "DELIO E SQ 1.0",
}}};
