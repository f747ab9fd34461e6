#include "data/finance/account_scheme_rules.h"

#include <QStringList>

namespace {

using enum TAnalyticKind;

constexpr std::array SideKindValues{WarehouseAccountSide, PurchaseAccountSide, ProductionOrderAccountSide};

bool ParamOf(const SchemeParams& params, int param)
{
    switch (param) {
    case 0:
        return params.ParamB;
    case 1:
        return params.ParamC;
    case 2:
        return params.ParamD;
    default:
        return params.ParamE;
    }
}

} // namespace

const QStringList SchemeParamNames{"Faktura + Dokument", "Kontrahent powiązany", "Kontrahent zagraniczny",
                                   "Długoterminowe"};

TId SideValue(const SchemeSide& side)
{
    switch (side.Kind) {
    case Fixed:
    case Contractor:
        return side.AccountId;
    case Warehouse:
        return WarehouseAccountSide;
    case Purchase:
        return PurchaseAccountSide;
    case ProductionOrder:
        return ProductionOrderAccountSide;
    }
    return 0;
}

SchemeSide SideOf(TId value, TAccountKind accountKind)
{
    for (std::size_t at = 0; at < SideKindValues.size(); ++at) {
        if (value == SideKindValues[at])
            return {TAnalyticKind(int(Warehouse) + int(at)), 0};
    }
    if (value <= 0)
        return {};
    return {accountKind == TAccountKind::Contractor ? Contractor : Fixed, value};
}

bool IsDocumentScheme(TSchemeKind kind)
{
    return AccountSchemeTable[kind].DocType.has_value();
}

EnumSet<TAnalyticKind> AllowedSideKinds(TSchemeKind kind, int category)
{
    EnumSet<TAnalyticKind> kinds = AccountSchemeTable[kind].AccountKinds;
    if (kind == TSchemeKind::Purchase && category == int(TSchemeCategory::Other))
        kinds = kinds | EnumSet<TAnalyticKind>{Purchase, ProductionOrder};
    return kinds;
}

std::vector<int> SchemeParamsUsed(TSchemeKind kind)
{
    const TAccountSchemeRecord& row = AccountSchemeTable[kind];
    std::vector<int> used;
    for (const auto& [param, uses] : {std::pair{0, row.ParamB}, {1, row.ParamC}, {2, row.ParamD}, {3, row.ParamE}}) {
        if (uses)
            used.push_back(param);
    }
    return used;
}

int SchemeParamA(TValueKind what, int category)
{
    switch (what) {
    case TValueKind::Vat:
        return VatSchemeParam;
    case TValueKind::Gross:
        return GrossSchemeParam;
    case TValueKind::Value:
    case TValueKind::Net:
        break;
    }
    return category;
}

SchemeValidity ValidateScheme(TSchemeKind kind, int category, TValueKind what, const SchemeSide& debit,
                              const SchemeSide& credit)
{
    const EnumSet<TAnalyticKind> allowed = AllowedSideKinds(kind, category);
    const TId d = SideValue(debit);
    const TId c = SideValue(credit);
    const bool document = IsDocumentScheme(kind);
    const bool debitAllowed = allowed.Has(debit.Kind);
    const bool creditAllowed = allowed.Has(credit.Kind);
    const bool either = d != 0 || c != 0;
    switch (what) {
    case TValueKind::Value:
        return {document, d != 0 && d != c && debitAllowed, c != 0 && d != c && creditAllowed};
    case TValueKind::Net:
        return {!document, either && d != c && debitAllowed, either && d != c && creditAllowed};
    case TValueKind::Vat:
    case TValueKind::Gross:
        break;
    }
    return {!document, either && debitAllowed, either && creditAllowed};
}

QString SchemeInfoText(TSchemeKind kind, const SchemeParams& params, TValueKind what)
{
    const TAccountSchemeRecord& row = AccountSchemeTable[kind];
    QString text = "Schemat dla: " + row.Name;
    if (!row.Categories.empty()) {
        QString category;
        if (what == TValueKind::Vat)
            category = "VAT";
        else if (what == TValueKind::Gross)
            category = "Brutto";
        else
            category = SchemeCategoryNames[TSchemeCategory(params.ParamA)];
        text += "\nKategoria: " + category;
    }
    for (const int param : SchemeParamsUsed(kind))
        text += '\n' + SchemeParamNames[param] + ": " + (ParamOf(params, param) ? "Tak" : "Nie");
    return text;
}
