#include "data/dictionaries/firm_accounts.h"

#include "data/dictionaries/dictionary.h"

namespace {

const Dictionary<FirmAccount> FirmAccounts(
    {
        .Table = "myaccount",
        .CodeTaken = "Taki symbol konta już istnieje",
        .Gone = "Konto zostało skasowane",
        .InUse = "Konto jest użyte",
        .UsedBy = {{"invoice", "AccountId"}},
    },
    {
        {"Code", &FirmAccount::Code, ColumnRole::Key},
        {"Account", &FirmAccount::Account},
        {"Swift", &FirmAccount::Swift},
        {"Name", &FirmAccount::Name},
        {"Address", &FirmAccount::Address},
    });

} // namespace

bool FirmAccountExists(TId id)
{
    return FirmAccounts.Exists(id);
}

Result<TId> InsertFirmAccount(const FirmAccount& account)
{
    return FirmAccounts.Insert(account);
}

Result<> UpdateFirmAccount(const FirmAccount& account)
{
    return FirmAccounts.Update(account);
}

Result<> DeleteFirmAccount(TId id)
{
    return FirmAccounts.Delete(id);
}

std::optional<FirmAccount> GetFirmAccount(TId id)
{
    return FirmAccounts.Get(id);
}

FirmAccount GetFirmAccountForPrint(TId id)
{
    return GetFirmAccount(id).value_or(FirmAccount{});
}

std::vector<FirmAccount> LoadFirmAccountList()
{
    return FirmAccounts.List();
}

LookupList LoadFirmAccountLookup()
{
    return FirmAccounts.Lookup({}, "Account");
}
