// The register of purchase invoices, a year at a time.
#pragma once

void ShowInvoiceExDocs();
