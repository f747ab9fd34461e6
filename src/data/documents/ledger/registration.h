// The one routine behind all the register functions: lock, read, check and book in memory, write, commit.
#pragma once

#include "data/documents/register.h"

// Each refuses a document, or a corrected document, that is not of one of the `kinds`.
Result<RegisteredDocument> RegisterDocument(const TDocument& document, TDocTypes kinds);
Result<RegisteredDocument> RegisterCorrection(const TDocument& correction, TDocTypes kinds);
