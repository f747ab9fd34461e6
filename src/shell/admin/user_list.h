// The administrator's list of users.
#pragma once

void ShowUsers();
