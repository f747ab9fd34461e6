// The bookkeeper's part of the sample firm.
#pragma once

// Adds the bookkeeper and the ledger's events, before the first sale is entered.
void OpenBooks();
// Types in the wages, the rent and a purchase of timber for every month so far. Needs the suppliers.
void KeepBooks();
// Registers a WNT invoice from a foreign supplier of fittings with its Intrastat line, and the codes it needs.
void RegisterAcquisitions();

// Grants the bookkeeper the cash box and closes it with a cash report for every month up to the working day.
void CloseCashMonths();

// The accounts of VAT, sales and settlement of purchases, and the schemes that post purchases, domestic sales of
// products, receipts of raw materials and their issues to production with them. Needs the chart of accounts.
void SetPostingSchemes();
