#include "data/documents/ledger/ledger_invariants.h"

#include "core/sql/sql.h"
#include "data/schema/structure.h"

#include <QRegularExpression>

namespace {

// `m` is every row outside the year change, with `s` = 1 for a kind that brings goods in and -1 for the others.
constexpr auto Movements = "with m as (select F.*,D.StockId,D.DocType,D.Corect,"
                           "if(D.DocType in (2,3,5,9,12,14,19,20,23,24,26,27),-1,1) s "
                           "from flow F join document D on D.Id=F.DocumentId where D.DocType not in (0,32)) ";

constexpr std::pair<const char*, const char*> Invariants[] = {
    {"ruchy sumują się do partii w ilości i w wartości",
     R"(select StockId,VocabularyId from (select StockId,VocabularyId,s*Count q,
        s*floor(0.001*Count*Price+0.5)+Difference v from m where Kind<2 union all
        select StockId,VocabularyId,-Count,-floor(0.001*Count*Price+0.5) from content) x
        group by 1,2 having sum(q)<>0 or sum(v)<>0)"},
    {"partia składa się ze swoich porcji i ma kartotekę",
     R"(select Id from content N where Count<=0 or Price<0
        or not Count<=>(select sum(Count) from detail where ContentId=N.Id)
        or (StockId,VocabularyId) not in (select StockId,VocabularyId from edge))"},
    {"porcja składa się ze swoich ruchów",
     R"(select Id from detail L where Count<0 or Count>0 and ContentId not in (select Id from content)
        or Kind<2 and (Count<>(select sum(s*Count) from m where DetailId=L.Id)
        or 1<>(select count(*) from flow where DetailId=L.Id and Kind=0)))"},
    {"rodzaj ruchu wynika z jego znaku",
     R"(select Id from m where Count=0 or Kind<>if(DocType in (17,23,24),2,s*Count<0)
        or if(Kind=2,DetailId<>0,DetailId not in (select Id from detail)))"},
    {"ilości pozostałe wynikają z pomniejszeń i zwrotów",
     R"(select Id from m F left join (select R.ReferenceId Source,sum(least(R.Count,0)) Reduced,
         sum(if(R.Count<0,0,if(Q.DocType in (2,4,24),R.ActualCount,R.Count))) Returned
         from flow R join document Q on Q.Id=R.DocumentId where R.ReferenceId>0 group by 1) T on T.Source=F.Id
        where Count>0 and DisposedCount<0 or ActualCount<>Count+ifnull(Reduced,0)
        or DisposedCount<>ActualCount-ifnull(Returned,0))"},
    {"ruchy wskazują właściwe ruchy i dokumenty",
     R"(select F.Id from m F left join flow T on T.Id=F.ReferenceId
        left join documentreference R on R.DocumentId=F.DocumentId and F.Corect
        where if(F.Corect and F.Count<0 or F.DocType in (2,4,6,7,8,10,13,21,22,24),
        not T.VocabularyId<=>F.VocabularyId,F.ReferenceId<>0)
        or F.Corect and F.Count<0 and R.ReferenceId not in (T.DocumentId,T.DoqumentId)
        or F.DoqumentId<>if(F.Corect and (F.Count>0 or F.DocType=17),R.ReferenceId,0))"},
    {"korekta zgadza się ze swoim dokumentem, a obrót ma kontrahenta",
     R"(select D.Id from document D left join documentreference R on R.DocumentId=D.Id
        left join document Q on Q.Id=R.ReferenceId
        where D.Corect and not (Q.Corect,Q.DocType,Q.StockId)<=>(0,D.DocType,D.StockId)
        or D.DocType in (1,2,3,4,23,25) and D.Id not in (select DocumentId from documentagent))"},
    {"warunki sprzedaży mają dokładnie dodatnie ruchy WZ i SU",
     R"(select Id from m where (DocType in (3,23) and Count>0)<>(Id in (select FlowId from ordercontent)))"},
    {"pozycje zamówienia odbiorcy zgadzają się z ruchami",
     R"(select R.Id from orderrequest R join ordercard O on O.Id=R.OrderId join agent G on G.Id=O.AgentId
        where G.H=0 and R.Done<>(select ifnull(sum(F.DisposedCount),0) from ordercontent N
        join flow F on F.Id=N.FlowId where N.OrderId=O.Id and F.VocabularyId=R.VocabularyId))"},
    {"zlecenie produkcyjne zgadza się ze swoimi przyjęciami",
     R"(select Id from commision M where Done<>(select ifnull(sum(m.Count),0) from m join documentcommision C
        using (DocumentId) where C.CommisionId=M.Id and m.DocType in (15,16,28,29)))"},
    {"rezerwacja ma jednego odbiorcę i jedno źródło",
     R"(select Id from reservationwait where Count<0 or (OrderId>0)+(CommisionId>0)<>1
        or (ExOrderId>0)+(ExCommisionId>0)+(ExStockId>0)<>1)"},
    {"numery nie powtarzają się w serii i roku",
     R"(select min(Id) from document where DocType not in (0,32) group by if(Corect,255,DocType),Number,
        year('1899-12-30'+interval RegDate day) having count(*)>1)"},
};

// The rules name the live tables; a table after "from" or "join" takes the prefix.
QString WithPrefix(const QString& select, const QString& prefix)
{
    if (prefix.isEmpty())
        return select;
    static const QRegularExpression tableReference(R"(\b(from|join)\s+(\w+)\b)");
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

// Each row as its columns joined by "|".
QStringList RowsOf(const Sql& select)
{
    QStringList rows;
    for (TMySqlQuery query = Engine().OpenQuery(select); query.Next();) {
        QStringList columns;
        for (int column = 0; column < query.FieldCount(); ++column)
            columns << query.Field(column);
        rows << columns.join('|');
    }
    return rows;
}

} // namespace

QStringList LedgerViolations(const QString& tablePrefix, const std::function<void(qint64 done, qint64 total)>& progress)
{
    QStringList violations;
    for (qint64 done = 0; const auto& [name, select] : Invariants) {
        const QString statement = WithPrefix(QString(Movements) + select, tablePrefix);
        if (const QStringList ids = RowsOf(Sql::Trusted(statement)); !ids.isEmpty())
            violations << QString(name) + ": " + ids.join(", ");
        if (progress)
            progress(++done, std::ssize(Invariants));
    }
    return violations;
}
