// The list of couplings: semi-products and products that are made together from one material.
#pragma once

void ShowCompaunds();
