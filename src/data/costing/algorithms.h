// Price-costing algorithms, and the firm's own constants that their formulas may name.
#pragma once

#include "core/result.h"
#include "core/types.h"

#include <optional>

struct RecalcConst {
    TId Id = 0;
    QString Code; // fixed for life
    QString Name;
    qint64 Value = 0; // hundredths

    bool operator==(const RecalcConst&) const = default;
};

struct TConstAlgoritmRecord {
    QString Code;
    qint64 Value = 0; // hundredths
};

using TConstAlgoritmList = std::vector<TConstAlgoritmRecord>;

struct Algoritm {
    TId Id = 0;
    QString Code; // fixed for life
    QString Info;
    QString FormulaE;     // the record price
    QString FormulaM;     // the minimum price, `catalogue.LPrice`
    QString FormulaH;     // the wholesale price, `catalogue.MPrice`
    QString FormulaD;     // the retail price, `catalogue.HPrice`
    bool Expand = false;  // semi-products and products on a card are costed from their own cards
    bool Average = false; // components are taken at their weighted average prices

    bool operator==(const Algoritm&) const = default;
};

using TAlgoritmList = std::vector<Algoritm>;

Result<TId> InsertRecalcConst(const RecalcConst& constant);
Result<> UpdateRecalcConst(const RecalcConst& constant);
// Formulas that name the constant do not prevent it.
Result<> DeleteRecalcConst(TId id);
std::optional<RecalcConst> GetRecalcConst(TId id);
std::vector<RecalcConst> LoadRecalcConstList();
TConstAlgoritmList LoadRecalcConstValues();

Result<TId> InsertAlgoritm(const Algoritm& algorithm);
Result<> UpdateAlgoritm(const Algoritm& algorithm);
// The items that use it are left without one.
Result<> DeleteAlgoritm(TId id);
std::optional<Algoritm> GetAlgoritm(TId id);
TAlgoritmList LoadAlgoritmList();
LookupList LoadAlgoritmLookup();
