// Who and what the sample workshop deals with.
#pragma once

#include "core/definitions/kinds.h"
#include "core/types.h"

#include <vector>

struct SampleContractor {
    const char* Code;
    const char* Name;
    const char* Nip;
    const char* Address;
    const char* Region = nullptr; // its name in the property group "Rejon"
};

struct SampleItem {
    const char* Code;
    const char* Name;
    const char* Unit;
    int Cost;      // in hundredths
    int Price = 0; // the same; 0 for what is not sold
};

struct SampleGroup {
    TIndexKind Kind;
    const char* Codes; // of its three levels
    const char* Names;
    std::vector<SampleItem> Items;
};

struct SampleCard {
    const char* Product;
    std::vector<std::pair<const char*, TQuantity>> Lines; // an operation, then the materials that it uses
};

// clang-format off
inline const std::vector<SampleContractor> SampleSuppliers{
    {"DREWNEX", "Tartak Drewnex Sp. z o.o.", "7810000014", "64-600\rOborniki\rul. Leśna 12"},
    {"STALKOL", "Stalkol Hurtownia Stali Sp.j.", "7820000026", "61-248\rPoznań\rul. Hutnicza 40"},
    {"OKUCIA", "Okucia i Lakiery Marek Wrona", "7830000038", "62-020\rSwarzędz\rul. Stolarska 3"},
};

// Who sells what: the groups of a supplier by their codes, its prefix of its own codes, and its days of delivery. A
// second supplier of an item ranks behind the first.
struct SampleAssortment {
    int Supplier; // in SampleSuppliers
    std::vector<const char*> Groups;
    const char* SignPrefix;
    int Days;
};

inline const std::vector<SampleAssortment> SampleAssortments{
    {0, {"01-01-01"}, "DX-", 5},
    {1, {"01-02-01"}, "ST/", 3},
    {2, {"01-03-01", "03-01-01"}, "OK.", 2},
    {0, {"01-03-01"}, "DX-", 7}, // glue, oil and screws from the sawmill too
};

// Paints the steel frames.
inline const SampleContractor SampleCoater{
    "KOLOR", "Malarnia Proszkowa Kolor s.c.", "7850000042", "62-080\rTarnowo Podgórne\rul. Przemysłowa 9"};

inline const std::vector<SampleContractor> SampleCustomers{
    {"BIUROMAX", "Biuromax Wyposażenie Biur S.A.", "5210000019", "02-676\rWarszawa\rul. Postępu 18", "MAZOWSZE"},
    {"DOMOWO", "Salon Meblowy Domowo Anna Lis", "8940000013", "54-203\rWrocław\rul. Legnicka 58", "DOLNY ŚLĄSK"},
    {"PODLIPA", "Restauracja Pod Lipą s.c.", "6760000010", "31-042\rKraków\rul. Sienna 7", "MAŁOPOLSKA"},
    {"SZKOLA7", "Szkoła Podstawowa nr 7", "7840000017", "62-200\rGniezno\rul. Szkolna 1", "WIELKOPOLSKA"},
};

