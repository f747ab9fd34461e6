// The dialog in which an employee is added or changed; it also draws the badge.
#pragma once

#include "data/dictionaries/employees.h"

// The id 0 adds an employee of the given kind. Gives the id of the saved employee.
std::optional<TId> EditEmployer(TId id, TEmployerKind kindOfNew = TEmployerKind::Production);
