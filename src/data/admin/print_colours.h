// The colours that the firm has chosen for the classes of labels on its printouts.
#pragma once

#include "core/definitions/colors.h"

// A class without a stored colour has its default.
TPrintColors LoadPrintColours();
