// The card of a production order, once it is built (requirements.h): its lines, their progress and their replacements.
#pragma once

#include "core/result.h"
#include "data/production/order_rules.h"
#include "data/technology/replacements.h"

inline const QString OutsideOperationsText = "<poza operacjami>";

// One line of a card as the dialogs of document lines show it.
struct CommisionRequestInfo {
    TId CommisionId = 0;
    ItemLabel Item;
    TId UnitId = 0;
    QString UnitName;
    TQuantity Need = 0; // the norm less what has been issued
    QString PositionText;
    // Of the operation that the line belongs to. Without one the code is OutsideOperationsText, and the rest empty.
    QString OperationCode;
    QString OperationName;
    QString WorkCentreName;
    QString StepText;
};

// An item of a card, summed over its lines.
struct CommisionShortage {
    ItemLabel Item;
    TQuantity Needed = 0;
    TQuantity Issued = 0; // of an operation, planned and done

    TQuantity Missing() const { return Needed - Issued; }
};

// Converts between a card line's present item and one of its replacements.
struct ReplacementRatio {
    qint64 Nominator = 1;
    qint64 Denominator = 1;

    TQuantity ToReplacement(TQuantity cardCount) const;
    TQuantity ToCardItem(TQuantity replacementCount) const;
};

// In the order in which they were copied, with reservations and booked work dealt to them.
CommisionRequestRows LoadCommisionRequests(TId commisionId);
std::optional<CommisionRequestInfo> GetCommisionRequestInfo(TId requestId);
// In code order, only the items of which something is missing.
std::vector<CommisionShortage> LoadCommisionShortages(TId commisionId);

// The stages of the order's labour: the stage is the id and the short text.
LookupList LoadCommisionOperationLookup(TId commisionId);
// The groups "A", "A-B" and "A-B-C" that hold the order's labour, numbered from 1.
LookupList LoadCommisionOperationGroups(TId commisionId);

// Only while nothing is issued or reserved for the line, and the norm exceeds its waste or both are 0.
Result<> UpdateCommisionRequestCount(TId requestId, TQuantity newCount);

// The base row first.
std::vector<LimitReplacementRow> LoadCommisionReplacements(TId requestId);
// One to one when either item has no ratio on the line.
ReplacementRatio GetReplacementRatio(TId requestId, TId itemId);
// Puts the item on the line for good, and converts the norm and the waste.
Result<> ApplyCommisionReplacement(TId requestId, TId itemId);
