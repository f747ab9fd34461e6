// The four-level code of a catalogue item, and its 22-character text "01-02-03-ABC        X ".
#pragma once

#include <QString>

inline constexpr int IndexCodeLength = 22;

// Read straight from the columns A.Code,B.Code,C.Code,D.Code of the four catalogue levels.
struct ItemCode {
    QString A;
    QString B;
    QString C;
    QString D; // ten characters of code, then two of extension

    QString Text() const;
    bool operator==(const ItemCode&) const = default;
};

QString BuildIndexCode(const QString& a, const QString& b, const QString& c, const QString& d);

// True when every position of the mask is a blank or equals the code's.
bool MatchCodeMask(QStringView mask, QStringView code);
