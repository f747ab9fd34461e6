#include "data/costing/algorithms.h"

#include "data/dictionaries/dictionary.h"

namespace {

const Dictionary<RecalcConst> Constants(
    {
        .Table = "recalcconst",
        .CodeTaken = "Taka stała już istnieje",
        .Gone = "Stała została skasowana",
    },
    {
        {"Code", &RecalcConst::Code, ColumnRole::Key},
        {"Name", &RecalcConst::Name},
        {"Value", &RecalcConst::Value},
    });

const Dictionary<Algoritm> Algorithms(
    {
        .Table = "algoritm",
        .CodeTaken = "Taki algorytm już istnieje",
        .Gone = "Algorytm został skasowany",
        .Detached = {{"vocabulary4", "AlgoritmId"}},
    },
    {
        {"Code", &Algoritm::Code, ColumnRole::Key},
        {"Info", &Algoritm::Info},
        {"FormulaE", &Algoritm::FormulaE},
        {"FormulaM", &Algoritm::FormulaM},
        {"FormulaH", &Algoritm::FormulaH},
        {"FormulaD", &Algoritm::FormulaD},
        {"Expand", &Algoritm::Expand},
        {"Average", &Algoritm::Average},
    });

} // namespace

Result<TId> InsertRecalcConst(const RecalcConst& constant)
{
    return Constants.Insert(constant);
}

Result<> UpdateRecalcConst(const RecalcConst& constant)
{
    return Constants.Update(constant);
}

Result<> DeleteRecalcConst(TId id)
{
    return Constants.Delete(id);
}

std::optional<RecalcConst> GetRecalcConst(TId id)
{
    return Constants.Get(id);
}

std::vector<RecalcConst> LoadRecalcConstList()
{
    return Constants.List();
}

TConstAlgoritmList LoadRecalcConstValues()
{
    return SelectAll<TConstAlgoritmRecord>("select Code,Value from recalcconst order by Id");
}

Result<TId> InsertAlgoritm(const Algoritm& algorithm)
{
    return Algorithms.Insert(algorithm);
}

Result<> UpdateAlgoritm(const Algoritm& algorithm)
{
    return Algorithms.Update(algorithm);
}

Result<> DeleteAlgoritm(TId id)
{
    return Algorithms.Delete(id);
}

std::optional<Algoritm> GetAlgoritm(TId id)
{
    return Algorithms.Get(id);
}

TAlgoritmList LoadAlgoritmList()
{
    return Algorithms.List();
}

LookupList LoadAlgoritmLookup()
{
    return Algorithms.Lookup({}, "Info");
}
