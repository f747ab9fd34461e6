// The page that closes a material budget: the products, with their quantities, that it was made for.
#pragma once

#include "analysis/production/product_costing.h"
#include "report/report.h"

Rpt::Report ProductSourceReport(const QString& title, const std::vector<ProductEntry>& products);
