// The month's Intrastat declaration of arrivals, as a list of its positions.
#pragma once

void ShowIntrastatDeclaration();
