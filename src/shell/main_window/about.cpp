#include "shell/main_window/about.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "data/schema/structure.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/layout.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr QSize CardSize{309, 366};
constexpr int CardMargin = 16;
constexpr int FirstMomentMs = 500;
constexpr int ProductPoints = 36;
constexpr int InformationPoints = 12;
constexpr int ScrollMs = 40;
constexpr auto Information = "Program do obslugi\nprodukcji\nmagazynów\ni\nsprzedaży.";

// The lines rise through the panel, over and over.
class ScrollingText : public QWidget {
public:
    ScrollingText()
    {
        setObjectName("Information");
        setFont(QFont(font().family(), InformationPoints));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        startTimer(ScrollMs);
    }

protected:
    void timerEvent(QTimerEvent*) override
    {
        m_risen = (m_risen + 1) % std::max(height(), 1);
        update();
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (const int top : {-m_risen, height() - m_risen})
            painter.drawText(rect().translated(0, top), Qt::AlignCenter, Information);
    }

private:
    int m_risen = 0;
};

TLabel* CenteredLabel(const QString& name, const QString& text)
{
    auto* label = new TLabel(name, text);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

TAAbout::TAAbout(QWidget* owner, Mode mode)
    : QFrame(owner, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_mode(mode),
      m_firstMoment(new Timer(this, [] {}))
{
    setObjectName("TAAbout");
    setWindowTitle("O programie ...");
    setAttribute(Qt::WA_DeleteOnClose);
    // Nothing can open beneath it, and the focus stays with it.
    setWindowModality(Qt::ApplicationModal);
    setFrameShape(QFrame::Box);
    setBackgroundRole(QPalette::Base);

    TLabel* product = CenteredLabel("Producent1", "Varnel™");
    product->setFont(QFont("Times New Roman", ProductPoints, QFont::Bold));
    SetTextColor(product, HeadingColor);
    QWidget* wayOut = nullptr;
    if (mode == Mode::About) {
        auto* button = new QPushButton(LoadIcon(Icon::Close), "Zamknij");
        button->setObjectName("BOk");
        connect(button, &QPushButton::clicked, this, &TAAbout::Dismiss);
        button->setFocusPolicy(Qt::NoFocus);
        wayOut = button;
    } else {
        wayOut = CenteredLabel("LHint", "Naciśnij dowolny klawisz");
        SetTextColor(wayOut, Qt::gray);
    }
    const QString title = QString("© %1   wersja %2").arg(YearOf(Today())).arg(VersionToText(ProgramVersion));
    FillWidget(this,
               Column{product, CenteredLabel("Title", title), new ScrollingText, Row{Stretch{}, wayOut, Stretch{}}},
               CardMargin);

    setMouseTracking(true);
    for (QWidget* child : findChildren<QWidget*>())
        child->setMouseTracking(true);
    setFixedSize(CardSize);
    move(screen()->availableGeometry().center() - rect().center());
    m_firstMoment->Start(FirstMomentMs);
}

void TAAbout::Dismiss()
{
    m_firstMoment->Stop();
    close();
}

void TAAbout::keyPressEvent(QKeyEvent*)
{
    Dismiss();
}

// Lets it close, as the first moment's end does; the about box still waits for "Zamknij" or a key.
void TAAbout::mouseDoubleClickEvent(QMouseEvent*)
{
    m_firstMoment->Stop();
}

void TAAbout::mousePressEvent(QMouseEvent* event)
{
    m_grip = event->globalPosition().toPoint() - pos();
}

void TAAbout::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPosition().toPoint() - m_grip);
    else if (m_mode == Mode::Splash)
        close();
}

void TAAbout::closeEvent(QCloseEvent* event)
{
    event->setAccepted(!m_firstMoment->IsPending());
    if (event->isAccepted() && isVisible())
        OnClose();
}
