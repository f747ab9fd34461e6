#include "ui/edits/text_edit.h"

#include "ui/edits/edit_support.h"

TextEdit::TextEdit(const QString& name, const TextOptions& options)
    : TPanelEdit(name, options.Hint, options.ReadOnly, options.Button), m_maxLength(options.MaxLength),
      m_case(options.Case), m_password(options.Password)
{
    if (options.Password)
        SetPasswordShown(false);
    if (options.FixedPitch)
        UseFixedPitch(*this);
    if (options.AlignRight)
        setAlignment(Qt::AlignRight);
    if (options.Chars > 0)
        FitWidthTo(QString(options.Chars, 'N'));
    if (options.Info)
        SetInfoLook();
    SetValue(options.Value);
}

QString TextEdit::Value() const
{
    return m_password ? text() : text().trimmed();
}

void TextEdit::SetValue(const QString& value)
{
    const QString shown = InForcedCase(value);
    if (shown == text())
        return;
    // With the caret at the end a long text would be scrolled away from its beginning.
    ShowText(shown, hasFocus() ? -1 : 0);
    OnChange();
}

void TextEdit::SetPasswordShown(bool shown)
{
    setEchoMode(shown ? Normal : Password);
}

void TextEdit::TextTyped(const TextChange& change)
{
    const qsizetype room = m_maxLength - change.Start - change.Right().size();
    const QString inserted = InForcedCase(change.Inserted).left(std::max<qsizetype>(room, 0));
    if (inserted != change.Inserted)
        ShowText(change.Before.left(change.Start) + inserted + change.Right(), change.Start + inserted.size());
    if (text() != change.Before)
        OnChange();
}

QString TextEdit::InForcedCase(const QString& text) const
{
    if (m_case == LetterCase::AsTyped)
        return text;
    return m_case == LetterCase::Upper ? text.toUpper() : text.toLower();
}
