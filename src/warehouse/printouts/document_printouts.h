// The printouts of the warehouse documents. Each is called with a document's id: `PrintDocPZ(id)`.
#pragma once

#include "warehouse/printouts/document_report.h"

extern const DocumentPrintout PrintDocPZ, PrintDocWZZ, PrintDocWZ, PrintDocPZZ, PrintDocPK;
extern const DocumentPrintout PrintDocRW, PrintDocRU, PrintDocZW, PrintDocPB, PrintDocPPW;
extern const DocumentPrintout PrintDocRWN, PrintDocZWN, PrintDocMW, PrintDocMP, PrintDocMM, PrintDocINW;

// Corrections of the kinds that bring goods in, and of those that take them out.
extern const DocumentPrintout PrintDocQInp, PrintDocQOut;

// Fills the print columns of `DocumentKinds`, and the openers of the messages about documents and stock alarms.
void BindDocumentPrintouts();
