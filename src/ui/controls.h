// The plain controls. Like every input of the kit they have Value, SetValue and OnChange, which fires on a real change,
// whether the user or the program made it.
#pragma once

#include "ui/event.h"
#include "ui/icons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>
#include <vector>

class TCheckBox : public QCheckBox {
public:
    TCheckBox(const QString& name, const QString& caption, bool checked = false);

    bool Value() const { return isChecked(); }
    void SetValue(bool checked) { setChecked(checked); }

    Event<> OnChange;
};

// When the user clears the last ticked box of the two, the other is ticked.
void KeepOneChecked(TCheckBox* first, TCheckBox* second);
// The same for any number of boxes: when the user clears the last ticked one, the box whose last click lies furthest
// back is ticked again. Boxes never clicked count as clicked in the order given, the first longest ago.
void KeepOneChecked(const std::vector<TCheckBox*>& boxes);
// The same, but the box that comes back is always the one after the cleared box, the first after the last.
void KeepOneCheckedInTurn(const std::vector<TCheckBox*>& boxes);

// Radio buttons in one Row, Column or Grid exclude one another.
class TRadioButton : public QRadioButton {
public:
    TRadioButton(const QString& name, const QString& caption, bool checked = false);

    bool Value() const { return isChecked(); }
    // Clearing a button ticks the first other one of its group.
    void SetValue(bool checked);

    Event<> OnChange;
};

// One choice out of a few, all on show; the value is its position.
class TRadioGroup : public QWidget {
public:
    TRadioGroup(const QString& name, const QStringList& captions, Qt::Orientation orientation = Qt::Vertical);

    int Value() const;
    void SetValue(int index);
    QAbstractButton* Button(int index) const;

    Event<> OnChange;

private:
    QButtonGroup* m_buttons;
};

// One choice out of a drop-down list; the value is its position, -1 for none.
class TComboBox : public QComboBox {
public:
    explicit TComboBox(const QString& name, const QStringList& items = {});
    ~TComboBox() override;

    int Value() const { return currentIndex(); }
    void SetValue(int index) { setCurrentIndex(index); }

    Event<> OnChange;
};

// The value is the position of the current page; a hidden page gives way to the first.
class TPageControl : public QTabWidget {
public:
    explicit TPageControl(const QString& name);
    ~TPageControl() override;

    int Value() const { return currentIndex(); }
    void SetValue(int index);

    Event<> OnChange;
};

enum class LabelStyle {
    Plain,
    Bold,
    Wrapped,
    Heading, // large, bold and navy
    Notice,  // centred and wrapped, on the hint colour
};

// Always plain text; CR and LF both break the line.
class TLabel : public QLabel {
public:
    explicit TLabel(const QString& name, const QString& text = {}, LabelStyle style = LabelStyle::Plain);

    QString Value() const { return text(); }
    void SetValue(const QString& text);
};

// A picture of an icon, as in the head of a document window.
QLabel* IconImage(Icon icon, int size = 32);

// Runs `onClick` when the widget, such as the label of a caption, is pressed with the mouse, which goes no further.
void WatchClicks(QWidget* widget, std::function<void()> onClick);
// Runs `onPress` when the mouse is pressed on the widget, and lets the press go on to it.
void WatchPresses(QWidget* widget, std::function<void()> onPress);

// Sets a hint as plain text; CR and LF both break the line.
void SetHint(QWidget* widget, const QString& hint);
// The text as a tool tip that shows it letter for letter.
QString PlainToolTip(const QString& text);
// CR LF and a lone CR become LF.
QString WithLineFeeds(QString text);
