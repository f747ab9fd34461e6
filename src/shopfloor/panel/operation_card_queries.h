// What the operation card and the worker's daily receipt read.
#pragma once

#include "core/types.h"

#include <optional>
#include <vector>

// A planned operation line of an order, with its order and product.
struct StartedOperation {
    QString OrderNumber;
    TDay OrderDate = 0;
    TDay EndDate = 0;
    TDay CloseDate = 0;
    QString OrderInfo;
    QString ProductCode;
    QString ProductName;
    QString OperationCode;
    QString OperationName;
    QString SlotName;
    QString EngineName;
    QString PlannedEmployer; // surname and given name
    TSeconds DefaultTime = 0;
    TQuantity DetailOperations = 0; // the open amount in the operation's units
    TId RequestId = 0;
    QString Description; // of the card line
};

// Empty when the line is not one of the order's planned operations.
std::optional<StartedOperation> GetStartedOperation(TId commisionId, TId flowId);

struct CardMaterial {
    QString Step;
    QString Code;
    QString Name;
    QString UnitCode;
    TQuantity Count = 0;
    TQuantity Done = 0;
};

// The materials of the order's card drawn for the operation of card line `requestId`.
std::vector<CardMaterial> LoadOperationMaterials(TId commisionId, TId requestId);

struct ReceiptLine {
    TId CommisionId = 0;
    QString OrderNumber;
    QString ProductName;
    TQuantity OrderCount = 0;
    QString OperationName;
    TSeconds Time = 0; // the worker's own: 0 for a machine's work
};

// The operations the employee executed on the day whose RPN lines still stand, by order and line.
std::vector<ReceiptLine> LoadReceiptLines(TId employerId, TDay day);
