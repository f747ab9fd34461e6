// The symbol of an invoice: one of the dictionary, which has its own numbering, or a free text.
#pragma once

#include "ui/edits/edits.h"

class SymbolEdit : public QWidget {
public:
    explicit SymbolEdit(bool allowsFreeText);

    // 0 for a free text.
    TId SymbolId() const { return m_isFree ? 0 : ECode->Value(); }
    QString Code() const { return m_isFree ? ECodeX->Value() : ECode->Item().Short; }
    bool IsValid() const { return m_isFree || SymbolId() != 0; }
    // Read-only from then on.
    void ShowStored(TId symbolId, const QString& code);

    // The whole choice as a text, for the settings.
    QString Value() const;
    void SetValue(const QString& stored);

    Event<> OnChange;

private:
    LookupOptions DictionaryLookup(bool allowsFreeText);
    void ShowMode(bool isFree);
    void SwitchToFreeText();
    void SwitchToDictionary();

    bool m_isFree = false;
    TAutoAdjust* ECode;
    TextEdit* ECodeX;
};
