// The longest text that each column takes. Every statement that writes is checked against them before it is sent, so
// that a text too long for its column is refused in Polish, naming the field, and never reaches the server.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

struct TextLimitColumn {
    QByteArray Name;
    qsizetype Length = 0; // in characters of the code page; 0 for a column that holds no text
    QString Caption;      // the field as the user knows it
};

// Its columns in the order of the table, which is the order of a plain "insert into ... values".
struct TextLimitTable {
    QByteArray Name;
    std::vector<TextLimitColumn> Columns;
};

// Given once, by the layer that knows the structure of the database.
void SetTextLimits(std::vector<TextLimitTable> tables);

// Raises an Error when an insert, replace or update would store a text literal longer than its column: a literal that
// is the whole value, the first argument of a nullif(), or the first of a left() with the length it keeps. A value
// of an "insert ... select" counts as one of "values". A statement of any other shape is passed on unchecked.
void CheckTextLimits(const QByteArray& statement);

// The texts, with their quotes, that such a write would store where the check above cannot see their length: inside
// an expression, in a column or table that the limits lack, or in a shape it does not read. Texts that are only
// compared are not among them. The tests hold every writer to an empty list.
std::vector<QByteArray> UncheckedTexts(const QByteArray& statement);

// "Pole „Nazwa” może mieć najwyżej 96 znaków".
QString TextTooLongText(const QString& caption, qsizetype length);
