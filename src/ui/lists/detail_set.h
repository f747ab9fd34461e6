// The optional details of a window or a printout, and the dialog in which the user chooses and orders them.
#pragma once

#include <QStringList>

#include <vector>

struct DetailSet {
    QStringList Names;
    std::vector<int> Shown; // indexes into Names, in display order
    int NameWidth = 0;      // in pixels, of the names' column where they are shown; 0 fits it to them

    bool Shows(int detail) const;
};

// "CA" shows the third detail, then the first.
QString DetailsToLetters(const DetailSet& details);
// Skips letters outside the set; an empty text changes nothing.
void LettersToDetails(DetailSet& details, const QString& letters);

// Changes the set only when the user accepts.
bool ExecuteDetailSet(DetailSet& details);
