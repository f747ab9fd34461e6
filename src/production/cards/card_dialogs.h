// The dialogs that change a technology card as a whole.
#pragma once

#include "data/technology/cards.h"

// Fills the card from another card or template. True when it was done.
bool ExecuteLimitCopy(const Limit& card);
// Only asks for the factor, in millionths.
std::optional<TRate> ExecuteLimitMultiply(const Limit& card);
// Changes the technological quantity. True when it was saved.
bool ExecuteLimitCountEdit(const Limit& card);
