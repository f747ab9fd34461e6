// The base of every single-line edit: buttons inside the right edge, F2, the read-only look, and a hook through
// which an edit amends or refuses what was typed.
#pragma once

#include "ui/edits/edit_button.h"
#include "ui/event.h"

#include <QLabel>
#include <QLineEdit>

#include <vector>

// One change made by the user (a key, a paste, a cut): the range [Start, End) of Before gave way to Inserted.
struct TextChange {
    enum Erasure {
        None,
        Backspace,
        Delete,
    };

    QString Before;
    qsizetype Start = 0;
    qsizetype End = 0;
    QString Inserted;
    // Set only when text beside the caret was erased, not a selection.
    Erasure Erased = None;

    QString Left() const { return Before.left(Start) + Inserted; }
    QString Right() const { return Before.mid(End); }
};

class TPanelEdit : public QLineEdit {
public:
    // The first button is named after the edit with "Btn" appended and is pressed by F2, also while read-only.
    EditButton* AddButton(const ButtonOptions& options, const QString& name = {});
    // The first button, or null.
    EditButton* Button() const;

    // A short text inside the right edge, before the buttons: the currency or the unit of the figure.
    void SetInsideText(const QString& text);

    // A read-only edit takes the window's colour, is no tab stop and offers no button modes.
    virtual void SetReadOnly(bool readOnly);
    // Read-only on a pale yellow ground: for sums and other figures that the window works out.
    void SetInfoLook();
    // Plain text; CR and tab break the line.
    void SetHint(const QString& hint);
    const QString& Hint() const { return m_hint; }
    void FocusAndSelect();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The value changed, by typing or by code.
    Event<> OnChange;
    // The user changed the text; fired after OnChange.
    Event<> OnTyped;
    Event<> OnExit;

protected:
    TPanelEdit(const QString& name, const QString& hint, bool readOnly, const ButtonOptions& button);

    // The text already holds the change. An edit keeps it, replaces it with ShowText or undoes it with RefuseChange.
    virtual void TextTyped(const TextChange& change) = 0;
    // The focus is moving to another control.
    virtual void FinishTyping() {}
    // Keys that the edit needs for itself, so that no shortcut of the window takes them.
    virtual bool WantsKey(const QKeyEvent& key) const;

    // The caret goes to the end unless given; with an anchor the text between the two is selected.
    void ShowText(const QString& text, qsizetype caret = -1, qsizetype anchor = -1);
    void RefuseChange();
    // Makes the edit as wide as the sample needs, in place of stretching.
    void FitWidthTo(const QString& sample);

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Snapshot {
        QString Text;
        qsizetype Caret = 0;
        qsizetype Anchor = 0;
    };

    void TakeSnapshot();
    void ReportChange();
    void PlaceButtons();

    std::vector<EditButton*> m_buttons;
    QLabel* m_insideText = nullptr;
    Snapshot m_before;
    QString m_hint;
    QString m_widthSample;
    QColor m_readOnlyGround;
};
