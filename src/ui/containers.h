// The widgets that forms are made of. Windows seldom name them: they write the expressions of ui/layout.h.
#pragma once

#include "ui/rules.h"

#include <QBoxLayout>
#include <QColor>
#include <QGroupBox>
#include <QWidget>

#include <vector>

class QLabel;

// The gap between the parts of a form, and around the content of a frame.
inline constexpr int FormSpacing = 6;

// A panel that stacks its children. Until one of them can grow, they keep to its start.
class TLayout : public QWidget {
public:
    explicit TLayout(Qt::Orientation orientation);

    QBoxLayout* Box() const { return m_box; }

private:
    QBoxLayout* m_box;
};

// A caption line above a control. It turns dark red while the control's value is invalid.
class TGroupCaption : public QWidget {
public:
    // The caption's "&" key focuses the content.
    TGroupCaption(const QString& caption, QWidget* content, Qt::Alignment alignment = Qt::AlignLeft);

    QString Caption() const;
    void SetCaption(const QString& caption);
    QLabel* Label() const { return m_label; }

    bool IsValid() const;
    void SetValidWhen(Predicate condition);
    // A further condition, set by a control inside, which holds besides the one above.
    void ValidOnlyWhile(Predicate condition);
    // Colours the caption without making it invalid.
    void SetWarnWhen(Predicate condition, const QColor& color = {});

private:
    void ShowValidity();

    QLabel* m_label;
    Predicate m_isValid;
    std::vector<Predicate> m_contentValid;
    Predicate m_warns;
    QColor m_warnColor;
};

// A captioned frame around a group of controls.
class TGroupLayout : public QGroupBox {
public:
    TGroupLayout(const QString& caption, QWidget* content);
};

// Hidden captions count too.
bool AllCaptionsValid(const QWidget* root);

// The widget itself or the first one inside it that Tab can reach; null when there is none.
QWidget* FirstTabStop(QWidget* root);
// Makes Tab follow the order in which the form was written.
void ArrangeTabOrder(QWidget* root);
