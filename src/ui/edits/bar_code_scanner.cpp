#include "ui/edits/bar_code_scanner.h"

#include "ui/edits/input_box.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

TABarCodeScaner::TABarCodeScaner(QWidget* window) : QObject(window)
{
    auto* action = new QAction(this);
    action->setObjectName("MnuCodeScaner");
    action->setShortcut(Qt::Key_F3);
    connect(action, &QAction::triggered, this, &TABarCodeScaner::ReadCode);
    window->addAction(action);
}

void TABarCodeScaner::ReadCode()
{
    const std::optional<QString> payload = AskText("Odczyt kodów kreskowych", "Podaj kod");
    if (payload && !Dispatch(*payload))
        QApplication::beep();
}

bool TABarCodeScaner::Dispatch(const QString& payload) const
{
    bool allHandled = true;
    for (const BarCodeField& field : DecodeBarCodePayload(payload)) {
        const std::optional<BarCodeKind> kind = field.Kind ? field.Kind : m_defaultKind;
        const auto handler = kind ? m_handlers.find(*kind) : m_handlers.end();
        if (handler == m_handlers.end())
            allHandled = false;
        else
            handler->second(field.Value);
    }
    return allHandled;
}
