// The rule by which a numeric edit regroups its text after every keystroke.
#pragma once

#include "ui/edits/panel_edit.h"

#include <optional>

struct NumberLayout {
    int Digits = 0;
    int Decimals = 0;
    bool Grouped = true;
};

struct TypedNumber {
    QString Text;
    qsizetype Caret = 0;
    // In units of the last decimal.
    qint64 Number = 0;
};

// None when the change is to be refused. A point counts as the decimal comma.
std::optional<TypedNumber> ReformatTypedNumber(const TextChange& change, const NumberLayout& layout);

// `number` is in units of the last decimal.
QString FormatInLayout(qint64 number, const NumberLayout& layout);
