// The list of employees, which is also their picker, and their look-up edit.
#pragma once

#include "data/dictionaries/employees.h"
#include "ui/edits/lookup_edit.h"
#include "ui/lists/row_field.h"

inline constexpr auto AllEmployerKinds = TEmployerKinds::Range(TEmployerKind::Production, TEmployerKind::Other);

// Shown presets the filter boxes; only Accept limits what can be chosen.
struct PickEmployerOptions {
    TId Current = 0;
    TEmployerKinds Shown = AllEmployerKinds;
    RowFilter<Employer> Accept = {};
};

void ShowEmployers();
std::optional<Employer> PickEmployer(const PickEmployerOptions& options = {});
// The picker of the shop floor's worker edits: it opens on the production workers and takes only them.
std::optional<TId> PickWorker(TId current);

// For `new TAutoAdjust("ESeller", EmployerLookup(TEmployerKind::Sales))`: lists and accepts only these kinds. A
// read-only edit opens the employee's editor.
LookupOptions EmployerLookup(TEmployerKinds kinds = AllEmployerKinds, const QString& hint = {});
