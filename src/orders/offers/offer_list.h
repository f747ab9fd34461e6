// The register of customers' requests for offers.
#pragma once

void ShowOffers();
