// Asks for the server, the account and the database. The caller decides when the new connection replaces the old.
#pragma once

#include "shell/start_up/connection.h"

// Null when the user cancels.
Connection ShowConnectionDialog();

// Tries the last connection first, and asks only when that fails. Raises when the client library is missing.
Connection AutoConnect();
