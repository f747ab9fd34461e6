// Input from a bar-code scanner that types like a keyboard: F3, the payload, Enter.
#pragma once

#include "core/bar_code_payload.h"

#include <QObject>

#include <functional>
#include <map>
#include <optional>

class QWidget;

class TABarCodeScaner : public QObject {
public:
    using Handler = std::function<void(const QString& value)>;

    // Gives the window the F3 key, and belongs to it.
    explicit TABarCodeScaner(QWidget* window);

    // The kind of a value that carries none.
    void SetDefaultKind(BarCodeKind kind) { m_defaultKind = kind; }
    void SetHandler(BarCodeKind kind, Handler handler) { m_handlers[kind] = std::move(handler); }

    // Asks for a code and dispatches it; beeps when a field found no handler.
    void ReadCode();
    // Hands every field to the handler of its kind. False when a field found none.
    bool Dispatch(const QString& payload) const;

private:
    std::optional<BarCodeKind> m_defaultKind;
    std::map<BarCodeKind, Handler> m_handlers;
};
