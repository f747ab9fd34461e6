// The choice of a fiscal printer and its port. An empty port is filled from the printer's definition.
#pragma once

#include "ui/edits/lookup_edit.h"
#include "ui/edits/text_edit.h"
#include "ui/layout.h"

struct PrinterFields {
    PrinterFields();

    // Give the edits their first values before this call, and those are kept as they are.
    FormItem Form(bool printerRequired) const;

    TAutoAdjust* const EFisPrn;
    TextEdit* const EPort;
};
