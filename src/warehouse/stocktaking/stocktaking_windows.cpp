#include "warehouse/stocktaking/stocktaking_windows.h"

#include "data/stocktaking/stocktaking.h"
#include "entries/menu.h"

TDocType CurrentRemanentType()
{
    return GetRemanentState() != 0 ? TDocType::INW : TDocType::REM;
}

void BindStocktaking()
{
    MenuOpeners[TMenuItem::RemanentAdmin] = ShowRemanentAdmin;
    MenuOpeners[TMenuItem::RemanentDesign] = ShowRemanentDesign;
    MenuOpeners[TMenuItem::RemanentDifferences] = [] { EditDocINW({CurrentRemanentType()}); };
    DocumentKinds[TDocType::INW].Open = DocumentKinds[TDocType::REM].Open = EditDocINW;
}
