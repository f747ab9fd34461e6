// What the work state reads: per production order and operation, the norm of its card line, what the order's planned
// labour lines hold of it and what of that is still in progress.
#pragma once

#include "core/types.h"

#include <QString>

#include <optional>

#include <vector>

struct WorkStateFilter {
    QString Mask;        // see ItemMaskCondition
    TId CommisionId = 0; // one order; the two boxes then do not count
    bool Open = true;
    bool Closed = false;
};

struct TWorkFlowRecord {
    TId CommisionId = 0;
    TId RequestId = 0;
    TId VocabularyId = 0;
    QString OrderText;
    QString Code;
    QString Name;
    QString UnitCode;
    QString Stage;    // "10.b"; empty where no card line of the order matched
    QString StageKey; // StageSortText of the stage
    TQuantity NormCount = 0;
    TQuantity Planned = 0;
    TQuantity InProgress = 0;
    TSeconds DefaultTime = 0; // above 0 once work has started
    bool NoMul = false;
    bool UnitTimed = false;

    bool OverPlanned() const { return Planned > NormCount; }
    // "TPZ" for a set-up timed per unit, "OPZ" for one that is not, else empty.
    QString SetUpKind() const;
};
using TWorkFlowList = std::vector<TWorkFlowRecord>;

// Ordered by order, card line and item, which is the order of the printout.
TWorkFlowList LoadWorkState(const WorkStateFilter& filter);

// Compares stages with their whole parts right-aligned, so that 9.a comes before 10.a.
// The stage with its whole part right-aligned, for sorting.
QString StageSortText(const QString& stage);
int CompareStageText(const QString& left, const QString& right);
// The text that "Wyślij" sends and the window opened from the message reads: mask|order|open|closed.
QString WorkStateMessageText(const WorkStateFilter& filter);
std::optional<WorkStateFilter> ParseWorkStateMessage(const QString& text);
