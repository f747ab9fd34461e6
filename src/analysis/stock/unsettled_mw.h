// The MW documents whose goods have not all come back from the processing contractor.
#pragma once

void ShowAnalizeMW();
