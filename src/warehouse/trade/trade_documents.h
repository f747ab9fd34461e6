// The documents of trade with contractors, and the booking order, as rows of the table of kinds.
#pragma once

void BindTradeDocuments();
