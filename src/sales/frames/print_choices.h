// The choices under the arrow of a "Drukuj" button, which invoice windows and invoice lists have in common.
#pragma once

#include "ui/window.h"

// One setting of the workstation, whichever window changes it.
bool PrintsDiscount();
// Makes "Pokaż rabat" and "Ukryj rabat" the menu of the command, followed by the switch if one is given.
void OfferDiscountChoice(Window& window, Command* print, Command* duplicate = nullptr);

// "Duplikat", off at first.
Command* AddDuplicateSwitch(Window& window);
bool IsSwitchedOn(Command* command);

enum class TExportPrintout { Internal, Export, IntraEu };

// Each window remembers its own choice.
TExportPrintout ChosenExportPrintout(const Window& window);
void OfferExportPrintouts(Window& window, Command* print);
