#include "warehouse/printouts/document_printouts.h"

#include "core/numbers.h"
#include "data/admin/messages.h"
#include "entries/messages.h"
#include "warehouse/document_kinds.h"
#include "warehouse/printouts/stock_alarm.h"

#include <algorithm>

namespace {

using enum TDocType;
using enum PrintedPaper;
using enum DocumentTitleRow;
using enum DocumentExtra;

// clang-format off
constexpr DocumentPrintout Printouts[]{
//   kinds                                           paper        title rows                          extras
    {{PZ, ZU},                                       Documents,   {Contractor, Order, SupplierPaper}, StockAlarm},
    {WZZ,                                            Documents,   {Contractor, Order, Sources},       StockAlarm},
    {{WZ, SU},                                       Documents,   {Contractor, Order},                {ReceiverCopy, StockAlarm}},
    {PZZ,                                            Documents,   {Contractor, Order, Sources},       StockAlarm},
    {{PK, BO},                                       Documents,   {},                                 StockAlarm,
                                                                                                      DocumentSigners::Author},
    {{RW, RWD, RZ},                                  Documents,   {Commision, OrderedCount, Subcontractor},
                                                                                                      {OtherUnits, DeliveryNote, StockAlarm}},
    {RU,                                             Documents,   {Commision, OrderedCount},          {OtherUnits, StockAlarm}},
    {{ZW, ZWR, PO, PWR},                             Documents,   Commision,                          {}},
    {PB,                                             Documents,   {Commision, Sources},               {}},
    {{PP, PW, ZPP, ZPW},                             Documents,   {Commision, Subcontractor},         {DeliveryNote, StockAlarm}},
    {RWN,                                            Documents,   Employee,                           StockAlarm},
    {ZWN,                                            Documents,   Employee,                           StockAlarm},
    {{MW, PZL},                                      Documents,   Contractor,                         {DeliveryNote, StockAlarm}},
    {MP,                                             Documents,   Sources,                            StockAlarm},
    {{MMPlus, MMMinus},                              Documents,   OtherStock,                         {OtherHalf, StockAlarm}},
    {{INW, REM},                                     Documents,   {},                                 StockAlarm,
                                                                                                      DocumentSigners::Unnamed},
    {PPN,                                            Documents,   {Commision, BracketedEmployee},     OrderBarCode,
                                                                                                      DocumentSigners::Author},
    {RPN,                                            Documents,   Commision,                          {OrderBarCode, StockAlarm}},
    {{PZ, PZZ, ZW, ZWR, PO, ZWN, PK, MP, PP, PW, PPN, PWR, PB, ZU, ZPP, ZPW},
                                                     Corrections, {Contractor, Sources},              StockAlarm},
    {{WZZ, WZ, RW, RWN, MW, PZL, RWD, SU, RPN, RU, RZ},
                                                     Corrections, {Contractor, Sources},              StockAlarm},
};
// clang-format on

} // namespace

void KindPrintout::operator()(TId id) const
{
    const PrintedPaper paper = Correction ? Corrections : Documents;
    const auto row = std::ranges::find_if(Printouts, [&](const DocumentPrintout& printout) {
        return printout.Paper == paper && printout.Kinds.Has(Kind);
    });
    if (row == std::end(Printouts))
        throw std::logic_error("A warehouse document kind has no printout");
    (*row)(id);
}

void BindDocumentPrintouts()
{
    for (const DocumentPrintout& printout : Printouts) {
        for (const TDocType kind : printout.Kinds) {
            if (printout.Paper == Corrections) {
                DocumentKinds[kind].PrintCorrection = printout;
                continue;
            }
            DocumentKinds[kind].Print = printout;
            if (const auto message = DocumentMessageKind(kind))
                MessageOpeners[*message] = [printout](const QString& data) { printout(TextToInt64(data)); };
        }
    }
    MessageOpeners[TMessageKind::StockAlarm] = PrintEdgeFromMessage;
}
