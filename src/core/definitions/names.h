// The codes and names of message kinds, payment forms, order states, months and fiscal printers.
#pragma once

#include "core/definitions/code_table.h"

#include <QString>

// `message.Kind`, and the bit of `user.MsgNeed`. A document symbol stands for "such a document was registered".
enum class TMessageKind {
    Text = 0,
    CustomerOrder = 1,
    SupplierOrder = 2,
    OrderFeasibility = 3,
    MaterialShortage = 4,
    ProductionOrderStarted = 5,
    ProductionOrdersWaiting = 6,
    ItemsNotIssued = 7,
    StockAlarm = 8,
    WorkProgress = 9,
    CostingPricesChanged = 10,
    Invoice = 11,
    ExportInvoice = 12,
    PZ = 13,
    WZZ = 14,
    WZ = 15,
    PZZ = 16,
    RW = 17,
    PO = 18,
    PP = 19,
    PW = 20,
    PPN = 21,
    MMPlus = 22,
    MMMinus = 23,
    RWD = 24,
    PWR = 25,
    PB = 26,
    SU = 27,
    RPN = 28,
    ZU = 29,
    ZPP = 30,
    ZPW = 31,
    RZ = 32,
    CustomerOrderAnalysis = 33,
    PK = 34,
    MW = 35,
    MP = 36,
};
using TMessageKinds = EnumSet<TMessageKind>;

enum class TPaymentForm {
    Transfer,
    Cash,
    DeferredCash,
    CashOnDelivery,
    Card,
    Cheque,
    Compensation,
    DirectDebit,
    Donation,
    LetterOfCreditAtSight,
    LetterOfCredit60Days,
    LetterOfCredit30Days,
    LetterOfCredit45Days,
    DocumentsAgainstPayment
};

// The state of a customer's order or of an order to a supplier.
enum class TOrderState { Empty, Created, Sent, Confirmed, InProgress, Closed };

extern const CodeTable<TMessageKind, QString, 37> MessageKindNames;
extern const CodeTable<TPaymentForm, QString, 14> PaymentFormNames;
extern const CodeTable<TOrderState, QString, 6> OrderStateNames;
extern const CodeTable<bool, QString, 2> YesNoNames;

// January is 0.
extern const CodeTable<int, QString, 12> MonthNames;

extern const QString FisPrinterMaker;
extern const CodeTable<int, QString, 12> FisPrinterModels;
