#include "data/dictionaries/employees.h"

#include "data/dictionaries/dictionary.h"
#include "data/production/labour_lines.h"
#include "data/technology/card_lines.h"

namespace {

const Dictionary<Employer> Employers(
    {
        .Table = "employer",
        .CodeTaken = "Taki symboł pracownika już istnieje",
        .Gone = "Pracownik został skasowany",
        .InUse = "Pracownik użyty w dokumentach",
        .UsedBy = {{"documentemployer", "EmployerId"},
                   {"invoice", "EmployerId"},
                   {"operationflow", "EmployerId"},
                   {"operationout", "EmployerId"}},
        .Owned = {{"employeroperation", "EmployerId"}},
    },
    {
        {"PersonId", &Employer::PersonId},
        {"Code", &Employer::Code, ColumnRole::Key},
        {"FirstName", &Employer::FirstName},
        {"Name", &Employer::Name},
        {"PIN", &Employer::PIN},
        {"Postal", &Employer::Postal},
        {"City", &Employer::City},
        {"Street", &Employer::Street},
        {"Contact", &Employer::Contact},
        {"StakeL", &Employer::StakeL},
        {"StakeM", &Employer::StakeM},
        {"StakeH", &Employer::StakeH},
    });

constexpr auto SurnameFirst = "concat(FirstName,' ',Name)";

Sql IsOfKinds(TEmployerKinds kinds)
{
    return Sql("if(ascii(PIN) in (%d,%d),ascii(PIN),%d) in (%s)", TEmployerKind::Sales, TEmployerKind::Other,
               TEmployerKind::Production, kinds);
}

// `work` selects an EmployerId and its Seconds.
TChargeNodeList WorkerLoads(const Sql& work)
{
    return SelectAll<TChargeNodeItem>("select E.Id,E.Code,trim(concat(E.Name,' ',E.FirstName)),W.Seconds"
                                      " from employer E left join (%s) W on W.EmployerId=E.Id where %s order by E.Id",
                                      work, IsOfKinds(TEmployerKind::Production));
}

} // namespace

TEmployerKind Employer::Kind() const
{
    for (const TEmployerKind kind : {TEmployerKind::Sales, TEmployerKind::Other}) {
        if (PIN.startsWith(EmployerPinFor(kind)))
            return kind;
    }
    return TEmployerKind::Production;
}

QString EmployerPinFor(TEmployerKind kind, const QString& workerPin)
{
    return kind == TEmployerKind::Production ? workerPin : QChar(static_cast<char16_t>(kind));
}

bool EmployerExists(TId id)
{
    return Employers.Exists(id);
}

Result<TId> InsertEmployer(const Employer& employer)
{
    return Employers.Insert(employer);
}

Result<> UpdateEmployer(const Employer& employer)
{
    return Employers.Update(employer);
}

Result<> DeleteEmployer(TId id)
{
    return Employers.Delete(id);
}

std::optional<Employer> GetEmployer(TId id)
{
    return Employers.Get(id);
}

std::optional<EmployerName> GetEmployerName(TId id)
{
    return SelectOne<EmployerName>("select trim(Name),trim(FirstName) from employer where Id=%d", id);
}

std::optional<CodeName> GetEmployerCodeName(TId id)
{
    return SelectOne<CodeName>("select Code,trim(%s) from employer where Id=%d", Sql::Trusted(SurnameFirst), id);
}

QString GetEmployerPin(TId id)
{
    return GetEmployer(id).value_or(Employer{}).PIN;
}

TMoney GetEmployerRate(TId id)
{
    return GetEmployer(id).value_or(Employer{}).StakeL;
}

bool CheckEmployerPin(TId id, const QString& pin)
{
    return !pin.trimmed().isEmpty() && Exists("select Id from employer where Id=%d and PIN='%s'", id, pin);
}

bool EmployerHasOperation(TId employerId, TId vocabularyId)
{
    return Exists("select VocabularyId from employeroperation where EmployerId=%d and VocabularyId=%d", employerId,
                  vocabularyId);
}

TDatabaseIdArray LoadEmployerOperations(TId employerId)
{
    return SelectAll<TId>("select VocabularyId from employeroperation where EmployerId=%d order by VocabularyId",
                          employerId);
}

std::vector<Employer> LoadEmployerList(TEmployerKinds kinds)
{
    return Employers.List(SqlIf(!kinds.empty(), IsOfKinds(kinds)));
}

LookupList LoadEmployerLookup(TEmployerKinds kinds)
{
    return Employers.Lookup(SqlIf(!kinds.empty(), IsOfKinds(kinds)), SurnameFirst);
}

LookupList LoadWorkerLookup()
{
    return LoadEmployerLookup(TEmployerKind::Production);
}

LookupList LoadSellerLookup()
{
    return LoadEmployerLookup(TEmployerKind::Sales);
}

TChargeNodeList LoadEmployerPlannedLoad()
{
    return WorkerLoads(Sql("select P.EmployerId,"
                           "sum(if(P.Pmr=%d,floor(0.5+0.001*U.Time*P.EmployerCount*F.DisposedCount/F.Count),"
                           "floor(0.5+0.001*U.Time*F.DisposedCount))) Seconds"
                           " from flow F join operationflow P on P.FlowId=F.Id"
                           " join vocabulary4 D on D.Id=F.VocabularyId join unit U on U.Id=D.UnitId"
                           " where %s and (P.Pmr & %d)<>0 and U.Time>0 group by P.EmployerId",
                           TPmr::EmployeeAndMachine, OpenPlannedLines(), TPmr::Employee));
}

TChargeNodeList LoadEmployerDayLoad(TDay date)
{
    return WorkerLoads(Sql("select P.EmployerId,sum(if(P.Pmr=%d and P.Shift>0,P.EmployerTime,P.Time)) Seconds"
                           " from document Q join flow F on F.DocumentId=Q.Id join operationout P on P.FlowId=F.Id"
                           " where Q.DocDate=%d and F.DisposedCount>0 and (P.Pmr & %d)<>0 group by P.EmployerId",
                           TPmr::EmployeeAndMachine, date, TPmr::Employee));
}