inline const std::vector<SampleGroup> SampleGroups{
    {TIndexKind::RawMaterial, "01-01-01", "Surowce/Drewno/Tarcica i płyty", {
        {"BLAT-DAB", "Klejonka dębowa 40 mm", "m2", 31000},
        {"BLAT-BUK", "Klejonka bukowa 27 mm", "m2", 18500},
        {"SKLEJKA", "Sklejka brzozowa 18 mm", "m2", 8900},
        {"KANT-BUK", "Kantówka bukowa 45x45", "m", 1450},
        {"KANT-DAB", "Kantówka dębowa 60x60", "m", 3200},
        {"HDF", "Płyta HDF biała 3 mm", "m2", 1190},
    }},
    {TIndexKind::RawMaterial, "01-02-01", "Surowce/Metal/Profile", {
        {"PROF-40", "Profil stalowy 40x40x2", "m", 1380},
        {"PROF-25", "Profil stalowy 25x25x1,5", "m", 720},
        {"PLASK-30", "Płaskownik 30x4", "m", 560},
        {"DRUT", "Drut spawalniczy 0,8 mm", "kg", 1240},
    }},
    {TIndexKind::RawMaterial, "01-03-01", "Surowce/Akcesoria/Okucia i chemia", {
        {"WKRET-40", "Wkręt 4x40", "szt", 6},
        {"SRUBA-M8", "Śruba M8x60", "szt", 42},
        {"KOLEK", "Kołek bukowy 8x35", "szt", 5},
        {"STOPKA", "Stopka regulowana M10", "szt", 280},
        {"ZAWIAS", "Zawias puszkowy z hamulcem", "szt", 690},
        {"UCHWYT", "Uchwyt czarny 128 mm", "szt", 950},
        {"KLEJ", "Klej do drewna D3", "kg", 2100},
        {"OLEJ", "Olej do blatów bezbarwny", "kg", 9800},
        {"FARBA", "Farba proszkowa czarna", "kg", 3400},
        {"KARTON", "Karton pięciowarstwowy", "szt", 860},
    }},
    {TIndexKind::Product, "02-01-01", "Wyroby/Meble/Meble z drewna", {
        {"STOL-DAB", "Stół dębowy 160x90", "szt", 72000, 189000},
        {"BIURKO", "Biurko bukowe 140x70", "szt", 36000, 94000},
        {"KRZESLO", "Krzesło bukowe", "szt", 11500, 32000},
        {"REGAL", "Regał loftowy, 5 półek", "szt", 31000, 79000},
        {"SZAFKA", "Szafka dwudrzwiowa", "szt", 33000, 86000},
        {"LAWKA", "Ławka dębowa 120 cm", "szt", 27000, 68000},
    }},
    {TIndexKind::Goods, "03-01-01", "Towary/Dodatki/Dodatki do mebli", {
        {"PODUSZKA", "Poduszka na krzesło", "szt", 2400, 4900},
        {"LAMPKA", "Lampka biurkowa LED", "szt", 6200, 11900},
        {"FILC", "Podkładki filcowe, komplet", "szt", 350, 990},
        {"WOSK", "Wosk do pielęgnacji 250 ml", "szt", 1900, 3900},
    }},
    {TIndexKind::Tool, "04-01-01", "Narzędzia/Ręczne/Elektronarzędzia", {
        {"WKRETARKA", "Wkrętarka akumulatorowa", "szt", 54000},
        {"SZLIF", "Szlifierka oscylacyjna", "szt", 42000},
        {"SCISK", "Ścisk stolarski 600 mm", "szt", 7500},
    }},
    {TIndexKind::ExternalService, "05-01-01", "Usługi obce/Obróbka/Usługi malarni", {
        {"MALOWANIE", "Malowanie proszkowe profili", "m", 650},
    }},
    {TIndexKind::Operation, "06-01-01", "Operacje/Warsztat/Stolarnia i ślusarnia", {
        {"CIECIE", "Cięcie i struganie", "h", 7000},
        {"SPAWANIE", "Spawanie stelaża", "h", 9000},
        {"WYKONCZ", "Olejowanie i malowanie", "h", 6500},
        {"MONTAZ", "Montaż i pakowanie", "h", 5500},
    }},
};

inline const std::vector<SampleCard> SampleCards{
    {"STOL-DAB", {{"CIECIE", 600}, {"BLAT-DAB", 1'440}, {"SPAWANIE", 800}, {"PROF-40", 6'200}, {"DRUT", 150},
                  {"WYKONCZ", 500}, {"OLEJ", 200}, {"FARBA", 300}, {"MONTAZ", 400}, {"SRUBA-M8", 8'000},
                  {"STOPKA", 4'000}, {"KARTON", 2'000}}},
    {"BIURKO", {{"CIECIE", 400}, {"BLAT-BUK", 980}, {"SPAWANIE", 600}, {"PROF-25", 7'000}, {"MONTAZ", 300},
                {"WKRET-40", 12'000}, {"STOPKA", 4'000}, {"KARTON", 1'000}}},
    {"KRZESLO", {{"CIECIE", 350}, {"KANT-BUK", 3'600}, {"SKLEJKA", 250}, {"MONTAZ", 300}, {"KOLEK", 16'000},
                 {"KLEJ", 50}}},
    {"REGAL", {{"CIECIE", 300}, {"SKLEJKA", 1'400}, {"SPAWANIE", 700}, {"PROF-25", 9'600}, {"PLASK-30", 2'400},
               {"WYKONCZ", 300}, {"FARBA", 350}}},
    {"SZAFKA", {{"CIECIE", 700}, {"SKLEJKA", 2'100}, {"HDF", 640}, {"MONTAZ", 600}, {"ZAWIAS", 4'000},
                {"UCHWYT", 2'000}, {"WKRET-40", 24'000}}},
    {"LAWKA", {{"CIECIE", 450}, {"BLAT-DAB", 420}, {"KANT-DAB", 2'400}, {"WYKONCZ", 300}, {"OLEJ", 100}}},
};
// clang-format on
