// The numeric edits: one implementation over scaled integers, and a name for each kind of figure.
#pragma once

#include "ui/edits/number_typing.h"
#include "ui/edits/panel_edit.h"

#include <optional>

// Value, Min and Max are in the scale of the edit's kind: 1 500 is a quantity of one and a half.
struct NumberOptions {
    qint64 Value = 0;
    qint64 Min = 0;
    // By default the largest number that the digits can show.
    std::optional<qint64> Max;
    // Negative numbers are allowed, down to -Max.
    bool Signed = false;
    // Digits before the comma; by default as many as Max has, or else as usual for the kind.
    std::optional<int> Digits;
    // Decimals shown, where they differ from those usual for the kind.
    std::optional<int> Decimals;
    bool ReadOnly = false;
    // See TPanelEdit::SetInfoLook.
    bool Info = false;
    QString Hint;
    ButtonOptions Button;
};

struct NumberKind {
    // The decimal places held in the value.
    int Scale = 0;
    int Decimals = 0;
    int Digits = 0;
    bool Grouped = true;
};

// A number typed beyond the limits stays on show until the edit is left, while Value() is the nearest limit.
class TFixedFloatEdit : public TPanelEdit {
public:
    TFixedFloatEdit(const QString& name, const NumberKind& kind, const NumberOptions& options = {});

    qint64 Value() const { return m_value; }
    // For stored values: the limits do not touch it, now or when they change, until the user types.
    void SetValue(qint64 value);
    // For proposed values: as if it had been typed.
    void SetClampedValue(qint64 value);

    qint64 MinValue() const { return m_min; }
    qint64 MaxValue() const { return m_max; }
    // A limit that passes the other one pulls it along.
    void SetMinValue(qint64 min);
    void SetMaxValue(qint64 max);
    void SetMaxDecimals(int decimals);
    // False while the text is a number beyond the limits.
    bool TextMatchesValue() const;

    // The text changed, which it can without the value changing.
    Event<> OnChangeText;

private:
    void TextTyped(const TextChange& change) override;
    void FinishTyping() override;
    QString FormatValue(qint64 value) const;
    void SetLimits(qint64 min, qint64 max);
    void Store(qint64 value);
    void ShowValue();
    void FitWidth();

    int m_scale;
    NumberLayout m_layout;
    qint64 m_min = 0;
    qint64 m_max = 0;
    qint64 m_value = 0;
    bool m_loaded = false;
};

template <NumberKind Kind>
class NumberEdit : public TFixedFloatEdit {
public:
    explicit NumberEdit(const QString& name, const NumberOptions& options = {}) : TFixedFloatEdit(name, Kind, options)
    {
    }
};

using QuantityEdit = NumberEdit<NumberKind{.Scale = 3, .Decimals = 3, .Digits = 6}>;
using PriceEdit = NumberEdit<NumberKind{.Scale = 4, .Decimals = 4, .Digits = 6}>;
using MoneyEdit = NumberEdit<NumberKind{.Scale = 4, .Decimals = 2, .Digits = 9}>;
using PercentEdit = NumberEdit<NumberKind{.Scale = 1, .Decimals = 1, .Digits = 3}>;
using RateEdit = NumberEdit<NumberKind{.Scale = 6, .Decimals = 6, .Digits = 6}>;
using TFixedIntegerEdit = NumberEdit<NumberKind{.Digits = 9}>;
// Without grouping: for years and running numbers.
using TIntegerEdit = NumberEdit<NumberKind{.Digits = 9, .Grouped = false}>;
