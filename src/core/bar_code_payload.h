// The text that the program's bar codes carry: values tagged with a kind digit, as in "0000000015.4".
#pragma once

#include <QString>

#include <optional>
#include <vector>

// Stands between a value and its kind digit, and between fields. Inside a value it is written twice.
inline constexpr QChar BarCodeSeparator = u'.';

enum class BarCodeKind {
    Other = 0,
    Employee = 1,
    EmployeeWithPin = 2,
    ProductionOrder = 3,
    Operation = 4,
};

struct BarCodeField {
    QString Value;
    // The number after the value, which need not be a known kind; none when it is missing or no number.
    std::optional<BarCodeKind> Kind;

    bool operator==(const BarCodeField&) const = default;
};

// The payload of one field, ready to be drawn.
QString EncodeBarCodePayload(const QString& value, BarCodeKind kind);

std::vector<BarCodeField> DecodeBarCodePayload(const QString& payload);
