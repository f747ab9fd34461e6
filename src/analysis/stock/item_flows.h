// The items of a warehouse with their receipts and issues in a period and their stock at its end: by default those
// that lie without moving.
#pragma once

void ShowAnalizeIndexFlow();
