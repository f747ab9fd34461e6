#include "core/definitions/costing_constants.h"

const CodeTable<TRecalcConst, TRecalcConstInfo, 12> RecalcConstTable{{{
    {"!MAT", "Materiały", 100, false},
    {"!NAR", "Narzędzia", 100, false},
    {"!USL", "Usługi", 100, false},
    {"!OPR", "Operacje", 100, false},
    {"!OCE", "Obecna Cena Bieżąca", 100, false},
    {"!OCM", "Obecna Cena Minimalna", 100, false},
    {"!OCH", "Obecna Cena Hurtowa", 100, false},
    {"!OCD", "Obecna Cena Detaliczna", 100, false},
    {"!CE", "Cena Ewidencyjna", 100, true},
    {"!CM", "Cena Minimalna", 100, true},
    {"!CH", "Cena Hurtowa", 100, true},
    {"!CD", "Cena Detaliczna", 100, true},
}}};

const CodeTable<TFormulaState, QString, 5> FormulaStateNames{{{"", "Ok", "Brak", "Wzór", "Wynik"}}};
