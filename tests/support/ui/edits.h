// What the edits need beyond Type, Click and TextOf of the harness, which work on all of them.
#pragma once

#include "core/types.h"
#include "support/ui/harness.h"

#include <QStringList>

// Opens a look-up's list and clicks the entry with that short text; throws when it is not offered.
void ChooseEntry(QWidget& window, const QString& name, const QString& shortText);
// The short texts that a look-up offers.
QStringList EntriesOf(const QWidget& window, const QString& name);
// Opens a date edit's calendar with F2 and picks the day.
void PickDate(QWidget& window, const QString& name, TDay day);
// Chooses an entry under the arrow of an edit's button, which also presses the button.
void ChooseMode(QWidget& window, const QString& name, const QString& caption);
// Presses Insert in the window, answers the item mask dialog with the mask, and closes the dialog when it comes back
// for more.
void AddItemsByMask(QWidget& window, const QString& mask);
// Opens the item chooser of the edit with F2, adds the goods item "NOWY" to the catalogue while it is open, as another
// workstation would, cancels it, and chooses the new item in the edit, which must offer it at once.
void ChooseAnItemAddedWhileTheChooserWasOpen(QWidget& window, const QString& name = "EItem");
// Presses F2 in an edit whose button shows its entry's card or editor, and checks that the dialog opened shows the text
// in its field before it is closed with Esc.
void ExpectF2Shows(QWidget& window, const QString& edit, const QString& dialog, const QString& field,
                   const QString& text);
// Opens the supplier's terms with the line editor's "Ceny / Kody" and takes the item's row.
void TakeFromTheSuppliersTerms(QWidget& editor, const QString& item);
