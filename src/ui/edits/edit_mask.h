// A text of fixed shape, typed over position by position.
#pragma once

#include "ui/edits/panel_edit.h"

#include <optional>
#include <vector>

// Written "positions;keep;blank", as in "99\\-999;1; ". The positions are 0 and 9 for a digit, L and l for a letter,
// A and a for either, C and c for any character; the first of each pair must be filled. Every other character, and
// any after a backslash, is fixed. With keep 0 the fixed characters are no part of the value. Blank is shown in an
// unfilled position.
class EditMask {
public:
    struct Typed {
        QString Text;
        qsizetype Caret = 0;
    };

    explicit EditMask(const QString& notation);

    // The value laid into the mask, without whatever does not fit.
    QString TextOf(const QString& value) const;
    // Unfilled positions give spaces, unless the blank is a digit.
    QString ValueOf(const QString& text) const;
    // Whether TextOf loses nothing of the value.
    bool Fits(const QString& value) const;
    bool IsComplete(const QString& text) const;
    // Letters are put in upper case. None when no inserted character was accepted.
    std::optional<Typed> Apply(const TextChange& change) const;

private:
    struct Position {
        QChar Code;
        bool Fixed = false;

        bool Accepts(QChar c) const;
        bool IsRequired() const;
    };

    qsizetype Size() const { return qsizetype(m_positions.size()); }
    qsizetype NextFree(qsizetype from) const;
    bool Put(Typed& typed, QChar c) const;

    std::vector<Position> m_positions;
    bool m_keepFixed = true;
    QChar m_blank = u' ';
};
