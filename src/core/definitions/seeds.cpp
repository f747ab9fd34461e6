#include "core/definitions/seeds.h"

const std::array<TVatInfo, 6> VatInfoTable{{
    {"A", "23%", 230},
    {"B", "8%", 80},
    {"D", "5%", 50},
    {"C", "0%", 0},
    {"E", "zw.", 0},
    {"F", "npV.", 0},
}};

const std::array<TUnitInfo, 14> UnitInfoTable{{
    {"szt", "pcs", "Sztuki", 0, true},
    {"kg", "kg", "Kilogramy", 0, true},
    {"dag", "dg", "Dekagramy", 0, false},
    {"g", "g", "Gramy", 0, false},
    {"mg", "mg", "Miligramy", 0, false},
    {"t", "t", "Tony", 0, false},
    {"l", "l", "Litry", 0, true},
    {"ml", "ml", "Mililitry", 0, false},
    {"m", "m", "Metry", 0, true},
    {"cm", "cm", "Cantymetry", 0, false},
    {"mm", "mm", "Milimetry", 0, false},
    {"s", "sec", "Sekundy", 1, false},
    {"min", "min", "Minuty", 60, false},
    {"h", "hour", "Godziny", 3600, true},
}};

const std::array<TValutInfo, 1> ValutInfoTable{{{"PLN", "Złote", true}}};
