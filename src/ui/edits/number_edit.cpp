#include "ui/edits/number_edit.h"

#include "core/numbers.h"

namespace {

qint64 PowerOfTen(int exponent)
{
    return exponent > 0 ? 10 * PowerOfTen(exponent - 1) : 1;
}

qint64 Rescale(qint64 number, int fromDecimals, int toDecimals)
{
    return MulDiv(number, PowerOfTen(toDecimals), PowerOfTen(fromDecimals));
}

int WholeDigits(qint64 value, int scale)
{
    return int(QString::number(qAbs(value / PowerOfTen(scale))).size());
}

} // namespace

TFixedFloatEdit::TFixedFloatEdit(const QString& name, const NumberKind& kind, const NumberOptions& options)
    : TPanelEdit(name, options.Hint, options.ReadOnly, options.Button),
      m_scale(kind.Scale), m_layout{.Digits = options.Digits.value_or(options.Max ? 1 : kind.Digits),
                                    .Decimals = options.Decimals.value_or(kind.Decimals),
                                    .Grouped = kind.Grouped},
      m_value(options.Value)
{
    setAlignment(Qt::AlignRight);
    if (options.Info)
        SetInfoLook();
    const qint64 lastDecimal = PowerOfTen(m_scale - m_layout.Decimals);
    const qint64 max = options.Max.value_or(PowerOfTen(m_layout.Digits + m_scale) - lastDecimal);
    SetLimits(options.Signed ? -max : options.Min, max);
    ShowValue();
}

void TFixedFloatEdit::SetValue(qint64 value)
{
    // A handler that hands the value straight back must not disturb the typing that set it off.
    if (value == m_value && hasFocus())
        return;
    m_loaded = true;
    Store(value);
}

void TFixedFloatEdit::SetClampedValue(qint64 value)
{
    SetValue(std::clamp(value, m_min, m_max));
    m_loaded = false;
}

void TFixedFloatEdit::SetMinValue(qint64 min)
{
    SetLimits(min, std::max(min, m_max));
}

void TFixedFloatEdit::SetMaxValue(qint64 max)
{
    SetLimits(std::min(max, m_min), max);
}

void TFixedFloatEdit::SetMaxDecimals(int decimals)
{
    m_layout.Decimals = decimals;
    FitWidth();
    ShowValue();
}

bool TFixedFloatEdit::TextMatchesValue() const
{
    return text() == FormatValue(m_value);
}

void TFixedFloatEdit::TextTyped(const TextChange& change)
{
    const std::optional<TypedNumber> typed = ReformatTypedNumber(change, m_layout);
    if (!typed)
        return RefuseChange();

    ShowText(typed->Text, typed->Caret);
    m_loaded = false;
    const qint64 value = std::clamp(Rescale(typed->Number, m_layout.Decimals, m_scale), m_min, m_max);
    if (std::exchange(m_value, value) != value)
        OnChange();
    if (text() != change.Before)
        OnChangeText();
}

void TFixedFloatEdit::FinishTyping()
{
    ShowValue();
}

QString TFixedFloatEdit::FormatValue(qint64 value) const
{
    return FormatInLayout(Rescale(value, m_scale, m_layout.Decimals), m_layout);
}

void TFixedFloatEdit::SetLimits(qint64 min, qint64 max)
{
    m_min = std::min(min, max);
    m_max = max;
    m_layout.Digits = std::max({m_layout.Digits, WholeDigits(min, m_scale), WholeDigits(max, m_scale)});
    FitWidth();
    if (const qint64 clamped = std::clamp(m_value, m_min, m_max); !m_loaded && clamped != m_value)
        Store(clamped);
}

void TFixedFloatEdit::Store(qint64 value)
{
    const bool changed = std::exchange(m_value, value) != value;
    ShowValue();
    if (changed)
        OnChange();
}

void TFixedFloatEdit::ShowValue()
{
    if (TextMatchesValue())
        return;
    ShowText(FormatValue(m_value));
    OnChangeText();
}

void TFixedFloatEdit::FitWidth()
{
    FitWidthTo(FormatInLayout(1 - PowerOfTen(m_layout.Digits + m_layout.Decimals), m_layout));
}
