// The list of warehouse documents, from which they are started, opened, corrected and printed.
#pragma once

void ShowStockDocs();
