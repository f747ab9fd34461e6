// The register of requests for offers to suppliers.
#pragma once

void ShowOfferRequests();
