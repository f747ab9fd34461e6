// What the list of persons reads besides the persons.
#pragma once

#include "core/types.h"

#include <QHash>
#include <QStringList>

// For each person that has any: the employees, then the users linked to it.
QHash<TId, QStringList> LoadAffiliations();
