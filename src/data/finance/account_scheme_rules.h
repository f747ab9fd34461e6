// What a posting scheme may hold, apart from the windows: the side kinds, the validity of each part and the text that
// describes a scheme's place.
#pragma once

#include "data/finance/account_plan.h"
#include "data/finance/account_schemes.h"

#include <QStringList>

// A side as the editor offers it: a kind, and for a fixed or contractor's account the account chosen.
struct SchemeSide {
    TAnalyticKind Kind = TAnalyticKind::Fixed;
    TId AccountId = 0;
    bool operator==(const SchemeSide&) const = default;
};

// The value stored for the side: the account, 0 for none, or the side kind's own negative value.
TId SideValue(const SchemeSide& side);
// A stored value back as a side; an account of the contractors' kind is a contractor's side.
SchemeSide SideOf(TId value, TAccountKind accountKind);

bool IsDocumentScheme(TSchemeKind kind);
// The side kinds of the row; purchases of the category "Pozostałe" may post to their own or the production order's
// account too.
EnumSet<TAnalyticKind> AllowedSideKinds(TSchemeKind kind, int category);
// The names of the parameters B to E.
extern const QStringList SchemeParamNames;
// The parameters B to E (0 to 3) that the row uses.
std::vector<int> SchemeParamsUsed(TSchemeKind kind);
// ParamA of a scheme: the category for the value and the net, else the VAT's or the gross's own value.
int SchemeParamA(TValueKind what, int category);

struct SchemeValidity {
    bool What = false;
    bool Debit = false;
    bool Credit = false;
    bool IsValid() const { return What && Debit && Credit; }
    bool operator==(const SchemeValidity&) const = default;
};

SchemeValidity ValidateScheme(TSchemeKind kind, int category, TValueKind what, const SchemeSide& debit,
                              const SchemeSide& credit);

// "Schemat dla: Zakup", the category and each parameter that the row uses, one to a line.
QString SchemeInfoText(TSchemeKind kind, const SchemeParams& params, TValueKind what);
