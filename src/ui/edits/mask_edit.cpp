#include "ui/edits/mask_edit.h"

#include "ui/edits/edit_support.h"

MaskedInput::MaskedInput(const QString& name, const QString& mask, const QString& hint, bool readOnly,
                         const ButtonOptions& button)
    : TPanelEdit(name, hint, readOnly, button), m_mask(mask)
{
    FitWidthTo(QString(m_mask.TextOf({}).size(), '0'));
    ShowText(m_mask.TextOf({}), 0);
}

void MaskedInput::ReplaceMask(const QString& mask)
{
    m_mask = EditMask(mask);
    FitWidthTo(QString(m_mask.TextOf({}).size(), '0'));
}

void MaskedInput::mouseReleaseEvent(QMouseEvent* event)
{
    TPanelEdit::mouseReleaseEvent(event);
    // A click beyond the text would leave the caret where nothing can be typed.
    if (!hasSelectedText() && cursorPosition() == text().size() && IsBlank())
        setCursorPosition(0);
}

void MaskedInput::TextTyped(const TextChange& change)
{
    const std::optional<EditMask::Typed> typed = m_mask.Apply(change);
    if (!typed)
        return RefuseChange();
    ShowText(typed->Text, typed->Caret);
    ReadText();
}

MaskEdit::MaskEdit(const QString& name, const MaskOptions& options)
    : MaskedInput(name, options.Mask, options.Hint, options.ReadOnly, options.Button)
{
    UseFixedPitch(*this);
    SetValue(options.Value);
}

void MaskEdit::SetValue(const QString& value)
{
    if (value == m_value)
        return;
    const bool fits = Mask().Fits(value);
    ShowText(fits ? Mask().TextOf(value) : value, 0);
    if (fits)
        ReadText();
    else
        Store(value);
}

void MaskEdit::SetMask(const QString& mask)
{
    ReplaceMask(mask);
    ShowText(Mask().TextOf(m_value), 0);
    ReadText();
}

void MaskEdit::ReadText()
{
    Store(IsBlank() ? QString() : Mask().ValueOf(text()).trimmed());
}

void MaskEdit::Store(const QString& value)
{
    if (std::exchange(m_value, value) != value)
        OnChange();
}
