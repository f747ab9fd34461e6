// The foreman's part of the sample firm.
#pragma once

// Adds the foreman, the machines and who performs which operation, the shop floor's reason and break codes, the
// algorithm that prices the products, and a coupling, a template and a replacement among the technology cards. Needs
// the operations, the employees, the products and their cards.
void EquipWorkshop();
