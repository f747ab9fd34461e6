#include "shell/main_window/message_watch.h"

#include "core/session.h"
#include "data/admin/messages.h"
#include "shell/messages/message_list.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/layout.h"

#include <QScreen>

namespace {

constexpr int FirstBlinkMs = 100;
constexpr int BlinkMs = 1000;
constexpr int BlinksPerAlert = 300;
constexpr int AlertMs = 8000;
constexpr int AlertMargin = 14;

constexpr Icon StillGlyph = Icon::Receive;
constexpr Icon BlinkGlyphs[] = {Icon::Unread, Icon::Mail, Icon::Information, StillGlyph};

// Never takes the focus from the window in which the user is typing.
class DesktopAlert : public QFrame {
public:
    explicit DesktopAlert(QAbstractButton* receiveButton) : QFrame(receiveButton, Qt::ToolTip), m_button(receiveButton)
    {
        setObjectName("Alert");
        setFrameShape(QFrame::Box);
        setCursor(Qt::PointingHandCursor);
        setPalette(QPalette(InfoBackground));
        FillWidget(
            this,
            Row{IconImage(BlinkGlyphs[0]), Column{new TLabel("Header", "Varnel: Powiadomienia", LabelStyle::Bold),
                                                  new TLabel("Message", "Masz nową wiadomość")}},
            AlertMargin);
    }

protected:
    void mouseReleaseEvent(QMouseEvent*) override
    {
        hide();
        m_button->click();
    }

private:
    QAbstractButton* m_button;
};

} // namespace

MessageWatch::MessageWatch(QAbstractButton* receiveButton)
    : m_button(receiveButton), m_blink(new Timer(receiveButton, [this] { Blink(); })),
      m_alert(new DesktopAlert(receiveButton)), m_hideAlert(new Timer(receiveButton, [this] { m_alert->hide(); }))
{
}

void MessageWatch::CheckMessages()
{
    if (!ReloadReceivedMessages())
        SetMessageBlink(HasReceivedMessages(CurrentUserId));
}

void MessageWatch::SetMessageBlink(bool on)
{
    if (on == IsBlinking())
        return;
    m_ticks = 0;
    if (on)
        return m_blink->Start(FirstBlinkMs);
    m_blink->Stop();
    m_alert->hide();
    m_button->setIcon(LoadIcon(StillGlyph));
}

void MessageWatch::Blink()
{
    m_button->setIcon(LoadIcon(BlinkGlyphs[m_ticks % std::size(BlinkGlyphs)]));
    if (m_ticks++ % BlinksPerAlert == 0)
        ShowAlert();
    m_blink->Start(BlinkMs);
}

void MessageWatch::ShowAlert()
{
    m_alert->adjustSize();
    const QPoint corner = m_button->screen()->availableGeometry().bottomRight() - QPoint(AlertMargin, AlertMargin);
    m_alert->move(corner - m_alert->rect().bottomRight());
    m_alert->show();
    m_hideAlert->Start(AlertMs);
}
