// What a document window asks of a line dialog, and the dialogs that many kinds of document share.
#pragma once

#include "data/dictionaries/code_name.h"
#include "data/documents/document.h"

#include <optional>

inline constexpr int NewLine = -1;

// The currency in which a document's prices are typed.
struct TypedCurrency {
    CodeName Valut;
    TRate Rate = RateScale;
};

struct LineRequest {
    TFlowKind Mode{};
    const TDocument& Document; // With the lines that it has so far.
    int Index = NewLine;       // Which of them is edited.
    TFlowItem Line = {};       // That line, or what is proposed for a new one.
    TypedCurrency Currency = {};
};

// Gives the line as it was saved.
using LineFunction = std::optional<TFlowItem> (*)(const LineRequest& request);

// A receipt: item, quantity, price, location and batch.
std::optional<TFlowItem> ExecuteContentPZ(const LineRequest& request);
// An issue: item, quantity and the portion to take it from.
std::optional<TFlowItem> ExecuteContentWZ(const LineRequest& request);
// Goods that come back against a line of another document: quantity and location.
std::optional<TFlowItem> ExecuteContentZW(const LineRequest& request);
// Goods that leave against a line of a receipt, by a reduction or a return: quantity and portion.
std::optional<TFlowItem> ExecuteContentPKQ(const LineRequest& request);
// The reduction of an issue: quantity and location.
std::optional<TFlowItem> ExecuteContentWZZQ(const LineRequest& request);
