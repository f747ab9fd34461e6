#include "sales/frames/print_choices.h"

#include "ui/stored_choice.h"

#include <QAction>

namespace {

StoredChoice DiscountChoice()
{
    return {Settings("Invoices"),
            "PrintDiscount",
            {{"MnuShowDiscount", "&Pokaż rabat", "Na wydruku ujawnij rabat", true},
             {"MnuHideDiscount", "&Ukryj rabat", "Na wydruku nie pokazuj rabatu", false}}};
}

StoredChoice ExportChoice(const Window& window)
{
    return {window.Stored(),
            "BtnPrint.Tag",
            {{"MnuExport", "&Eksportowa", "Wydrukuj w walucie docelowej", int(TExportPrintout::Export)},
             {"MnuIntraEu", "W&ewnątrzunijna", "Wydrukuj z nagłówkiem wewnątrzunijnym", int(TExportPrintout::IntraEu)},
             {"MnuInternal", "&Wewnętrzna", "Wydrukuj w walucie rozliczeniowej", int(TExportPrintout::Internal)}}};
}

} // namespace

bool PrintsDiscount()
{
    return DiscountChoice().Value() != 0;
}

void OfferDiscountChoice(Window& window, Command* print, Command* duplicate)
{
    CommandList items = AddChoices(window, print, DiscountChoice());
    if (duplicate)
        items.insert(items.end(), {nullptr, duplicate});
    print->SetMenu(items);
}

Command* AddDuplicateSwitch(Window& window)
{
    Command* command = window.AddCommand({.Name = "MnuDuplicate", .Caption = "Duplikat"});
    command->Action()->setCheckable(true);
    return command;
}

bool IsSwitchedOn(Command* command)
{
    return command->Action()->isChecked();
}

TExportPrintout ChosenExportPrintout(const Window& window)
{
    return static_cast<TExportPrintout>(ExportChoice(window).Value());
}

void OfferExportPrintouts(Window& window, Command* print)
{
    print->SetMenu(AddChoices(window, print, ExportChoice(window)));
}
