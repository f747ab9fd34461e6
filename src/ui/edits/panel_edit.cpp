#include "ui/edits/panel_edit.h"

#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/edits/edit_support.h"

#include <QKeyEvent>

namespace {

constexpr int FrameWidth = 2;
constexpr int TextPadding = 14;

} // namespace

TPanelEdit::TPanelEdit(const QString& name, const QString& hint, bool readOnly, const ButtonOptions& button)
{
    setObjectName(name);
    setAcceptDrops(false);
    SetHint(hint);
    if (button.Click || !button.Modes.empty())
        AddButton(button);
    TPanelEdit::SetReadOnly(readOnly);

    // Qt reports an edit before the caret movement that goes with it, so the snapshot is still the earlier state.
    connect(this, &QLineEdit::textEdited, this, &TPanelEdit::ReportChange);
    connect(this, &QLineEdit::textChanged, this, &TPanelEdit::TakeSnapshot);
    connect(this, &QLineEdit::selectionChanged, this, &TPanelEdit::TakeSnapshot);
    connect(this, &QLineEdit::cursorPositionChanged, this, &TPanelEdit::TakeSnapshot);
}

EditButton* TPanelEdit::AddButton(const ButtonOptions& options, const QString& name)
{
    auto* button = new EditButton(name.isEmpty() ? objectName() + "Btn" : name, options);
    button->setParent(this);
    button->SetModesOffered(!isReadOnly());
    button->show();
    m_buttons.push_back(button);
    PlaceButtons();
    return button;
}

EditButton* TPanelEdit::Button() const
{
    return m_buttons.empty() ? nullptr : m_buttons.front();
}

void TPanelEdit::SetInsideText(const QString& text)
{
    if (!m_insideText) {
        m_insideText = new QLabel(this);
        m_insideText->setAlignment(Qt::AlignCenter);
        m_insideText->show();
    }
    m_insideText->setText(text);
    PlaceButtons();
}

void TPanelEdit::SetReadOnly(bool readOnly)
{
    setReadOnly(readOnly);
    SetReadOnlyLook(*this, readOnly, m_readOnlyGround);
    for (EditButton* button : m_buttons)
        button->SetModesOffered(!readOnly);
    PlaceButtons();
}

void TPanelEdit::SetInfoLook()
{
    m_readOnlyGround = InfoBackground;
    SetReadOnly(true);
}

void TPanelEdit::SetHint(const QString& hint)
{
    m_hint = hint;
    setToolTip(PlainToolTip(QString(hint).replace('\t', '\n')));
}

void TPanelEdit::FocusAndSelect()
{
    setFocus();
    selectAll();
}

QSize TPanelEdit::sizeHint() const
{
    QSize size = QLineEdit::sizeHint();
    if (!m_widthSample.isEmpty())
        size.setWidth(fontMetrics().horizontalAdvance(m_widthSample) + TextPadding + textMargins().right());
    return size;
}

QSize TPanelEdit::minimumSizeHint() const
{
    return m_widthSample.isEmpty() ? QLineEdit::minimumSizeHint() : sizeHint();
}

bool TPanelEdit::WantsKey(const QKeyEvent& key) const
{
    return key.key() == Qt::Key_F2 && key.modifiers() == Qt::NoModifier && Button();
}

void TPanelEdit::ShowText(const QString& text, qsizetype caret, qsizetype anchor)
{
    setText(text);
    if (anchor >= 0 && anchor != caret)
        setSelection(int(anchor), int(caret - anchor));
    else if (caret >= 0)
        setCursorPosition(int(caret));
    TakeSnapshot();
}

void TPanelEdit::RefuseChange()
{
    const Snapshot before = m_before;
    ShowText(before.Text, before.Caret, before.Anchor);
}

void TPanelEdit::FitWidthTo(const QString& sample)
{
    m_widthSample = sample;
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    updateGeometry();
}

bool TPanelEdit::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && WantsKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    // A button that offers its modes again, or no longer, asks for another width.
    if (event->type() == QEvent::LayoutRequest)
        PlaceButtons();
    return QLineEdit::event(event);
}

void TPanelEdit::keyPressEvent(QKeyEvent* event)
{
    if (TPanelEdit::WantsKey(*event))
        Button()->click();
    else
        QLineEdit::keyPressEvent(event);
}

void TPanelEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    FinishTyping();
    OnExit();
}

void TPanelEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    PlaceButtons();
}

void TPanelEdit::TakeSnapshot()
{
    const int caret = cursorPosition();
    const int anchor = !hasSelectedText() ? caret : caret == selectionStart() ? selectionEnd() : selectionStart();
    m_before = {text(), caret, anchor};
}

void TPanelEdit::ReportChange()
{
    const QString after = text();
    const qsizetype caret = cursorPosition();
    TextChange change{.Before = m_before.Text};
    change.End = std::clamp<qsizetype>(change.Before.size() - (after.size() - caret), 0, change.Before.size());
    change.Start = std::min({m_before.Caret, m_before.Anchor, caret, change.End});
    change.Inserted = after.mid(change.Start, caret - change.Start);
    if (change.Inserted.isEmpty() && m_before.Caret == m_before.Anchor)
        change.Erased = change.Start < m_before.Caret ? TextChange::Backspace : TextChange::Delete;

    TextTyped(change);
    if (text() != change.Before)
        OnTyped();
}

void TPanelEdit::PlaceButtons()
{
    const int textWidth = m_insideText ? m_insideText->sizeHint().width() + TextPadding / 2 : 0;
    int panelWidth = textWidth;
    for (const EditButton* button : m_buttons)
        panelWidth += button->sizeHint().width();
    int left = width() - FrameWidth - panelWidth;
    if (m_insideText)
        m_insideText->setGeometry(left, FrameWidth, textWidth, height() - 2 * FrameWidth);
    left += textWidth;
    for (EditButton* button : m_buttons) {
        button->setGeometry(left, FrameWidth, button->sizeHint().width(), height() - 2 * FrameWidth);
        left += button->width();
    }
    if (textMargins().right() != panelWidth)
        setTextMargins(0, 0, panelWidth, 0);
}
