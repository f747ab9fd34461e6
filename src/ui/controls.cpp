#include "ui/controls.h"

#include "ui/colors.h"
#include "ui/message_dialog.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QEvent>
#include <QTextDocument>

#include <algorithm>
#include <memory>

namespace {

constexpr int NoticeMargin = 6;
constexpr int HeadingEnlargement = 3;
constexpr int ComboRowsShown = 20;

void MakeBold(QWidget* widget, int enlargement = 0)
{
    QFont font = widget->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + enlargement);
    widget->setFont(font);
}

void WrapText(QLabel* label)
{
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    label->setWordWrap(true);
}

void MakeNotice(QLabel* label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, InfoBackground);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    label->setFrameShape(QFrame::StyledPanel);
    label->setMargin(NoticeMargin);
    label->setAlignment(Qt::AlignCenter);
    WrapText(label);
}

} // namespace

TCheckBox::TCheckBox(const QString& name, const QString& caption, bool checked) : QCheckBox(caption)
{
    setObjectName(name);
    setChecked(checked);
    connect(this, &QCheckBox::toggled, this, [this] { RunGuarded([this] { OnChange(); }); });
}

void KeepOneChecked(TCheckBox* first, TCheckBox* second)
{
    for (const auto& [box, other] : {std::pair(first, second), std::pair(second, first)}) {
        QObject::connect(box, &QCheckBox::clicked, other, [other = other](bool checked) {
            if (!checked)
                other->SetValue(true);
        });
    }
}

void KeepOneChecked(const std::vector<TCheckBox*>& boxes)
{
    // The order of the last clicks, the oldest first.
    auto clicks = std::make_shared<std::vector<TCheckBox*>>(boxes);
    for (TCheckBox* box : boxes) {
        QObject::connect(box, &QCheckBox::clicked, box, [box, clicks] {
            std::erase(*clicks, box);
            clicks->push_back(box);
            if (std::ranges::none_of(*clicks, &TCheckBox::Value))
                clicks->front()->SetValue(true);
        });
    }
}

void KeepOneCheckedInTurn(const std::vector<TCheckBox*>& boxes)
{
    for (size_t index = 0; index < boxes.size(); ++index) {
        TCheckBox* next = boxes[(index + 1) % boxes.size()];
        QObject::connect(boxes[index], &QCheckBox::clicked, next, [boxes, next] {
            if (std::ranges::none_of(boxes, &TCheckBox::Value))
                next->SetValue(true);
        });
    }
}

TRadioButton::TRadioButton(const QString& name, const QString& caption, bool checked) : QRadioButton(caption)
{
    setObjectName(name);
    setChecked(checked);
    connect(this, &QRadioButton::toggled, this, [this] { RunGuarded([this] { OnChange(); }); });
}

void TRadioButton::SetValue(bool checked)
{
    if (!checked && isChecked() && parentWidget()) {
        auto others = parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
        others.removeOne(this);
        if (!others.isEmpty())
            others.first()->setChecked(true);
    }
    setChecked(checked);
}

TRadioGroup::TRadioGroup(const QString& name, const QStringList& captions, Qt::Orientation orientation)
    : m_buttons(new QButtonGroup(this))
{
    setObjectName(name);
    auto* box = new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    box->setContentsMargins({});
    box->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    for (int index = 0; index < captions.size(); ++index) {
        m_buttons->addButton(new QRadioButton(captions[index]), index);
        box->addWidget(Button(index));
    }
    SetValue(0);
    connect(m_buttons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            RunGuarded([this] { OnChange(); });
    });
}

int TRadioGroup::Value() const
{
    return m_buttons->checkedId();
}

void TRadioGroup::SetValue(int index)
{
    if (QAbstractButton* button = Button(index))
        button->setChecked(true);
}

QAbstractButton* TRadioGroup::Button(int index) const
{
    return m_buttons->button(index);
}

TComboBox::TComboBox(const QString& name, const QStringList& items)
{
    setObjectName(name);
    setSizeAdjustPolicy(AdjustToContents);
    setMaxVisibleItems(ComboRowsShown);
    addItems(items);
    connect(this, &QComboBox::currentIndexChanged, this, [this] { RunGuarded([this] { OnChange(); }); });
}

TComboBox::~TComboBox()
{
    disconnect(this);
}

TPageControl::TPageControl(const QString& name)
{
    setObjectName(name);
    connect(this, &QTabWidget::currentChanged, this, [this] { RunGuarded([this] { OnChange(); }); });
}

TPageControl::~TPageControl()
{
    disconnect(this);
}

void TPageControl::SetValue(int index)
{
    setCurrentIndex(isTabVisible(index) ? index : 0);
}

TLabel::TLabel(const QString& name, const QString& text, LabelStyle style)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    SetValue(text);
    switch (style) {
    case LabelStyle::Plain:
        break;
    case LabelStyle::Bold:
        MakeBold(this);
        break;
    case LabelStyle::Wrapped:
        WrapText(this);
        break;
    case LabelStyle::Heading:
        MakeBold(this, HeadingEnlargement);
        SetTextColor(this, HeadingColor);
        break;
    case LabelStyle::Notice:
        MakeNotice(this);
        break;
    }
}

void TLabel::SetValue(const QString& text)
{
    setText(WithLineFeeds(text));
}

namespace {

class ClickWatch : public QObject {
public:
    ClickWatch(QWidget* watched, std::function<void()> onClick, bool passesOn)
        : QObject(watched), m_onClick(std::move(onClick)), m_passesOn(passesOn)
    {
        watched->installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const bool clicked =
            event->type() == QEvent::MouseButtonPress || (!m_passesOn && event->type() == QEvent::MouseButtonDblClick);
        if (clicked)
            m_onClick();
        return clicked && !m_passesOn;
    }

    std::function<void()> m_onClick;
    bool m_passesOn;
};

} // namespace

void WatchClicks(QWidget* widget, std::function<void()> onClick)
{
    new ClickWatch(widget, std::move(onClick), false);
}

void WatchPresses(QWidget* widget, std::function<void()> onPress)
{
    new ClickWatch(widget, std::move(onPress), true);
}

QLabel* IconImage(Icon icon, int size)
{
    auto* image = new QLabel;
    image->setPixmap(LoadIcon(icon).pixmap(size));
    image->setFixedSize(size, size);
    return image;
}

void SetHint(QWidget* widget, const QString& hint)
{
    widget->setToolTip(PlainToolTip(hint));
}

QString PlainToolTip(const QString& text)
{
    const QString lines = WithLineFeeds(text);
    return Qt::mightBeRichText(lines) ? Qt::convertFromPlainText(lines, Qt::WhiteSpaceNormal) : lines;
}

QString WithLineFeeds(QString text)
{
    return text.replace("\r\n", "\n").replace(u'\r', u'\n');
}
