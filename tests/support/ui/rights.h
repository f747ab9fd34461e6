// Users with chosen rights, for tests of what the rights gate lets through.
#pragma once

#include "support/master_data.h"

// Adds a user and makes that user the one who is logged in.
TId LogInWith(TRights rights, const std::vector<UserArea>& areas = {});

// Announces the gate's dialog, and cancels it.
void ExpectRightsRefusal();
