// The pattern of item codes that filters and group commands take: "01-02-  -          •  ", a blank matching anything.
#pragma once

#include "ui/edits/mask_edit.h"

struct IndexMaskOptions {
    bool ReadOnly = false;
    QString Hint;
    ButtonOptions Button;
};

class IndexMaskEdit : public MaskedInput {
public:
    explicit IndexMaskEdit(const QString& name, const IndexMaskOptions& options = {});

    // Always 22 characters, the separators included.
    QString Value() const { return m_value; }
    // Takes a pattern, or the beginning of one; an empty text clears the edit.
    void SetValue(const QString& pattern);
    // Shows an item's code. Until the user types, Value() has "_" for every blank, so that no other code matches.
    void SetItemCode(const QString& code);
    // Fixes the characters of a catalogue branch's code, and clears the rest unless they were fixed already.
    void SetBranch(const QString& code);
    // Leaves only the first 1 to 4 levels of the code open, to letters and digits.
    void SetLevels(int levels);

private:
    void ReadText() override;
    void Store(const QString& value);

    QString m_value;
    QString m_notation;
};
