// The firm's own bank accounts, printed on sales invoices.
#pragma once

#include "core/result.h"
#include "core/types.h"

#include <optional>
#include <vector>

struct FirmAccount {
    TId Id = 0;
    QString Code; // Fixed for life.
    QString Account;
    QString Swift;
    QString Name;    // Of the bank.
    QString Address; // Of the bank.
};

bool FirmAccountExists(TId id);

Result<TId> InsertFirmAccount(const FirmAccount& account);
Result<> UpdateFirmAccount(const FirmAccount& account);
Result<> DeleteFirmAccount(TId id);

std::optional<FirmAccount> GetFirmAccount(TId id);

// All texts are empty when the invoice names no account.
FirmAccount GetFirmAccountForPrint(TId id);

std::vector<FirmAccount> LoadFirmAccountList();
LookupList LoadFirmAccountLookup();
