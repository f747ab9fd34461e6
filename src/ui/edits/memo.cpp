#include "ui/edits/memo.h"

#include "ui/controls.h"
#include "ui/edits/edit_support.h"

#include <QKeyEvent>

Memo::Memo(const QString& name, const MemoOptions& options) : m_options(options)
{
    setObjectName(name);
    setTabChangesFocus(true);
    setToolTip(PlainToolTip(options.Hint));
    if (options.FixedPitch)
        UseFixedPitch(*this);
    SetReadOnly(options.ReadOnly);
    SetValue(options.Value);
    connect(this, &QPlainTextEdit::textChanged, this, &Memo::TextChanged);
}

QString Memo::Value() const
{
    return m_text.trimmed().replace('\n', m_options.LineBreak);
}

void Memo::SetValue(const QString& value)
{
    const QString text = WithLineFeeds(value);
    if (text == m_text)
        return;
    m_text = text;
    {
        const QSignalBlocker notTyped(this);
        setPlainText(text);
    }
    OnChange();
}

QStringList Memo::Lines() const
{
    return m_text.isEmpty() ? QStringList() : m_text.split('\n');
}

void Memo::SetReadOnly(bool readOnly)
{
    setReadOnly(readOnly);
    SetReadOnlyLook(*this, readOnly);
}

QSize Memo::sizeHint() const
{
    return {QPlainTextEdit::sizeHint().width(), minimumSizeHint().height()};
}

QSize Memo::minimumSizeHint() const
{
    const int margins = 2 * (frameWidth() + qCeil(document()->documentMargin()));
    return {QPlainTextEdit::minimumSizeHint().width(), m_options.Lines * (fontMetrics().lineSpacing() + 1) + margins};
}

bool Memo::event(QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride || !IsEnter(*static_cast<QKeyEvent*>(event)))
        return QPlainTextEdit::event(event);
    event->setAccepted(!isReadOnly() && !(static_cast<QKeyEvent*>(event)->modifiers() & Qt::ControlModifier));
    return true;
}

void Memo::keyPressEvent(QKeyEvent* event)
{
    if (IsEnter(*event) && (isReadOnly() || event->modifiers() & Qt::ControlModifier))
        event->ignore();
    else
        QPlainTextEdit::keyPressEvent(event);
}

void Memo::TextChanged()
{
    const QString text = toPlainText();
    const qsizetype storedLength = text.size() + text.count('\n') * (m_options.LineBreak.size() - 1);
    const qsizetype excess = std::min(storedLength - m_options.MaxLength, text.size() - m_text.size());
    if (excess > 0) {
        // What was just put in ends at the caret. Cutting it comes back here with a text that fits.
        QTextCursor cursor = textCursor();
        cursor.setPosition(int(std::max<qsizetype>(cursor.position() - excess, 0)), QTextCursor::KeepAnchor);
        if (cursor.hasSelection())
            return cursor.removeSelectedText();
    }
    if (text == m_text)
        return;
    m_text = text;
    OnChange();
}
