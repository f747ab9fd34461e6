// What opens an internal message of each kind, given the message's data. Each folder adds the kinds it sends.
#pragma once

#include "core/definitions/names.h"
#include "entries/entry.h"

#include <map>

inline std::map<TMessageKind, Entry<void(const QString& data)>> MessageOpeners;
