#include "data/finance/account_schemes.h"

#include "core/sql/sql.h"

namespace {

const auto SchemeColumns = "Id,Kind,ParamA,ParamB,ParamC,ParamD,ParamE,What,Sign,Account1Id,Account2Id";
const auto RankOrder = "order by (What=2)-(What=3)+2*((Account1Id=-4) or (Account2Id=-4)),Id";

} // namespace

AccountSchemeList LoadAccountSchemes()
{
    return SelectAll<AccountScheme>("select %s from accountscheme %s", Sql::Trusted(SchemeColumns),
                                    Sql::Trusted(RankOrder));
}

AccountSchemeList LoadAccountSchemesOf(TSchemeKind kind, const SchemeParams& params)
{
    return SelectAll<AccountScheme>("select %s from accountscheme where Kind=%d and ParamA in (%d,%d,%d)"
                                    " and ParamB=%d and ParamC=%d and ParamD=%d and ParamE=%d %s",
                                    Sql::Trusted(SchemeColumns), kind, params.ParamA, VatSchemeParam, GrossSchemeParam,
                                    params.ParamB, params.ParamC, params.ParamD, params.ParamE,
                                    Sql::Trusted(RankOrder));
}

std::optional<AccountScheme> GetAccountScheme(TId id)
{
    return SelectOne<AccountScheme>("select %s from accountscheme where Id=%d", Sql::Trusted(SchemeColumns), id);
}

Result<TId> InsertAccountScheme(const AccountScheme& scheme)
{
    return LockedWrite("accountscheme write, accountplan write", [&]() -> Result<TId> {
        for (const TId side : {scheme.Account1Id, scheme.Account2Id}) {
            if (side > 0 && Exists("select Id from accountplan where Parent=%d limit 1", side))
                return Refuse("Tylko ostatni poziom");
        }
        const SchemeParams& params = scheme.Params;
        if (params.ParamA >= VatSchemeParam &&
            Exists("select Id from accountscheme where Kind=%d and ParamA=%d and ParamB=%d and ParamC=%d"
                   " and ParamD=%d and ParamE=%d",
                   scheme.Kind, params.ParamA, params.ParamB, params.ParamC, params.ParamD, params.ParamE))
            return Refuse("Zapis takiego rodzaju nie może się dublować");
        return Insert("insert into accountscheme (Kind,ParamA,ParamB,ParamC,ParamD,ParamE,What,Sign,Account1Id,"
                      "Account2Id) values (%d,%d,%d,%d,%d,%d,%d,%d,%d,%d)",
                      scheme.Kind, params.ParamA, params.ParamB, params.ParamC, params.ParamD, params.ParamE,
                      scheme.What, scheme.Sign, scheme.Account1Id, scheme.Account2Id);
    });
}

Result<> UpdateAccountScheme(const AccountScheme& scheme)
{
    return LockedWrite("accountscheme write", [&]() -> Result<> {
        if (!Exists("select Id from accountscheme where Id=%d", scheme.Id))
            return Refuse("Schemat został skasowany");
        Execute("update accountscheme set What=%d, Sign=%d, Account1Id=%d, Account2Id=%d where Id=%d", scheme.What,
                scheme.Sign, scheme.Account1Id, scheme.Account2Id, scheme.Id);
        return {};
    });
}

Result<> DeleteAccountScheme(TId id)
{
    return LockedWrite("accountscheme write", [&]() -> Result<> {
        Execute("delete from accountscheme where Id=%d", id);
        return {};
    });
}
