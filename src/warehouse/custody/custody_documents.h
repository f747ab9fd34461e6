// The documents of goods that are handed to a person: tools to an employee (RWN, ZWN), goods to a processing
// contractor (MW, MP) and goods for scrapping (PZL).
#pragma once

void BindCustodyDocuments();
