#include "ui/edits/edit_button.h"

#include <QActionGroup>
#include <QMenu>

#include <utility>

namespace {

constexpr int IconSide = 16;
// The panel of buttons inside an edit is 18 pixels wide, one glyph with a pixel on each side.
constexpr int ButtonSide = 18;
constexpr int ArrowWidth = 14;

} // namespace

EditButton::EditButton(const QString& name, const ButtonOptions& options)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    setAutoRaise(true);
    setIconSize({IconSide, IconSide});
    if (options.NoModeYet)
        m_mode = -1;
    setIcon(LoadIcon(options.Modes.empty() || options.NoModeYet ? options.Glyph : options.Modes.front().Glyph));
    setToolTip(options.Hint);
    if (options.Click)
        OnClick += options.Click;
    connect(this, &QToolButton::clicked, this, [this] { OnClick(); });
    if (options.Modes.empty())
        return;

    m_modes = new QMenu(this);
    m_modes->setObjectName("MnuOther");
    m_modes->setToolTipsVisible(true);
    auto* radio = new QActionGroup(m_modes);
    for (int mode = 0; const ButtonMode& entry : options.Modes) {
        QAction* action = m_modes->addAction(LoadIcon(entry.Glyph), entry.Caption, this, [this, mode, entry] {
            if (entry.OneOff) {
                const int kept = std::exchange(m_mode, mode);
                OnClick();
                m_mode = kept;
                return;
            }
            SetValue(mode);
            OnClick();
        });
        action->setToolTip(entry.Hint);
        if (options.RadioModes && !entry.OneOff) {
            action->setCheckable(true);
            action->setChecked(mode == m_mode);
            radio->addAction(action);
        }
        ++mode;
    }
    SetModesOffered(true);
}

void EditButton::SetValue(int mode)
{
    QAction* action = m_modes ? m_modes->actions().value(mode) : nullptr;
    if (!action || mode == m_mode)
        return;
    m_mode = mode;
    setIcon(action->icon());
    if (action->isCheckable())
        action->setChecked(true);
    OnChange();
}

void EditButton::SetModeEnabled(int mode, bool enabled)
{
    m_modes->actions().at(mode)->setEnabled(enabled);
}

void EditButton::SetModesOffered(bool offered)
{
    setMenu(offered ? m_modes : nullptr);
    setPopupMode(menu() ? MenuButtonPopup : DelayedPopup);
    updateGeometry();
}

QSize EditButton::sizeHint() const
{
    return {ButtonSide + (menu() ? ArrowWidth : 0), ButtonSide};
}
