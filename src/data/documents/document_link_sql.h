// The joins through which a query reaches what a warehouse document `D` is linked to, each link table holding at most
// one row per document: its customer order (O), contractor (A), employee (L), extension (E), production order (M, its
// key T), other warehouse (K), referred document (Q, its warehouse QS), sales invoice (V) and purchase invoice (Z).
#pragma once

#include "core/sql/statement.h"

Sql DocumentLinkJoins();
