#include "warehouse/printouts/document_printouts.h"

#include "core/numbers.h"
#include "data/admin/messages.h"
#include "entries/messages.h"
#include "warehouse/document_kinds.h"
#include "warehouse/printouts/stock_alarm.h"

using enum TDocType;
using enum DocumentTitleRow;
using enum DocumentExtra;

// clang-format off
//                                     kinds                title rows                          extras
constexpr DocumentPrintout PrintDocPZ {{PZ, ZU},            {Contractor, Order, SupplierPaper}, StockAlarm};
constexpr DocumentPrintout PrintDocWZZ{WZZ,                 {Contractor, Order, Sources},       StockAlarm};
constexpr DocumentPrintout PrintDocWZ {{WZ, SU},            {Contractor, Order},                {ReceiverCopy, StockAlarm}};
constexpr DocumentPrintout PrintDocPZZ{PZZ,                 {Contractor, Order, Sources},       StockAlarm};
constexpr DocumentPrintout PrintDocPK {{PK, BO},            {},                                 StockAlarm,
                                       DocumentSigners::Author};
constexpr DocumentPrintout PrintDocRW {{RW, RWD, RZ},       {Commision, OrderedCount, Subcontractor},
                                       {OtherUnits, DeliveryNote, StockAlarm}};
constexpr DocumentPrintout PrintDocRU {RU,                  {Commision, OrderedCount},          {OtherUnits, StockAlarm}};
constexpr DocumentPrintout PrintDocZW {{ZW, ZWR, PO, PWR},  Commision,                          {}};
constexpr DocumentPrintout PrintDocPB {PB,                  {Commision, Sources},               {}};
constexpr DocumentPrintout PrintDocPPW{{PP, PW, ZPP, ZPW},  {Commision, Subcontractor},         {DeliveryNote, StockAlarm}};
constexpr DocumentPrintout PrintDocRWN{RWN,                 Employee,                           StockAlarm};
constexpr DocumentPrintout PrintDocZWN{ZWN,                 Employee,                           StockAlarm};
constexpr DocumentPrintout PrintDocMW {{MW, PZL},           Contractor,                         {DeliveryNote, StockAlarm}};
constexpr DocumentPrintout PrintDocMP {MP,                  Sources,                            StockAlarm};
constexpr DocumentPrintout PrintDocMM {{MMPlus, MMMinus},   OtherStock,                         {OtherHalf, StockAlarm}};
constexpr DocumentPrintout PrintDocINW{{INW, REM},          {},                                 StockAlarm,
                                       DocumentSigners::Unnamed};

constexpr DocumentPrintout PrintDocQInp{{PZ, PZZ, ZW, ZWR, PO, ZWN, PK, MP, PP, PW, PPN, PWR, PB, ZU, ZPP, ZPW},
                                        {Contractor, Sources}, StockAlarm};
constexpr DocumentPrintout PrintDocQOut{{WZZ, WZ, RW, RWN, MW, PZL, RWD, SU, RPN, RU, RZ},
                                        {Contractor, Sources}, StockAlarm};
// clang-format on

void BindDocumentPrintouts()
{
    for (const DocumentPrintout& printout :
         {PrintDocPZ, PrintDocWZZ, PrintDocWZ, PrintDocPZZ, PrintDocPK, PrintDocRW, PrintDocRU, PrintDocZW, PrintDocPB,
          PrintDocPPW, PrintDocRWN, PrintDocZWN, PrintDocMW, PrintDocMP, PrintDocMM, PrintDocINW}) {
        for (const TDocType kind : printout.Kinds) {
            DocumentKinds[kind].Print = printout;
            if (const auto message = DocumentMessageKind(kind))
                MessageOpeners[*message] = [printout](const QString& data) { printout(TextToInt64(data)); };
        }
    }
    for (const DocumentPrintout& printout : {PrintDocQInp, PrintDocQOut}) {
        for (const TDocType kind : printout.Kinds)
            DocumentKinds[kind].PrintCorrection = printout;
    }
    MessageOpeners[TMessageKind::StockAlarm] = PrintEdgeFromMessage;
}
