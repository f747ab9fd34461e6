#include "shell/main_window/speed_bar.h"

#include "ui/colors.h"
#include "ui/controls.h"

#include <QMouseEvent>

#include <algorithm>

namespace {

constexpr auto LayoutKey = "SpeedBar";
constexpr int GlyphSize = 22;

struct SpeedItem {
    const char* Name;
    const char* Caption;
    ::Icon Icon;
    int Left;
    TMenuItem Item;
};

constexpr SpeedItem SpeedItems[] = {
    {"BtnIndexes", "Slownik indeksów", Icon::Catalogue, 2, TMenuItem::Indexes},
    {"BtnCatalogues", "Karty magazynowe", Icon::Warehouse, 34, TMenuItem::Catalogues},
    {"BtnStockDocs", "Dokumenty magazynowe", Icon::Documents, 66, TMenuItem::StockDocs},
    {"BtnAgents", "Kontrahenci", Icon::Contractor, 98, TMenuItem::Agents},
    {"BtnOrder", "Zamówienia odbiorców", Icon::Order, 130, TMenuItem::Orders},
    {"BtnExOrder", "Zamówienia do dostawców", Icon::Purchase, 162, TMenuItem::ExOrders},
    {"BtnCommision", "Zlecenia produkcyjne", Icon::Production, 194, TMenuItem::Commisions},
    {"BtnLimit", "Biblioteka Kart technologicznych", Icon::Technology, 226, TMenuItem::Limits},
    {"BtnFV", "Faktury VAT", Icon::Invoice, 226, TMenuItem::InvoiceLocalDocs},
    {"BtnFE", "Faktury Eksportowe", Icon::Currency, 258, TMenuItem::InvoiceExportDocs},
    {"BtnTR", "Terminal operacji", Icon::Operation, 290, TMenuItem::WorkerPanel},
    {"BtnTRNew", "Terminal zmianowy", Icon::Duration, 322, TMenuItem::WorkerTerminal},
    {"BtnPA", "Paragony", Icon::Money, 354, TMenuItem::InvoiceReceiptDocs},
};

} // namespace

QToolButton* MakeSpeedButton(const QString& name, const QString& hint, Icon icon, MenuTag tag,
                             const MenuCommands& commands)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(hint);
    SetHint(button, hint);
    button->setIcon(LoadIcon(icon));
    button->setIconSize({GlyphSize, GlyphSize});
    button->setFixedSize(SpeedButtonSize, SpeedButtonSize);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &QToolButton::clicked, button, [&commands, tag] { commands.Run(tag); });
    EnableWhen(button, [&commands, tag] { return commands.IsEnabled(tag); });
    return button;
}

SpeedBar::SpeedBar(const MenuCommands& commands, Settings stored) : m_stored(std::move(stored))
{
    setObjectName("SpeedBar");
    setFixedHeight(SpeedBarHeight);
    for (const SpeedItem& item : SpeedItems) {
        m_buttons.push_back(MakeSpeedButton(item.Name, item.Caption, item.Icon, item.Item, commands));
        m_buttons.back()->setParent(this);
        m_places.push_back({item.Left});
    }
    m_places = WithoutOverlaps(ApplySpeedBarText(m_places, m_stored.Text(LayoutKey)));
    PlaceButtons();

    QPalette look = palette();
    look.setColor(QPalette::Window, InfoBackground);
    setPalette(look);
}

void SpeedBar::SetCustomizing(bool customizing)
{
    m_customizing = customizing;
    setAutoFillBackground(customizing);
    update();
    for (QToolButton* button : m_buttons)
        button->setAttribute(Qt::WA_TransparentForMouseEvents, customizing);
    if (customizing)
        return;
    m_dragImage.reset();
    m_places = WithoutOverlaps(m_places);
    PlaceButtons();
    m_stored.Set(LayoutKey, SpeedBarText(m_places));
}

void SpeedBar::BeginDrag(int index, QPoint pointer)
{
    m_dragged = index;
    m_dragImage = std::make_unique<QLabel>(nullptr, Qt::ToolTip);
    m_dragImage->setFrameShape(QFrame::Box);
    m_dragImage->setAlignment(Qt::AlignCenter);
    m_dragImage->setPixmap(m_buttons[index]->icon().pixmap(GlyphSize));
    m_dragImage->setFixedSize(SpeedButtonSize, SpeedButtonSize);
    ContinueDrag(pointer);
    m_dragImage->show();
}

void SpeedBar::ContinueDrag(QPoint pointer)
{
    if (m_dragImage)
        m_dragImage->move(pointer - QPoint(SpeedButtonSize, SpeedButtonSize));
}

void SpeedBar::EndDrag(QPoint pointer)
{
    if (!std::exchange(m_dragImage, nullptr))
        return;
    // The picture hangs up and left of the pointer, and the user may aim with either.
    const QPoint tip = mapFromGlobal(pointer);
    const QPoint corner = tip - QPoint(SpeedButtonSize, SpeedButtonSize);
    SpeedButtonPlace& place = m_places[m_dragged];
    place.Visible = rect().contains(tip) || rect().contains(corner);
    if (place.Visible)
        place.Left = std::max(corner.x(), 0);
    PlaceButtons();
}

void SpeedBar::mousePressEvent(QMouseEvent* event)
{
    const auto pressed = std::ranges::find_if(m_buttons, [&](const QToolButton* button) {
        return button->isVisible() && button->geometry().contains(event->pos());
    });
    if (m_customizing && event->button() == Qt::LeftButton && pressed != m_buttons.end())
        BeginDrag(int(pressed - m_buttons.begin()), event->globalPosition().toPoint());
}

void SpeedBar::mouseMoveEvent(QMouseEvent* event)
{
    ContinueDrag(event->globalPosition().toPoint());
}

void SpeedBar::mouseReleaseEvent(QMouseEvent* event)
{
    EndDrag(event->globalPosition().toPoint());
}

void SpeedBar::PlaceButtons()
{
    for (size_t index = 0; index < m_buttons.size(); ++index) {
        m_buttons[index]->move(m_places[index].Left, SpeedButtonOffset);
        m_buttons[index]->setVisible(m_places[index].Visible);
    }
}
