// How one document window differs from the frame, as far as a row of a table can say it. See docs/document-windows.md.
#pragma once

#include "core/definitions/rights.h"
#include "data/documents/document_header.h"
#include "data/documents/document_lines.h"
#include "data/documents/register.h"
#include "warehouse/frame/line_request.h"
#include "warehouse/frame/line_rules.h"

#include <QColor>
#include <QSize>

#include <functional>

class TAutoAdjust;

// What a header field means for the lines of a new document.
enum class LineTie {
    None,
    EmptiesLines, // A change discards them.
    FixedByLines, // It cannot change while there are any.
};

// A look-up in the header that stands for one link of the document.
struct HeaderField {
    QString Caption;
    TId TDocument::*Link = nullptr;
    // The document lives as long as the edit and follows the header, so the edit's loaders may keep the reference.
    std::function<TAutoAdjust*(const DocumentHeader& document)> MakeEdit;
    bool Required = false; // When it is tied to the lines too, none can be added before it is chosen.
    LineTie Tie = LineTie::None;
    bool EditableLater = false; // The shape's `Update` stores it.
    bool Dependent = false;     // What it offers depends on the warehouse or the fields before it.
};

struct LineEditor {
    LineFunction Execute = nullptr;
    TFlowKind Mode{};
};

using LineLoader = TFlowList (*)(const TDatabaseIdArray& documentIds, TFlowMode mode);

// Where a kind's list of available lines departs from the frame's.
struct OtherListLook {
    QColor Background = {};
    bool Sortable = true;
    bool Drags = true;                          // Onto the lines, as "Wstaw" takes them.
    QString OpenCountLabel = "Do dyspozycji: "; // In a line's hint, before the quantity still open.
};

struct DocumentShape {
    QString Name;
    QString Caption = {}; // By default made of the kind's symbol and name.
    QSize MinimumSize = {640, 450};
    TRights EditRights = TRight::DocumentsEdit;
    std::vector<HeaderField> Header = {};

    LineEditor Add = {};  // Of the lines that stand on their own; without it there is no "Dodaj".
    LineEditor Take = {}; // Of those that return or reduce a row of another document.
    LineLoader LoadLines = LoadDocumentFlowList;

    QString OtherCaption = {};                   // Shows the list of the available lines.
    LineLoader LoadOther = LoadDocumentFlowList; // Of the source documents, or of the corrected one.
    OtherListLook OtherLook = {};

    StockCheck Check = StockCheck::None;
    bool ShortageHints = true; // "Niezgodne o ..." on a line that fails the check.
    bool CardHints = false;    // The hints say how a line relates to the production order's card.
    bool MarksLines = false;   // Shows the column "*".
    bool Exports = false;
    bool ConfirmsSum = false;
    bool Notifies = true;       // Where the kind has an internal message.
    bool ViewOnly = false;      // Once it is registered, not even the date and the description may change.
    bool ComputedLines = false; // They follow the warehouse, which so stays open to change and is remembered.

    RegisterFunction Register = nullptr;
    // Stores the changes of a registered document; by default its date and description.
    Result<> (*Update)(const DocumentEdit& edit, const TDocument& document) = nullptr;
};
