// The revenue-and-expense ledger, a month at a time.
#pragma once

void ShowBookDocs();
