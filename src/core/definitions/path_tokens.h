// The tokens that the path templates of attached files name between two "%".
#pragma once

#include <QString>

#include <array>

// The kind of object whose windows supply a token's value.
enum class TShortcutGroup {
    Item = 1,
    TechnologyCard,
    ProductionOrder,
    Contractor,
    CustomerOrder,
    SupplierOrder,
    Document
};

struct TShortcutInfo {
    QString Token;
    QString Description;
    TShortcutGroup Group;
    int Field; // The position among the values that the window supplies.
};

extern const std::array<TShortcutInfo, 20> ShortcutInfoTable;

// Characters that may stand neither in a generated file name nor in an item code.
extern const QString InvalidFileChars;
