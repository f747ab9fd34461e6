#include "masterdata/entries.h"

#include "entries/menu.h"
#include "masterdata/dictionaries/vat_list.h"
#include "masterdata/items/catalogue_window.h"

void BindMasterDataEntries()
{
    MenuOpeners[TMenuItem::Indexes] = ShowIndexes;
    MenuOpeners[TMenuItem::Vats] = ShowVats;
}
