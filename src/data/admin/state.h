// The `state` table: the firm's integer settings and counters, guarded by a checksum against changes made by hand.
#pragma once

#include "core/sql/statement.h"
#include "core/types.h"

#include <map>
#include <optional>
#include <vector>

struct StateKey {
    int Id = 0;
    qint64 Sub = 0;
};

namespace StateKeys {
inline constexpr StateKey Checksum{1, -1};
inline constexpr StateKey Version{1, 1};
inline constexpr StateKey SystemDate{1, 2};
inline constexpr StateKey CommisionNumber{1, 3};
inline constexpr StateKey OrderNumber{1, 4};
inline constexpr StateKey RemanentStart{1, 9}; // first day of the stocktaking in progress; 0 when there is none
inline constexpr StateKey ExOrderNumber{1, 10};
inline constexpr StateKey ImOrderNumber{1, 11};
inline constexpr StateKey BookDate{1, 12}; // a day of the ledger's last closed month
inline constexpr StateKey BookNumbering{1, 13};
inline constexpr StateKey SalesBookEvent{1, 14};
inline constexpr StateKey PurchaseBookEvent{1, 15};
inline constexpr StateKey EmOrderNumber{1, 16};
} // namespace StateKeys

// Ids whose Sub says what the row is about.
namespace StateGroups {
inline constexpr int Valuation = 3;          // item kind
inline constexpr int DocumentNumbers = 5;    // document kind
inline constexpr int InvoiceNumbers = 6;     // sales symbol × 8 + invoice kind
inline constexpr int CorrectionNumbers = 7;  // invoice kind
inline constexpr int CashInNumbers = 8;      // payment source
inline constexpr int CashOutNumbers = 9;     // payment source
inline constexpr int CashReportNumbers = 10; // payment source
inline constexpr int PrintColours = 20;      // colour class
} // namespace StateGroups

// Inside a LockedWrite that locks the table, the rows are read once and kept until it ends.
std::optional<qint64> GetStateValue(StateKey key);
// The values of a group by their Sub.
std::map<qint64, qint64> GetStateGroup(int group);
// The values of scalar expressions, as SelectScalars gives them. Inside a LockedWrite that locks the table and has not
// read it yet, they come in one select with the rows, which are then kept; the expressions must not name the table.
std::vector<qint64> SelectScalarsWithStateRows(const std::vector<Sql>& expressions);
// The select that SelectScalarsWithStateRows would send now, for Prefetch.
Sql ScalarsWithStateRowsSelect(const std::vector<Sql>& expressions);

// The writers verify the checksum, write and store the new checksum under "state write": the caller's lock inside a
// LockedWrite, else their own; the values and the checksum in one statement. They raise an Error when the table was
// changed by hand or a statement fails.
void SetStateValue(StateKey key, qint64 value);
// Sets every counter of a group to 1.
void ResetCounterGroup(int group);
// Hands out the counter's value, 1 when it has none, and moves it on.
qint64 NextSeriesNumber(StateKey counter);

qint32 ComputeStateChecksum();
// False when the table was changed by hand or cannot be locked. Stores a checksum when there is none. Never raises.
bool VerifyStateIntegrity();
// Whether the stored checksum, if there is one, fits the values, in a second set of tables such as a restore fills
// (data/schema/table_swap.h). Takes no lock, and stores nothing.
bool StateChecksumHolds(const QString& tablePrefix);
// For trusted bulk changes: drops the checksum until the next verification, and stamps the structure version.
void ResetStateChecksum(qint64 version);

// The firm's working date, by which documents are dated; today's date when the database holds none.
TDay GetSystemDate();
int GetSystemYear();
void SetSystemDate(TDay date);
