#include "ui/edits/index_mask_edit.h"

#include "ui/edits/edit_support.h"

#include <array>

namespace {

const QString AllOpen = "cc-cc-cc-cccccccccc•cc";
// Where each level of the code ends.
constexpr std::array<qsizetype, 4> LevelEnds{2, 5, 8, 22};

} // namespace

IndexMaskEdit::IndexMaskEdit(const QString& name, const IndexMaskOptions& options)
    : MaskedInput(name, AllOpen, options.Hint, options.ReadOnly, options.Button), m_value(text()), m_notation(AllOpen)
{
    UseFixedPitch(*this);
}

void IndexMaskEdit::SetValue(const QString& pattern)
{
    if (const QString shown = Mask().TextOf(pattern); shown != text())
        ShowText(shown, 0);
    ReadText();
}

void IndexMaskEdit::SetItemCode(const QString& code)
{
    ShowText(Mask().TextOf(code), 0);
    Store(text().replace(' ', '_'));
}

void IndexMaskEdit::SetBranch(const QString& code)
{
    QString notation;
    for (qsizetype i = 0; i < AllOpen.size(); ++i) {
        const bool fixed = AllOpen[i] == 'c' && i < code.size() && code[i] != ' ';
        notation += fixed ? QString('\\') + code[i] : QString(AllOpen[i]);
    }
    if (notation == m_notation)
        return;
    ReplaceMask(m_notation = notation);
    SetValue({});
}

void IndexMaskEdit::SetLevels(int levels)
{
    const qsizetype end = LevelEnds.at(levels - 1);
    ReplaceMask(m_notation = AllOpen.left(end).replace('c', 'a') + AllOpen.mid(end).replace('c', ' '));
    SetValue(text());
}

void IndexMaskEdit::ReadText()
{
    Store(text());
}

void IndexMaskEdit::Store(const QString& value)
{
    if (std::exchange(m_value, value) != value)
        OnChange();
}
