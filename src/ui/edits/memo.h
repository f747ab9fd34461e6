// Text of several lines. Enter breaks the line; Tab and Ctrl+Enter are left to the window.
#pragma once

#include "ui/event.h"

#include <QPlainTextEdit>

// The length of a text column.
inline constexpr int LongTextLength = 65535;

struct MemoOptions {
    QString Value;
    int MaxLength = LongTextLength;
    // The lines that are visible at least.
    int Lines = 4;
    // What separates the lines of Value(). SetValue understands CR, LF and CR LF alike.
    QString LineBreak = "\r";
    bool FixedPitch = false;
    bool ReadOnly = false;
    QString Hint;
};

class Memo : public QPlainTextEdit {
public:
    explicit Memo(const QString& name, const MemoOptions& options = {});

    // Trimmed.
    QString Value() const;
    // The length limit applies to typing only: a longer value is kept whole.
    void SetValue(const QString& value);
    QStringList Lines() const;
    void SetReadOnly(bool readOnly);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    Event<> OnChange;

private:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void TextChanged();

    MemoOptions m_options;
    QString m_text;
};
