// The watch list of items that production orders wait for, kept by the workstation: receipts add their items to it,
// it comes to the front by itself when one of them can be issued, and it prints what open requirements still wait for.
#pragma once

#include "core/types.h"

#include <QString>

void ShowAnalizeNeed();
// Puts the item on the watch, building it hidden when there is none, and ticks "Aktywne".
void WatchNeedItemFor(TId itemId);
// Shows the watch when an order still waits for one of its items and a warehouse has a record of it.
void CheckNeedWatchFor();
// The printout as another workstation asked for it.
void PrintIndexNeedFromMessage(const QString& text);
