// The printouts of the warehouse documents: one table in the .cpp, whose rows say which kinds each prints and what
// their report holds. BindDocumentPrintouts fills `DocumentKinds` and the message openers from it, so a printout is
// bound as soon as it has a row.
#pragma once

#include "warehouse/printouts/document_report.h"

// The printout of one kind's documents, or of its corrections, called by the name of the kind: `PrintDocPZ(id)`.
struct KindPrintout {
    TDocType Kind;
    bool Correction = false;

    // Prints with the row that the table has for the kind. Raises an Error when there is no such document.
    void operator()(TId id) const;
};

// clang-format off
inline constexpr KindPrintout PrintDocPZ{TDocType::PZ}, PrintDocWZZ{TDocType::WZZ}, PrintDocWZ{TDocType::WZ},
                              PrintDocPZZ{TDocType::PZZ}, PrintDocPK{TDocType::PK}, PrintDocRW{TDocType::RW},
                              PrintDocRU{TDocType::RU}, PrintDocZW{TDocType::ZW}, PrintDocPB{TDocType::PB},
                              PrintDocPPW{TDocType::PP}, PrintDocRWN{TDocType::RWN}, PrintDocZWN{TDocType::ZWN},
                              PrintDocMW{TDocType::MW}, PrintDocMP{TDocType::MP}, PrintDocMM{TDocType::MMPlus},
                              PrintDocINW{TDocType::INW}, PrintDocPR{TDocType::PPN}, PrintDocRR{TDocType::RPN};

// Corrections of the kinds that bring goods in, and of those that take them out.
inline constexpr KindPrintout PrintDocQInp{TDocType::PZ, true}, PrintDocQOut{TDocType::WZ, true};
// clang-format on

// Fills the print columns of `DocumentKinds`, and the openers of the messages about documents and stock alarms.
void BindDocumentPrintouts();
