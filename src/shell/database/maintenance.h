// The menu commands that work on the whole database. Each asks for its file and shows its own errors.
#pragma once

// Needs no right, nor a login: it is the way to save a database that fails its integrity check.
void ExecuteBackup();

// For the administrator. Closes the feature windows first. True when the database was replaced: the caller then logs
// the user out and asks for a login.
bool ExecuteRestore();

// For the administrator.
void ExecuteServiceFile();
