#include "core/definitions/path_tokens.h"

using enum TShortcutGroup;

const std::array<TShortcutInfo, 20> ShortcutInfoTable{{
    {"ind.id", "Identyfikator indeksu", Item, 0},
    {"ind.sy", "Symbol indeksu", Item, 1},
    {"ind.na", "Nazwa indeksu", Item, 2},
    {"kt.id", "Identyfikator indeksu KT", TechnologyCard, 0},
    {"kt.sy", "Symbol indeksu KT", TechnologyCard, 1},
    {"kt.na", "Nazwa indeksu KT", TechnologyCard, 2},
    {"zl.id", "Identyfikator zlecenia", ProductionOrder, 0},
    {"zl.sy", "Symbol zlecenia", ProductionOrder, 1},
    {"zl.ind.id", "Identyfikator indeksu zlecenia", ProductionOrder, 2},
    {"zl.ind.sy", "Symbol indeksu zlecenia", ProductionOrder, 3},
    {"zl.etp", "Etap zlecenia", ProductionOrder, 4},
    {"agt.id", "Identyfikator kontrahenta", Contractor, 0},
    {"agt.sy", "Symbol kontrahenta", Contractor, 1},
    {"com.rcv.id", "Identyfikator zamówienia od odbiorców", CustomerOrder, 0},
    {"com.rcv.sy", "Symbol zamówienia od odbiorców", CustomerOrder, 1},
    {"com.spl.id", "Identyfikator zamówienia do dostawców", SupplierOrder, 0},
    {"com.spl.sy", "Symbol zamówienia do dostawców", SupplierOrder, 1},
    {"doc.id", "Identyfikator dokumentu", Document, 0},
    {"doc.sy", "Symbol dokumentu", Document, 1},
    {"doc.yr", "Rok dokumentu", Document, 2},
}};

const QString InvalidFileChars = R"(?*<\|/>":_)";
