#include "data/documents/ledger/ledger_invariants.h"

#include "core/sql/sql.h"
#include "data/schema/structure.h"

#include <QRegularExpression>

namespace {

// `m` is every row outside the year change, with `s` = 1 for a kind that brings goods in and -1 for the others. A
// pass over `flow` in the order of its rows, finding each document by its key, is quicker than reading the rows of
// each document in turn, so the join keeps that order.
constexpr auto Movements = "with m as (select F.*,D.StockId,D.DocType,D.Corect,"
                           "if(D.DocType in (2,3,5,9,12,14,19,20,23,24,26,27),-1,1) s "
                           "from flow F straight_join document D on D.Id=F.DocumentId where D.DocType not in (0,32)) ";

enum Rule {
    Sums,
    Lots,
    Portions,
    Kinds,
    Counts,
    Links,
    Corrections,
    Terms,
    OrderLines,
    Commisions,
    Reservations,
    Numbers
};

constexpr const char* RuleNames[] = {
    "ruchy sumują się do partii w ilości i w wartości",
    "partia składa się ze swoich porcji i ma kartotekę",
    "porcja składa się ze swoich ruchów",
    "rodzaj ruchu wynika z jego znaku",
    "ilości pozostałe wynikają z pomniejszeń i zwrotów",
    "ruchy wskazują właściwe ruchy i dokumenty",
    "korekta zgadza się ze swoim dokumentem, a obrót ma kontrahenta",
    "warunki sprzedaży mają dokładnie dodatnie ruchy WZ i SU",
    "pozycje zamówienia odbiorcy zgadzają się z ruchami",
    "zlecenie produkcyjne zgadza się ze swoimi przyjęciami",
    "rezerwacja ma jednego odbiorcę i jedno źródło",
    "numery nie powtarzają się w serii i roku",
};

// One statement. That of a single rule returns the rows that break it, each as its columns. A pass over every row of
// `m` costs seconds, so the rules about each row take one together: their statement returns the row's id and then,
// for each of its rules in turn, whether the row breaks it.
struct Check {
    std::vector<Rule> Rules;
    const char* Select;
};

const Check Checks[] = {
    // Each side is summed by itself, so that only the sums of the lots are put together.
    {{Sums},
     R"(select StockId,VocabularyId from (select StockId,VocabularyId,sum(s*Count) q,
        sum(s*floor(0.001*Count*Price+0.5)+Difference) v from m where Kind<2 group by 1,2 union all
        select StockId,VocabularyId,-sum(Count),-sum(floor(0.001*Count*Price+0.5)) from content group by 1,2) x
        group by 1,2 having sum(q)<>0 or sum(v)<>0)"},
    {{Lots},
     R"(select Id from content N where Count<=0 or Price<0
        or not Count<=>(select sum(Count) from detail where ContentId=N.Id)
        or (StockId,VocabularyId) not in (select StockId,VocabularyId from edge))"},
    {{Portions},
     R"(select Id from detail L where Count<0 or Count>0 and ContentId not in (select Id from content)
        or Kind<2 and (Count<>(select sum(s*Count) from m where DetailId=L.Id)
        or 1<>(select count(*) from flow where DetailId=L.Id and Kind=0)))"},
    // The portion and the sale's terms are found by their keys, which are never null: a row that is not there is an
    // id that is not in its table.
    {{Kinds, Counts, Links, Terms},
     R"(select F.Id,
        F.Count=0 or F.Kind<>if(F.DocType in (17,23,24),2,F.s*F.Count<0)
        or if(F.Kind=2,F.DetailId<>0,L.Id is null) k,
        F.Count>0 and F.DisposedCount<0 or F.ActualCount<>F.Count+ifnull(X.Reduced,0)
        or F.DisposedCount<>F.ActualCount-ifnull(X.Returned,0) c,
        if(F.Corect and F.Count<0 or F.DocType in (2,4,6,7,8,10,13,21,22,24),
        not T.VocabularyId<=>F.VocabularyId,F.ReferenceId<>0)
        or F.Corect and F.Count<0 and R.ReferenceId not in (T.DocumentId,T.DoqumentId)
        or F.DoqumentId<>if(F.Corect and (F.Count>0 or F.DocType=17),R.ReferenceId,0) l,
        (F.DocType in (3,23) and F.Count>0)<>(O.FlowId is not null) t
        from m F left join (select R.ReferenceId Source,sum(least(R.Count,0)) Reduced,
         sum(if(R.Count<0,0,if(Q.DocType in (2,4,24),R.ActualCount,R.Count))) Returned
         from flow R join document Q on Q.Id=R.DocumentId where R.ReferenceId>0 group by 1) X on X.Source=F.Id
        left join flow T on T.Id=F.ReferenceId
        left join documentreference R on R.DocumentId=F.DocumentId and F.Corect
        left join detail L on L.Id=F.DetailId
        left join ordercontent O on O.FlowId=F.Id
        having k or c or l or t)"},
    {{Corrections},
     R"(select D.Id from document D left join documentreference R on R.DocumentId=D.Id
        left join document Q on Q.Id=R.ReferenceId
        where D.Corect and not (Q.Corect,Q.DocType,Q.StockId)<=>(0,D.DocType,D.StockId)
        or D.DocType in (1,2,3,4,23,25) and D.Id not in (select DocumentId from documentagent))"},
    {{OrderLines},
     R"(select R.Id from orderrequest R join ordercard O on O.Id=R.OrderId join agent G on G.Id=O.AgentId
        where G.H=0 and R.Done<>(select ifnull(sum(F.DisposedCount),0) from ordercontent N
        join flow F on F.Id=N.FlowId where N.OrderId=O.Id and F.VocabularyId=R.VocabularyId))"},
    {{Commisions},
     R"(select Id from commision M where Done<>(select ifnull(sum(m.Count),0) from m join documentcommision C
        using (DocumentId) where C.CommisionId=M.Id and m.DocType in (15,16,28,29)))"},
    {{Reservations},
     R"(select Id from reservationwait where Count<0 or (OrderId>0)+(CommisionId>0)<>1
        or (ExOrderId>0)+(ExCommisionId>0)+(ExStockId>0)<>1)"},
    {{Numbers},
     R"(select min(Id) from document where DocType not in (0,32) group by if(Corect,255,DocType),Number,
        year('1899-12-30'+interval RegDate day) having count(*)>1)"},
};

