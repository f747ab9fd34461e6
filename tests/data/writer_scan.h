// Finds the public writers of the data layer in its sources, so that a test can tell when one is left unlisted.
//
// A writer is a function that calls LockedWrite, or calls a writer; a public one is defined outside any class and
// anonymous namespace under src/data. Names are followed, not overloads or classes, which errs on the side of
// listing too much.
#pragma once

#include <QString>

#include <map>

// Each public writer's name, with the header that declares it, relative to the source folder.
std::map<QString, QString> FindPublicWriters(const QString& sourceFolder);
