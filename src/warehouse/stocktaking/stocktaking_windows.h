// The windows of a stocktaking: its start and finish, the list on which it is counted, and the document that books it.
#pragma once

#include "warehouse/document_kinds.h"

void ShowRemanentAdmin();
void ShowRemanentDesign();
// The portions and entries of one item. True when the item was accepted.
bool ExecuteRemanentEdit(TId stockId, TId itemId);
std::optional<TId> EditDocINW(const DocumentRequest& request);

// INW while a stocktaking is in progress, else REM.
TDocType CurrentRemanentType();

void BindStocktaking();