// The rules name the live tables; a table after "from" or a join takes the prefix.
QString WithPrefix(const QString& select, const QString& prefix)
{
    if (prefix.isEmpty())
        return select;
    static const QRegularExpression tableReference(R"(\b(from|join|straight_join)\s+(\w+)\b)");
    QString prefixed;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : tableReference.globalMatch(select)) {
        const QString name = match.captured(2);
        const bool isTable =
            std::ranges::any_of(SchemaTables(), [&](const SchemaTable& table) { return name == table.Name; });
        if (!isTable)
            continue;
        prefixed += select.mid(copied, match.capturedStart(2) - copied) + prefix + name;
        copied = match.capturedEnd(2);
    }
    return prefixed + select.mid(copied);
}

// Adds the ids of the rows that break each rule of the check to `found`.
void RunCheck(const Check& check, const QString& tablePrefix, std::vector<QStringList>& found)
{
    const QString statement = WithPrefix(QString(Movements) + check.Select, tablePrefix);
    for (TMySqlQuery query = Engine().OpenQuery(Sql::Trusted(statement)); query.Next();) {
        if (check.Rules.size() == 1) {
            QStringList columns;
            for (int column = 0; column < query.FieldCount(); ++column)
                columns << query.Field(column);
            found[check.Rules.front()] << columns.join('|');
            continue;
        }
        for (std::size_t rule = 0; rule < check.Rules.size(); ++rule) {
            if (query.Field(int(rule) + 1) == "1")
                found[check.Rules[rule]] << query.Field(0);
        }
    }
}

} // namespace

QStringList LedgerViolations(const QString& tablePrefix, const std::function<void(qint64 done, qint64 total)>& progress)
{
    std::vector<QStringList> found(std::size(RuleNames));
    for (qint64 done = 0; const Check& check : Checks) {
        RunCheck(check, tablePrefix, found);
        if (progress)
            progress(++done, std::ssize(Checks));
    }
    QStringList violations;
    for (std::size_t rule = 0; rule < found.size(); ++rule) {
        if (!found[rule].isEmpty())
            violations << QString(RuleNames[rule]) + ": " + found[rule].join(", ");
    }
    return violations;
}
