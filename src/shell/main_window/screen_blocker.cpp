#include "shell/main_window/screen_blocker.h"

#include "ui/colors.h"
#include "ui/icons.h"

#include <QCloseEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include <ranges>

namespace {

constexpr int LeftColumnButtons = 8;
constexpr int SpareHeight = 35;
constexpr int TallScreenRoom = 631;
constexpr int NarrowColumn = 100;
constexpr int WideColumn = 125;
constexpr int ButtonMargin = 4;
constexpr int GlyphSize = 32;
constexpr int CaptionPoints = 8;

constexpr QColor EdgeColor{204, 210, 215};
constexpr QColor MiddleColor{220, 220, 215};
constexpr int NarrowestPapered = 300;
constexpr int WallpaperMargin = 100; // between the edges and the wallpaper, whatever the columns' width
constexpr int WatermarkDegrees = 30;
constexpr int SmallestWatermark = 40;
constexpr int LargestWatermark = 400;
constexpr auto Watermark = "Varnel";

struct TopicFace {
    const char* Caption;
    ::Icon Icon;
};

// In the order of the topic menu.
constexpr TopicFace TopicFaces[] = {
    {"Zaopatrzenie", Icon::Purchase},           {"Sprzedaż", Icon::Money},
    {"Zarządzanie magazynem", Icon::Warehouse}, {"Planowanie produkcji", Icon::Plan},
    {"Realizacja produkcji", Icon::Production}, {"Rozliczenie produkcji", Icon::Chart},
    {"Technologie", Icon::Technology},          {"Kalkulacje", Icon::Calculator},
    {"Informacje księgowe", Icon::Ledger},      {"Administrator", Icon::Settings},
};

class TopicButton : public QToolButton {
public:
    TopicButton(QWidget* parent, const TopicFace& face) : QToolButton(parent)
    {
        setText(QString(face.Caption).replace(' ', '\n'));
        setIcon(LoadIcon(face.Icon));
        setIconSize({GlyphSize, GlyphSize});
        setAutoRaise(true);
        setFocusPolicy(Qt::NoFocus);
        setFont(QFont(font().family(), CaptionPoints));
        SetCaptionColor(HeadingColor);
    }

protected:
    void enterEvent(QEnterEvent*) override { SetCaptionColor(NewRecordColor); }
    void leaveEvent(QEvent*) override { SetCaptionColor(HeadingColor); }

private:
    void SetCaptionColor(const QColor& color)
    {
        QPalette look = palette();
        look.setColor(QPalette::ButtonText, color);
        setPalette(look);
    }
};

QFont WatermarkFont(int height)
{
    QFont font("Times New Roman");
    font.setWeight(QFont::DemiBold);
    font.setPixelSize(height);
    return font;
}

QRect WatermarkBox(int height)
{
    QRect box({}, QFontMetrics(WatermarkFont(height)).size(0, Watermark));
    box.moveCenter({});
    return box;
}

// The window's colour, through which the product name lets a gradient show, light in the middle.
void PaintWallpaper(QPainter& painter, const QRect& area, const QColor& window)
{
    painter.fillRect(area, window);
    const auto fits = [&](int height) {
        const QRect turned = QTransform().rotate(-WatermarkDegrees).mapRect(WatermarkBox(height));
        return turned.width() <= area.width() && turned.height() <= area.height();
    };
    const auto heights = std::views::iota(SmallestWatermark + 1, LargestWatermark + 1);
    const int height = SmallestWatermark + int(std::ranges::partition_point(heights, fits) - heights.begin());

    QPainterPath name;
    name.addText(0, 0, WatermarkFont(height), Watermark);
    name.translate(-name.boundingRect().center());
    QTransform placed;
    placed.translate(area.center().x(), area.center().y());
    placed.rotate(-WatermarkDegrees);
    QLinearGradient ground(area.topLeft(), area.topRight());
    ground.setStops({{0, EdgeColor}, {0.5, MiddleColor}, {1, EdgeColor}});
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(area);
    painter.fillPath(placed.map(name), ground);
}

int ColumnWidth(int height)
{
    return height - SpareHeight > TallScreenRoom ? NarrowColumn : WideColumn;
}

} // namespace

// The window manager keeps it under every other window and never gives it the focus.
TAScreenBlocker::TAScreenBlocker(const MenuCommands& commands)
    : QWidget(nullptr,
              Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName("TAScreenBlocker");
    setAttribute(Qt::WA_ShowWithoutActivating);
    for (int index = 0; const MenuNode& topic : TopicMenu()) {
        auto* button = new TopicButton(this, TopicFaces[index]);
        button->setObjectName(QString("BtnTopic%1").arg(index));
        auto* menu = new QMenu(this);
        commands.Fill(menu, topic.Items);
        connect(button, &QToolButton::clicked, menu, [button, menu, isLeft = index < LeftColumnButtons] {
            menu->popup(button->mapToGlobal(QPoint(isLeft ? button->width() : -menu->sizeHint().width(), 0)));
        });
        m_buttons.push_back(button);
        ++index;
    }
}

void TAScreenBlocker::PlaceAt(const QRect& place)
{
    m_place = place;
    setGeometry(place);
}

// Any move, and a resize that the window system makes, is given back; the program's own resizes are kept.
bool TAScreenBlocker::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool handled = QWidget::event(event);
    if ((type == QEvent::Move || (type == QEvent::Resize && event->spontaneous())) && isVisible() &&
        m_place.isValid() && geometry() != m_place && std::exchange(m_refused, geometry()) != geometry())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (isVisible() && geometry() != m_place)
                    setGeometry(m_place);
            },
            Qt::QueuedConnection);
    return handled;
}

void TAScreenBlocker::resizeEvent(QResizeEvent*)
{
    const int column = ColumnWidth(height());
    const int buttonHeight = (height() - SpareHeight) / LeftColumnButtons;
    for (int index = 0; QToolButton * button : m_buttons) {
        const bool isLeft = index < LeftColumnButtons;
        button->setToolButtonStyle(column == NarrowColumn ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
        button->setLayoutDirection(isLeft || column == NarrowColumn ? Qt::LeftToRight : Qt::RightToLeft);
        button->setGeometry((isLeft ? 0 : width() - column) + ButtonMargin,
                            ButtonMargin + index++ % LeftColumnButtons * buttonHeight, column - 2 * ButtonMargin,
                            buttonHeight);
    }
}

void TAScreenBlocker::paintEvent(QPaintEvent*)
{
    if (width() < NarrowestPapered)
        return;
    const QRect area = rect().adjusted(WallpaperMargin, 0, -WallpaperMargin, 0);
    QPainter painter(this);
    PaintWallpaper(painter, area, palette().window().color());
}

// It comes and goes with the main window alone.
void TAScreenBlocker::closeEvent(QCloseEvent* event)
{
    event->setAccepted(!event->spontaneous());
}
