#include "ui/info_edit_dialog.h"

#include "ui/edits/memo.h"
#include "ui/window.h"

#include <QLabel>
#include <QMouseEvent>

namespace {

class TAInfoEdit : public Window {
public:
    explicit TAInfoEdit(const QString& text) : Window("TAInfoEdit", " Edycja opisu ...", {200, 350})
    {
        EInfo->SetValue(text);
        GInfo->setObjectName("GInfo");
        GInfo->Label()->setToolTip("Kliknięcie włącza lub wyłącza zawijanie wierszy");
        GInfo->Label()->installEventFilter(this);
        SetLayout(Column{GInfo, Buttons{Stretch{}, AddAcceptCommand(), AddCancelCommand()}});
        SetFirstSize({520, 350});
    }

    QString Text() const { return EInfo->toPlainText().replace("\n", "\r\n"); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonRelease)
            return Window::eventFilter(watched, event);
        EInfo->setLineWrapMode(EInfo->lineWrapMode() == Memo::NoWrap ? Memo::WidgetWidth : Memo::NoWrap);
        return true;
    }

    Memo* EInfo = new Memo("EInfo");
    TGroupCaption* GInfo = new TGroupCaption("&Opis", EInfo);
};

} // namespace

bool ExecuteInfoEdit(QString& text)
{
    TAInfoEdit dialog(text);
    if (!dialog.ShowModal())
        return false;
    text = dialog.Text();
    return true;
}
