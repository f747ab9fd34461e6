// The warehouse guide of one document: per item, how much to take in each unit, from which location and batch.
#pragma once

#include "core/types.h"

void PrintDocumentGuideFor(TId documentId);
