// A form as one nested expression:
//
//     SetLayout(Column{
//         Row{Captioned("&Magazyn", EStock).Width(12), Captioned("&Opis", EInfo)},
//         Captioned("&Lista", VList).Valid([this] { return !m_lines.empty(); }),
//         Buttons{BtnAdd, BtnDelete, Stretch{}, BtnOk},
//     });
//
// Lists and edits take the spare room; everything else keeps its natural size.
#pragma once

#include "ui/containers.h"
#include "ui/rules.h"

#include <QString>

#include <vector>

class Command;
class TPageControl;

// A widget, a command's button, a plain text or, when empty or null, nothing at all.
class FormItem {
public:
    FormItem() = default;
    FormItem(QWidget* widget);
    FormItem(Command* command);
    FormItem(const char* text);
    FormItem(const QString& text);

    FormItem Name(const QString& name) const;
    FormItem Hint(const QString& hint) const;
    // A fixed width with room for so many characters; a caption is never cut for it.
    FormItem Width(int characters) const;
    FormItem MinWidth(int characters) const;
    // A fixed height with room for so many lines of text.
    FormItem Lines(int lines) const;
    FormItem MinLines(int lines) const;
    // Its share of the spare room in a Row, Column or Split.
    FormItem Grow(int share = 1) const;
    // The number of columns it covers in a Grid.
    FormItem Span(int columns) const;
    FormItem Enabled(Predicate condition) const;
    FormItem Visible(Predicate condition) const;
    // For a Captioned item: dark red while invalid, which also keeps an edit dialog from saving.
    FormItem Valid(Predicate condition) const;
    // For a Captioned item: dark red, or the colour given, while the condition holds, but no bar to saving.
    FormItem Warn(Predicate condition, const QColor& color = {}) const;

    QWidget* Widget() const;

private:
    friend struct Stretch;
    friend struct FormBuilder;

    QWidget* m_widget = nullptr;
    Command* m_command = nullptr;
    bool m_isStretch = false;
    int m_share = 0;
    int m_span = 1;
};

using FormItems = std::vector<FormItem>;

// Empty room that takes whatever is spare.
struct Stretch : FormItem {
    Stretch();
};

struct Row : FormItem {
    Row(std::initializer_list<FormItem> items);
    explicit Row(const FormItems& items);
};

struct Column : FormItem {
    Column(std::initializer_list<FormItem> items);
    explicit Column(const FormItems& items);
};

// Rows whose items line up in columns: `Grid{{"&Kod", ECode}, {"&Nazwa", EName}}`.
struct Grid : FormItem {
    Grid(std::initializer_list<FormItems> rows);
    explicit Grid(const std::vector<FormItems>& rows);
};

// The button row of a window: every command stands under the name of its key.
struct Buttons : FormItem {
    Buttons(std::initializer_list<FormItem> items);
    explicit Buttons(const FormItems& items);
};

// A TGroupCaption. Around a control named "EStock" or "VList" it is named "GStock" or "GList".
FormItem Captioned(const QString& caption, const FormItem& content);
// A TGroupLayout.
FormItem Framed(const QString& caption, const FormItem& content);
// Panes with a movable bar between them, side by side or one above another. The window remembers the bar.
FormItem Split(Qt::Orientation orientation, const FormItems& panes);

struct Tab {
    QString Caption;
    FormItem Content;
    Predicate Visible{};
};

FormItem Tabs(const std::vector<Tab>& tabs);
// The same in a page control that the window keeps, to follow or set the current page.
FormItem Tabs(TPageControl* pages, const std::vector<Tab>& tabs);

// Fills a widget of one's own, such as a pane that several windows share.
void FillWidget(QWidget* widget, const FormItem& content, int margin = 0);
