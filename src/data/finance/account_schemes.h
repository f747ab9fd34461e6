// Posting schemes: which amount of a document's line goes to which debit and credit account. The accounting export's
// posting engine reads them as plain structs, in the order of their rank.
#pragma once

#include "core/definitions/accounting.h"
#include "core/result.h"
#include "core/types.h"

#include <optional>
#include <vector>

// A side of a scheme: an account of the chart (> 0), none (0), or an account that the document names.
inline constexpr TId WarehouseAccountSide = -2;       // the document's warehouse
inline constexpr TId PurchaseAccountSide = -3;        // the purchase line's own account
inline constexpr TId ProductionOrderAccountSide = -4; // the account of the production order's code

// `accountscheme.ParamA` of the schemes on the VAT and on the gross; the others hold a TSchemeCategory.
inline constexpr int VatSchemeParam = 6;
inline constexpr int GrossSchemeParam = 7;

// The parameters that a document is matched by.
struct SchemeParams {
    int ParamA = 0;      // a TSchemeCategory, VatSchemeParam or GrossSchemeParam
    bool ParamB = false; // "Faktura + Dokument"
    bool ParamC = false; // "Kontrahent powiązany"
    bool ParamD = false; // "Kontrahent zagraniczny"
    bool ParamE = false; // "Długoterminowe"
    bool operator==(const SchemeParams&) const = default;
};

// One row of `accountscheme`.
struct AccountScheme {
    TId Id = 0;
    TSchemeKind Kind = TSchemeKind::Purchase;
    SchemeParams Params;
    TValueKind What = TValueKind::Net;
    bool Sign = false;  // the amount is posted with the reverse sign
    TId Account1Id = 0; // debit ("Wn")
    TId Account2Id = 0; // credit ("Ma")
};
using AccountSchemeList = std::vector<AccountScheme>;

// Every scheme by rank: those on the gross first, then on the value or the net, then on the VAT; a scheme with a
// production-order side two places later; equal ranks by id.
AccountSchemeList LoadAccountSchemes();
// The schemes of one kind and parameters by rank: the value or net schemes of the category in `params` with all VAT
// and gross schemes of the same kind and parameters.
AccountSchemeList LoadAccountSchemesOf(TSchemeKind kind, const SchemeParams& params);
std::optional<AccountScheme> GetAccountScheme(TId id);
// Refuses a side account with sub-accounts, and a second VAT or gross scheme of the same kind and parameters.
Result<TId> InsertAccountScheme(const AccountScheme& scheme);
// Changes the amount taken, the sign and both sides.
Result<> UpdateAccountScheme(const AccountScheme& scheme);
// Also succeeds when the scheme is already gone.
Result<> DeleteAccountScheme(TId id);
