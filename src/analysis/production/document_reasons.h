// Why waste and non-conforming products came about: the receipts for production orders by the reason of their
// documents.
#pragma once

void ShowAnalizeDocumentWaste();
void ShowAnalizeDocumentDefect();
