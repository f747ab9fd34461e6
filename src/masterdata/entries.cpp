#include "masterdata/entries.h"

#include "entries/menu.h"
#include "masterdata/dictionaries/vat_list.h"

void BindMasterDataEntries()
{
    MenuOpeners[TMenuItem::Vats] = ShowVats;
}
