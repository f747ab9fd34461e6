// A line of text, limited to the length of its column; also the password edit and the read-only display field.
#pragma once

#include "ui/edits/panel_edit.h"

// The length of a tinytext column.
inline constexpr int TinyTextLength = 255;

enum class LetterCase {
    AsTyped,
    Upper,
    Lower,
};

struct TextOptions {
    QString Value;
    int MaxLength = TinyTextLength;
    LetterCase Case = LetterCase::AsTyped;
    bool Password = false;
    // The width in characters; 0 stretches.
    int Chars = 0;
    bool AlignRight = false;
    bool FixedPitch = false;
    bool ReadOnly = false;
    // See TPanelEdit::SetInfoLook.
    bool Info = false;
    QString Hint;
    ButtonOptions Button;
};

class TextEdit : public TPanelEdit {
public:
    explicit TextEdit(const QString& name, const TextOptions& options = {});

    // Trimmed, unless it is a password.
    QString Value() const;
    // The length limit applies to typing only: a longer value is kept whole.
    void SetValue(const QString& value);
    void SetMaxLength(int maxLength) { m_maxLength = maxLength; }
    void SetCase(LetterCase letterCase) { m_case = letterCase; }
    // A code, which the edit shows and keeps in upper case whatever it is given.
    bool KeepsUpperCase() const { return m_case == LetterCase::Upper && !m_password; }
    void SetPasswordShown(bool shown);

private:
    void TextTyped(const TextChange& change) override;
    QString InForcedCase(const QString& text) const;

    int m_maxLength;
    LetterCase m_case;
    bool m_password;
};
