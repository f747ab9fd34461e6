// Reads what the sectioned text export of sales invoices writes.
#pragma once

#include "data/exports/sectioned_export.h"

// Every invoice but pro formas registered from `from` to `to`, both days included, corrections too, by id.
SectionedExport LoadSectionedExport(TDay from, TDay to, const QString& user);
