// Whether what is sent under a table lock names only tables that the lock holds. The server refuses a statement on a
// table the list leaves out, so a list that is short by one table breaks only the path that reaches it: the tests
// check every statement of every path they take against the list that was held.
#pragma once

#include <QByteArray>
#include <QStringList>

// The tables that a statement reads or writes, each as it is named there: "vocabulary4 D" for one under an alias,
// "unit" for one under its own name. Tables of another database and derived tables are left out.
QStringList TablesNamedIn(const QByteArray& statement);

// Those of them that a lock list such as "unit write,vocabulary4 D write" does not hold.
QStringList TablesNotLocked(const QByteArray& statement, const QByteArray& locks);

// From now on, for the rest of the test, fails the test on every statement of this connection that names a table the
// held lock list leaves out. Whoever sets the connection's BeforeStatement later takes the watch's place.
void WatchLockedTables();
