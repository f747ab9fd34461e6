// Edits whose text has a fixed shape: postal codes, bank accounts, statistical codes.
#pragma once

#include "ui/edits/edit_mask.h"
#include "ui/edits/panel_edit.h"

// Typing over a mask, whatever the text stands for.
class MaskedInput : public TPanelEdit {
public:
    // Every required position is filled.
    bool IsComplete() const { return m_mask.IsComplete(text()); }
    // No position is filled.
    bool IsBlank() const { return text() == m_mask.TextOf({}); }

protected:
    MaskedInput(const QString& name, const QString& mask, const QString& hint, bool readOnly,
                const ButtonOptions& button);

    // Takes the value from the text, after the user has changed it.
    virtual void ReadText() = 0;
    const EditMask& Mask() const { return m_mask; }
    void ReplaceMask(const QString& mask);

    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void TextTyped(const TextChange& change) final;

    EditMask m_mask;
};

struct MaskOptions {
    // See EditMask.
    QString Mask;
    QString Value;
    bool ReadOnly = false;
    QString Hint;
    ButtonOptions Button;
};

class MaskEdit : public MaskedInput {
public:
    MaskEdit(const QString& name, const MaskOptions& options);

    // Trimmed; empty while no position is filled.
    QString Value() const { return m_value; }
    // A stored value that does not fit the mask is shown and kept as it is, until the user types.
    void SetValue(const QString& value);
    // Keeps as much of the value as fits.
    void SetMask(const QString& mask);

private:
    void ReadText() override;
    void Store(const QString& value);

    QString m_value;
};
