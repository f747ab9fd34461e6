#include "ui/edits/edit_mask.h"

EditMask::EditMask(const QString& notation)
{
    // Read from the end, since a fixed character may be a semicolon too.
    constexpr qsizetype SettingsLength = 4;
    QString positions = notation;
    if (const QString tail = notation.right(SettingsLength);
        tail.size() == SettingsLength && tail[0] == ';' && tail[2] == ';') {
        m_keepFixed = tail[1] != '0';
        m_blank = tail[3];
        positions.chop(SettingsLength);
    }
    for (qsizetype i = 0; i < positions.size(); ++i) {
        if (positions[i] == '\\' && i + 1 < positions.size())
            m_positions.push_back({positions[++i], true});
        else
            m_positions.push_back({positions[i], !QStringView(u"09LlAaCc").contains(positions[i])});
    }
}

QString EditMask::TextOf(const QString& value) const
{
    QString text;
    qsizetype next = 0;
    for (const Position& position : m_positions) {
        const QChar c = next < value.size() ? value[next].toUpper() : QChar::Space;
        text += position.Fixed ? position.Code : c != ' ' && position.Accepts(c) ? c : m_blank;
        next += m_keepFixed || !position.Fixed ? 1 : 0;
    }
    return text;
}

QString EditMask::ValueOf(const QString& text) const
{
    QString value;
    for (qsizetype i = 0; i < Size(); ++i) {
        if (!m_positions[i].Fixed)
            value += text[i] == m_blank && !m_blank.isDigit() ? QChar::Space : text[i];
        else if (m_keepFixed)
            value += text[i];
    }
    return value;
}

bool EditMask::Fits(const QString& value) const
{
    const QString kept = ValueOf(TextOf(value));
    for (qsizetype i = 0; i < value.size(); ++i)
        if (value[i] != ' ' && (i >= kept.size() || kept[i] != value[i].toUpper()))
            return false;
    return true;
}

bool EditMask::IsComplete(const QString& text) const
{
    if (text.size() != Size())
        return false;
    for (qsizetype i = 0; i < Size(); ++i)
        if (m_positions[i].IsRequired() && (text[i] == ' ' || !m_positions[i].Accepts(text[i])))
            return false;
    return true;
}

std::optional<EditMask::Typed> EditMask::Apply(const TextChange& change) const
{
    Typed typed{change.Before.leftJustified(Size(), m_blank, true), std::min(change.Start, Size())};
    qsizetype end = change.End;
    // An erasing key that meets a fixed character reaches over it.
    if (change.Erased == TextChange::Backspace)
        while (typed.Caret > 0 && (typed.Caret == Size() || m_positions[typed.Caret].Fixed))
            --typed.Caret;
    if (change.Erased == TextChange::Delete)
        end = std::max(end, NextFree(typed.Caret) + 1);

    for (qsizetype i = 0; i < Size(); ++i) {
        if (m_positions[i].Fixed)
            typed.Text[i] = m_positions[i].Code;
        else if ((i >= typed.Caret && i < end) || !m_positions[i].Accepts(typed.Text[i]))
            typed.Text[i] = m_blank;
    }
    bool accepted = change.Inserted.isEmpty();
    for (const QChar c : change.Inserted)
        accepted |= Put(typed, c.toUpper());
    return accepted ? std::optional(typed) : std::nullopt;
}

qsizetype EditMask::NextFree(qsizetype from) const
{
    while (from < Size() && m_positions[from].Fixed)
        ++from;
    return from;
}

// Separators may be typed or left out: one typed where it stands only moves the caret.
bool EditMask::Put(Typed& typed, QChar c) const
{
    const qsizetype at = NextFree(typed.Caret);
    if (at > typed.Caret && !c.isLetterOrNumber() && (c == typed.Text[typed.Caret] || c == ' ')) {
        typed.Caret = at;
        return true;
    }
    if (at == Size() || (c != ' ' && !m_positions[at].Accepts(c)))
        return false;
    typed.Text[at] = c == ' ' ? m_blank : c;
    typed.Caret = at + 1;
    return true;
}

bool EditMask::Position::Accepts(QChar c) const
{
    const bool isDigit = c >= '0' && c <= '9';
    switch (Code.toUpper().unicode()) {
    case 'L':
        return c.isLetter();
    case 'A':
        return c.isLetter() || isDigit;
    case 'C':
        return c.isPrint();
    default:
        return isDigit;
    }
}

bool EditMask::Position::IsRequired() const
{
    return !Fixed && (Code == '0' || Code.isUpper());
}
