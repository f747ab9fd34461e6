// The firm's texts and options, its printout colours, and this workstation's templates of attached files.
#pragma once

void ShowFirmData();
// Modally, at the page "Pliki obce".
void EditPathTemplates();
