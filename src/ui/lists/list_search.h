// The search row over a list: in which field to look, and for what.
#pragma once

#include "ui/colors.h"
#include "ui/lists/list_view.h"

class IndexMaskEdit;
class TComboBox;
class TextEdit;
class Timer;

enum class SearchMatch {
    Text,      // contains the text, whatever the case
    AsciiText, // the same, but only a to z are folded
    Digits,    // the field's digits contain the digits typed
    ItemCode,  // fits the pattern typed into a code mask
};

struct SearchField {
    QString Caption;
    int Column = 0; // is searched, and sorts the list ascending once the user has chosen the field
    SearchMatch Match = SearchMatch::Text;
    std::function<QString(int row)> Text = {}; // searched in place of the column's text
    int Digits = 0;                            // what is typed is padded with zeros to so many
    int SortColumn = -1; // sorts the list in place of Column, for a list that orders by another field than it searches
};

struct SearchOptions {
    std::vector<SearchField> Fields;
    bool MovesFocus = false; // to the first hit, instead of bringing all hits to the top
    bool FromLast = false;   // the first hit is looked for from the bottom
    int DelayMs = 600;
    QColor MissColor = AlertColor; // of the text that finds nothing
    // A further condition for a hit. While it applies, it finds rows even without a text.
    Predicate AlsoApplies = {};
    std::function<bool(int row)> Also = {};
};

// Its controls are ESearchType, ETxtSearch and EIdxSearch. It searches again after every load of the list.
class ListSearch : public QWidget {
public:
    ListSearch(ListViewBase& list, SearchOptions options);

    // Starts the delay, as typing does: for when the further condition has changed.
    void Restart();

    // The chosen field, for Window::Remember.
    int Value() const;
    void SetValue(int field);

private:
    const SearchField& Field() const;
    bool UsesMask() const { return Field().Match == SearchMatch::ItemCode; }
    bool HasText() const;
    bool IsWanted() const;
    std::function<bool(int row)> Rule() const;
    void Search();
    void ShowFound(bool found);

    ListViewBase& m_list;
    SearchOptions m_options;
    TComboBox* m_field;
    TextEdit* m_text;
    IndexMaskEdit* m_mask;
    Timer* m_timer;
    bool m_hasHits = false;
};
