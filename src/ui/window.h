// The base of every window and dialog. ui/open_window.h opens them past the rights gate.
#pragma once

#include "core/definitions/rights.h"
#include "ui/command.h"
#include "ui/event.h"
#include "ui/layout.h"
#include "ui/settings.h"
#include "ui/timer.h"

#include <QColor>
#include <QDialog>

#include <memory>

class Window : public QDialog {
public:
    // A window that is not for everybody declares its own; any one of the rights opens it.
    static constexpr TRights RequiredRights{};

    // The name is that of the class; placement and stored values are kept under it. The window opens at the given
    // size at least, and cannot be made smaller than that or than its form needs.
    Window(const QString& name, const QString& caption, QSize minimumSize = {});

    void SetLayout(const FormItem& form);
    // The size at which it opens until the user chooses another.
    void SetFirstSize(QSize size);

    Command* AddCommand(CommandInfo info);
    // "Akceptuj" under Enter, named BtnOk; closes the window with OK.
    Command* AddAcceptCommand(Predicate enabled = {}, const QString& caption = "Akceptuj");
    // "Rezygnuj" under Esc, named BtnCancel. Esc closes a window without it as well.
    Command* AddCancelCommand(const QString& caption = "Rezygnuj");
    Timer* AddTimer(std::function<void()> run);
    // The timer of a reload on the filters, which waits while a date in the window is half typed: read as none, it
    // would drop its bound. Until then the reload stays pending.
    Timer* AddReloadTimer(std::function<void()> reload);
    // No date in the window is half typed, for the commands that run on the dates.
    bool DatesAreWhole() const;
    // The colour of the key captions above the buttons made from now on, in place of the common grey.
    void SetKeyCaptionColor(const QColor& color) { m_keyCaptionColor = color; }
    QColor KeyCaptionColor() const { return m_keyCaptionColor; }

    // True when the window was closed with accept().
    bool ShowModal();

    Settings Stored() const;
    // Gives the control its stored value now, if there is one, and stores its value when the window closes.
    template <typename Control>
    Control* Remember(Control* control)
    {
        using Value = decltype(control->Value());
        const QString key = control->objectName();
        if (const QVariant stored = Stored().Value(key); stored.isValid()) {
            // A look-up offers a remembered choice only while its list still has it.
            if constexpr (requires { control->SelectById(Value()); })
                control->SelectById(stored.value<Value>());
            else
                control->SetValue(stored.value<Value>());
        }
        OnClose += [this, key, control] { Stored().Set(key, QVariant::fromValue(control->Value())); };
        return control;
    }

    // Fires once, when the window is fully built and about to appear. A handler may close it, and then it never does.
    Event<> OnFirstShow;
    // Fires when the window closes, or is hidden by closing; result() tells how, and setResult() may change it.
    Event<> OnClose;
    // Fires when a window that closing hid is shown again, before it appears.
    Event<> OnShownAgain;

    // Closing a modeless window only hides it from now on: shown again, it is as it was left. Its placement and stored
    // values are stored at each closing.
    void HideOnClose() { m_hidesOnClose = true; }
    // Closes it for good, also where closing only hides it. False when the close query kept it open.
    bool CloseForGood();
    // Fires when another window has written what this one may show (`NoticeChanges`), so that it can read it again.
    Event<> OnChangesNoticed;

    void setVisible(bool visible) override;
    void done(int result) override;

protected:
    // The close query: false keeps the window open.
    virtual bool CanClose() { return true; }

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PrepareToShow();
    void KeepMinimumSize();
    void RestorePlacement();
    void StorePlacement();

    QSize m_minimumSize;
    QSize m_firstSize;
    QColor m_keyCaptionColor;
    bool m_prepared = false;
    bool m_closed = false;
    bool m_hidesOnClose = false;
    bool m_hidden = false;
};

// Restores a minimised window, shows it and brings it to the front.
// Tells the open windows that the data they show may have changed: a window that writes while others stay open,
// as a modal one over a list, calls it after its writes.
void NoticeChanges();

void ShowForm(QWidget* window);

// Focuses the control, turning to its tab page and selecting its text.
void FocusControl(QWidget* control);
void TurnToPageOf(QWidget* control);

// Brings to the front the one modeless window kept under the key, building it first when there is none. The window is
// freed when it closes. Null when `build` gives none, or the window closes at once.
Window* ShowSingleWindow(const QString& key, const std::function<std::unique_ptr<Window>()>& build);
// The same window, built when there is none but left as it is: a hidden one stays hidden until it is shown.
Window* KeepSingleWindow(const QString& key, const std::function<std::unique_ptr<Window>()>& build);
// Null when it is not open.
Window* FindSingleWindow(const QString& key);
// False when one of them refused; that one stays in front.
bool CloseSingleWindows();
