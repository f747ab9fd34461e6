#include "masterdata/dictionaries/printer_fields.h"

#include "data/sales/fiscal_printers.h"
#include "entries/sales.h"

PrinterFields::PrinterFields()
    : EFisPrn(new TAutoAdjust("EFisPrn", {.Load = LoadFisPrnLookup, .Pick = PickFisPrn})),
      EPort(new TextEdit("EPort", {.MaxLength = 8, .Chars = 8}))
{
}

FormItem PrinterFields::Form(bool printerRequired) const
{
    const auto hasPrinter = [this] { return EFisPrn->Value() != 0; };
    AddRule(EPort, [=, this] { EPort->SetReadOnly(!hasPrinter()); });
    EFisPrn->OnChange += [this] {
        if (EPort->Value().isEmpty())
            EPort->SetValue(GetFisPrnPort(EFisPrn->Value()));
    };
    return Framed("Parametry drukarki fiskalnej",
                  Row{
                      Captioned("&Drukarka", EFisPrn).Valid([=] { return hasPrinter() || !printerRequired; }),
                      Captioned("&Port", EPort).Valid([=, this] { return !hasPrinter() || !EPort->Value().isEmpty(); }),
                  });
}
