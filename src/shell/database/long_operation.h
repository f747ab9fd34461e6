// Long work on the whole database, under the busy state and with a progress bar.
#pragma once

#include "data/schema/schema.h"

// The bar is gone again by the time that an exception of the work arrives at the caller.
void RunLongOperation(const QString& caption, const std::function<void(const SchemaProgress&)>& work);
