// Ready-made blocks that give all printouts one look: headings, labelled values, parties and signatures.
#pragma once

#include "report/block.h"

namespace Rpt {

// The centred title of a list or an analysis.
Block Title(const QString& title);

// The title of a document at the left, or centred, its dates or its bar code at the right, and a rule below.
inline constexpr double DocumentTitlePoints = 14;
Block DocumentTitle(const QString& title, const Block& aside = {}, const Block& subtitle = {}, bool centred = false,
                    double points = DocumentTitlePoints);

// The firm's logo and its header text, for the top of an invoice or an order.
Block Letterhead();

// A heading inside a printout.
Block Heading(const QString& text);

struct Field {
    Block Label;
    Block Value; // `Value.If(false)` leaves out the whole row.
};

// Rows of a label and its value, the values in line with one another. `.Right()` moves them to the right edge.
struct Fields : Block {
    Fields(std::initializer_list<Field> fields) : Fields(std::vector<Field>(fields)) {}
    explicit Fields(std::vector<Field> fields);
};

// The filter lines under the title of an analysis, their values in navy unless another colour is given.
Block Filters(std::vector<Field> filters, QRgb valueColor = Navy);

// A seller, a buyer or a receiver: a framed name with the lines under it, all in the colour of parties. Empty lines
// take no room.
Block Party(const QString& caption, const QString& name, const Blocks& lines);

// A small caption over its value, for `Boxes`. Without a value it leaves room for handwriting.
Block FormField(const QString& caption, const Block& value = {});

// Free text in the colour of remarks; left out when there is none.
Block Remarks(const QString& text, const QString& label = {});

// The amount that a document comes to, set off at the right edge.
Block AmountDue(const QString& label, const QString& amount);

struct Signature {
    QString Caption;   // Under the line.
    QString Name{};    // On the line, where the signer is known.
    QString Above{};   // Over the room for the signature.
    bool Lined = true; // False where the printed name stands for the signature.
    double CaptionPoints = 7;
};

// Lines to sign on, spread over the width; a single one stands at the right.
Block Signatures(const std::vector<Signature>& signatures);

} // namespace Rpt
