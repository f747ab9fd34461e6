// The order of a list's rows under one of its columns.
#pragma once

#include "ui/lists/list_column.h"

#include <QtGlobal>

#include <vector>

// Indexes of `rows` sorted by the keys of `column`, if there is one. Equal rows stay as given in either direction.
std::vector<int> OrderRows(const RowStore& rows, const ListColumn* column, Qt::SortOrder order);
