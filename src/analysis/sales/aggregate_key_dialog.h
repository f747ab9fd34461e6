// "Ustawienie kolumny": the dialog in which the user builds the key of a cross-section analysis, and the button
// "&Parametry analizy" that holds the key and opens it.
#pragma once

#include "analysis/sales/aggregate_key.h"
#include "ui/event.h"

#include <QPushButton>

#include <optional>

// The edited key on "Akceptuj", none on "Rezygnuj".
std::optional<AgregateKey> ExecuteAgregateKey(AgregateKey key, KeyKind kind);

class AgregateKeyButton : public QPushButton {
public:
    AgregateKeyButton(KeyKind kind, AgregateKey key);

    AgregateKey Value() const { return m_key; }
    void SetValue(AgregateKey key);
    QString Text() const { return AgregateKeyText(m_key, m_kind); }

    // The key changed, by the dialog or by code.
    Event<> OnChange;

private:
    KeyKind m_kind;
    AgregateKey m_key;
};
