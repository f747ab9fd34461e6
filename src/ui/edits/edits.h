// All the edits, for windows that use several kinds.
#pragma once

#include "ui/edits/date_edit.h"
#include "ui/edits/index_mask_edit.h"
#include "ui/edits/lookup_edit.h"
#include "ui/edits/memo.h"
#include "ui/edits/number_edit.h"
#include "ui/edits/text_edit.h"
#include "ui/edits/time_edit.h"
