// Changing technology cards. A card comes with its first line and goes with its last.
#pragma once

#include "core/result.h"
#include "data/technology/cards.h"

struct AddedLimitLine {
    TId LimitId = 0;
    TId ContentId = 0;
};

struct LimitCopy {
    TId SourceItem = 0;
    bool SourceTemplate = false;
    TId TargetItem = 0;
    bool TargetTemplate = false;
    qint64 TargetCount = 1; // for a target that does not exist yet
    bool Replace = false;   // else the lines are appended
};

// Creates the card when its Id is 0 or it is gone.
Result<AddedLimitLine> AddLimitLine(const Limit& card, const TLimitItem& line);
// The line's item and parent stay.
Result<> UpdateLimitLine(const TLimitItem& line);
// Materials attached to a deleted line move to the top level. Returns the card's id, 0 when the card went too.
Result<TId> DeleteLimitLines(TId limitId, const TDatabaseIdArray& lines);
// True when the card had no lines. Takes no lock.
bool DeleteLimitIfEmpty(TId limitId);

// Attaches the materials among the lines to an operation, or with parent 0 to none. Any other parent changes nothing.
Result<> SetLimitLinesParent(const TDatabaseIdArray& lines, TId parentId);
// The factor is in millionths, and applies to NoMul lines too.
Result<> MultiplyLimitLines(TId limitId, const TDatabaseIdArray& lines, TRate factor);
// Changes the technological quantity, and with `rescale` the norms in proportion.
Result<> SetLimitCount(TId limitId, qint64 newCount, bool rescale);

// Replaces each line whose item has a card by the lines of that card, without their replacements.
Result<> ExpandLimitLines(TId limitId, const TDatabaseIdArray& lines);
// Copies the lines without their replacements. Returns the target's id, 0 when it is left without lines.
Result<TId> CopyLimit(const LimitCopy& copy);
