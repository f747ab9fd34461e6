#include "finance/bindings.h"

#include "entries/finance.h"
#include "entries/menu.h"
#include "finance/ledger/book_event_list.h"
#include "finance/ledger/book_settings.h"
#include "finance/ledger/book_window.h"
#include "finance/sources/source_list.h"

void BindFinanceEntries()
{
    MenuOpeners[TMenuItem::PaymentCodes] = ShowPaymentCodes;
    MenuOpeners[TMenuItem::BookDocs] = ShowBookDocs;
    MenuOpeners[TMenuItem::BookEvents] = ShowBookEvents;
    MenuOpeners[TMenuItem::BookClose] = [] { ExecuteBookClose(); };
    MenuOpeners[TMenuItem::BookAdjust] = [] { EditBookSettings(); };
    PickPaymentCode = PickPaymentSource;
}
