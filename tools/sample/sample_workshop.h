// The foreman's part of the sample firm.
#pragma once

// Adds the foreman, the machines and who performs which operation, the shop floor's reason and break codes, and the
// algorithm that prices the products. Needs the operations, the employees and the products.
void EquipWorkshop();
