// The pane under a list that tells more about the focused row, in details that the user chooses.
#pragma once

#include "ui/layout.h"
#include "ui/lists/detail_set.h"
#include "ui/lists/list_view.h"

class TLabel;
class Timer;

struct RowDetails {
    QString Caption = {};
    QStringList Values = {}; // in the order of DetailSet::Names; missing ones stay empty
};

class DetailsPane : public QWidget {
public:
    // `read` is called for the focused row of the list, a moment after the focus has come to rest.
    // A set that shows nothing starts with every detail.
    DetailsPane(ListViewBase& list, DetailSet details, std::function<RowDetails()> read);

    // The pane under `above`, with a bar between them that moves by whole rows.
    FormItem Below(const FormItem& above);

    // Lets `read` skip a costly detail that is not on show.
    bool Shows(int detail) const { return m_details.Shows(detail); }

    // The detail letters, for Window::Remember.
    QString Value() const { return DetailsToLetters(m_details); }
    void SetValue(const QString& letters);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    struct Line {
        QString Name;
        QString Text;
    };

    void Refresh();
    void Display(const RowDetails& details);
    void Choose();
    int HeightFor(int rows) const;
    void Resize(int rows);

    ListViewBase& m_list;
    DetailSet m_details;
    std::function<RowDetails()> m_read;
    TLabel* m_caption;
    ListView<Line>* m_lines;
    QWidget* m_head = nullptr;
    Timer* m_timer;
    bool m_loaded = false;
};
