// A call from one folder into a later one. The later folder binds it at start-up; a command that needs an entry is
// disabled while the entry is unbound.
#pragma once

#include <functional>

template <class Signature>
using Entry = std::function<Signature>;
