#include "data/production/labour_lines.h"

#include "core/item_code.h"
#include "core/sql/id_stretch.h"
#include "core/sql/read_beside.h"
#include "core/sql/sql.h"
#include "core/texts.h"
#include "data/dictionaries/employees.h"
#include "data/production/labour_rules.h"
#include "data/technology/card_lines.h"
#include "data/technology/machines.h"

#include <algorithm>

Sql OpenPlannedLines()
{
    return Sql("F.Kind=2 and F.ReferenceId=0 and F.DisposedCount>0");
}

PlannedLoads LoadPlannedLoads()
{
    const OneMoment moment;
    auto engines = ReadBeside([] { return LoadEnginePlannedLoad(); });
    PlannedLoads loads{.Employers = LoadEmployerPlannedLoad()};
    loads.Engines = engines.get();
    return loads;
}

namespace {

// The columns that planned and executed lines share, in the order of `LineColumns`.
struct LineRow {
    TId Id = 0;
    TId DocumentId = 0;
    TId CommisionId = 0;
    TId RequestId = 0;
    TId VocabularyId = 0;
    TId EmployerId = 0;
    TId EngineId = 0;
    TId UnitId = 0;
    TId OprRepeatId = 0;
    qint64 OprNominator = 0;
    qint64 OprDenominator = 0;
    TSeconds UnitTime = 0;
    TQuantity Count = 0;
    TQuantity EmployerCount = 0;
    TQuantity DisposedCount = 0;
    TMoney Price = 0;
    QString A;
    QString B;
    QString C;
    QString D;
    QString Name;
    QString UnitCode;
    QString SlotName;
    int Weight = 0;
    int Ext = 0;
    QString RepeatCode;
    QString RepeatName;
    QString EmployerCode;
    QString EmployerName;
    QString EngineCode;
    QString EngineName;
    int Pmr = 0;
    bool NoMul = false;
    TSeconds StartStamp = 0;
};

// `X` is the operation record: operationflow of a planned line, operationout of an executed one. `K` names the
// line's order and card line: commisioncontent beside operationflow, operationout itself.
struct LineSource {
    Sql Tables;
    Sql CardLine;
    Sql EmployerCount; // an executed line has none of its own
    Sql StartStamp;    // when a planned operation was started, or an executed one began
};

const LineSource PlannedSource{Sql(" from flow F left join commisioncontent K on K.FlowId=F.Id"
                                   " left join operationflow X on X.FlowId=F.Id"),
                               Sql("K.RequestId"), Sql("ifnull(X.EmployerCount,0)"), Sql("ifnull(X.DefaultTime,0)")};
const LineSource ExecutedSource{Sql(" from flow F join operationout X on X.FlowId=F.Id"), Sql("X.RequestId"), Sql("0"),
                                Sql("X.TimeStart")};

Sql LineColumns(const LineSource& source, const Sql& count, const Sql& disposed, const Sql& order)
{
    return Sql("select F.Id,F.DocumentId,ifnull(%s,0),ifnull(R.Id,0),D.Id,ifnull(X.EmployerId,0),"
               "ifnull(X.EngineId,0),U.Id,ifnull(X.OprRepeatId,0),ifnull(X.OprNominator,0),"
               "ifnull(X.OprDenominator,0),U.Time,%s,%s,%s,F.Price,A.Code,B.Code,C.Code,D.Code,D.Name,U.Code,C.Name,"
               "ifnull(R.Weight,0),ifnull(R.Ext,0),ifnull(RP.Code,''),ifnull(RP.Name,''),ifnull(E.Code,''),"
               "ifnull(concat(E.FirstName,' ',E.Name),''),ifnull(G.Code,''),ifnull(G.Name,''),ifnull(X.Pmr,0),"
               "ifnull(X.NoMul,0),%s",
               order, count, source.EmployerCount, disposed, source.StartStamp);
}

Sql LineJoins(const Sql& cardLine)
{
    return Sql(" join vocabulary4 D on D.Id=F.VocabularyId join vocabulary3 C on C.Id=D.Parent"
               " join vocabulary2 B on B.Id=C.Parent join vocabulary1 A on A.Id=B.Parent"
               " join unit U on U.Id=D.UnitId left join commisionrequest R on R.Id=%s"
               " left join oprrepeat RP on RP.Id=X.OprRepeatId left join employer E on E.Id=X.EmployerId"
               " left join engine G on G.Id=X.EngineId",
               cardLine);
}

TPRItem LineFrom(const LineRow& row)
{
    TPRItem line;
    line.Id = row.Id;
    line.DocumentId = row.DocumentId;
    line.CommisionId = row.CommisionId;
    line.RequestId = row.RequestId;
    line.VocabularyId = row.VocabularyId;
    line.EmployerId = row.EmployerId;
    line.EngineId = row.EngineId;
    line.UnitId = row.UnitId;
    line.OprRepeatId = row.OprRepeatId;
    line.OprNominator = row.OprNominator;
    line.OprDenominator = row.OprDenominator;
    line.UnitTime = row.UnitTime;
    line.Count = row.Count;
    line.EmployerCount = row.EmployerCount;
    line.DisposedCount = row.DisposedCount;
    line.Price = row.Price;
    line.Code = BuildIndexCode(row.A, row.B, row.C, row.D).trimmed();
    line.Name = row.Name;
    line.UnitCode = row.UnitCode;
    line.SlotName = row.SlotName;
    line.StepText = row.RequestId >= 1 ? FormatStep(row.Weight, row.Ext) : QString();
    line.RepeatCode = row.RepeatCode;
    line.RepeatName = row.RepeatName;
    line.EmployerCode = row.EmployerCode;
    line.EmployerName = row.EmployerName.trimmed();
    line.EngineCode = row.EngineCode;
    line.EngineName = row.EngineName;
    line.Pmr = row.Pmr;
    line.NoMul = row.NoMul;
    line.StartStamp = row.StartStamp;
    return line;
}

// The level codes compared one by one; a level left empty is not compared. `D` is the operation item.
std::vector<Sql> CentreConditions(const WorkCentre& centre)
{
    std::vector<Sql> conditions;
    if (!centre.A.isEmpty())
        conditions.push_back(Sql("A.Code='%s'", centre.A));
    if (!centre.B.isEmpty())
        conditions.push_back(Sql("B.Code='%s'", centre.B));
    if (!centre.C.isEmpty())
        conditions.push_back(Sql("C.Code='%s'", centre.C));
    return conditions;
}

Sql AllOf(const std::vector<Sql>& conditions)
{
    if (conditions.empty())
        return Sql("1");
    return Sql("(") + Sql::Join(conditions, " and ") + Sql(")");
}

// The lines of a document itself, or of the document and its corrections.
std::vector<Sql> DocumentScopes(TId documentId, TLabourLines lines)
{
    if (lines == TLabourLines::Own)
        return {Sql("F.DocumentId=%d", documentId)};
    const Sql open = lines == TLabourLines::Disposed ? Sql("F.DisposedCount>0") : Sql("F.ActualCount>0");
    return {Sql("F.DocumentId=%d and ", documentId) + open, Sql("F.DoqumentId=%d and ", documentId) + open};
}

Sql CountColumn(TLabourLines lines)
{
    return lines == TLabourLines::Own ? Sql("F.Count") : Sql("F.ActualCount");
}

Sql DisposedColumn(TLabourLines lines)
{
    return lines == TLabourLines::Own ? Sql("0") : Sql("F.DisposedCount");
}

TPRList SortedById(TPRList lines)
{
    std::ranges::sort(lines, {}, &TPRItem::Id);
    return lines;
}

TPRList ReadLines(const Sql& select)
{
    TPRList lines;
    for (const LineRow& row : SelectAll<LineRow>(select))
        lines.push_back(LineFrom(row));
    return lines;
}

// Others' lines are those not planned for the worker; beside his own they are those planned for another employee, so
// that a line planned for nobody is listed with them only while its own box is ticked or his own are not listed.
Sql WorkerCondition(const WorkerAssignment& worker)
{
    const Sql mine("X.EmployerId=%d", worker.EmployerId);
    const Sql allowed = worker.Operations.empty() ? Sql("1") : Sql("D.Id in (%s)", worker.Operations);
    std::vector<Sql> owners;
    if (worker.Others && (worker.Unassigned || !worker.Mine))
        owners.push_back(Sql("X.EmployerId<>%d", worker.EmployerId));
    else if (worker.Others)
        owners.push_back(Sql("X.EmployerId<>%d and X.EmployerId<>0", worker.EmployerId));
    else if (worker.Unassigned)
        owners.push_back(Sql("X.EmployerId=0"));
    if (owners.empty())
        return mine;
    const Sql theirs = Sql("(") + allowed + Sql(" and ") + owners.front() + Sql(")");
    return worker.Mine ? Sql("(") + mine + Sql(" or ") + theirs + Sql(")") : theirs;
}

TPRList OpenLines(const PlannedLineFilter& filter)
{
    const OneMoment moment;
    std::vector<Sql> conditions{OpenPlannedLines(), Sql("(X.Pmr & 3)<>0")};
    if (!filter.ClosedOrdersToo)
        conditions.push_back(Sql("M.CloseDate<=0"));
    if (filter.EmployerId)
        conditions.push_back(Sql("X.EmployerId=%d", *filter.EmployerId));
    if (filter.Worker)
        conditions.push_back(WorkerCondition(*filter.Worker));
    if (filter.CommisionId > 0)
        conditions.push_back(Sql("M.Id=%d", filter.CommisionId));
    if (filter.EndDate > 0)
        conditions.push_back(Sql("M.EndDate<=%d", filter.EndDate));
    for (Sql& condition : CentreConditions(filter.Centre))
        conditions.push_back(std::move(condition));
    // A few orders are read through their content, all of them from the open lines.
    const Sql tables = filter.CommisionIds.empty()
                           ? Sql(" from flow F straight_join commisioncontent K on K.FlowId=F.Id"
                                 " join commision M on M.Id=K.CommisionId join operationflow X on X.FlowId=F.Id")
                           : Sql(" from commision M join commisioncontent K on K.CommisionId=M.Id"
                                 " join flow F on F.Id=K.FlowId join operationflow X on X.FlowId=F.Id");
    const Sql count = filter.Standing ? Sql("F.ActualCount") : Sql("F.DisposedCount");
    const Sql disposed = filter.Standing ? Sql("F.DisposedCount") : Sql("0");
    const Sql select =
        LineColumns(PlannedSource, count, disposed, Sql("K.CommisionId")) + tables + LineJoins(PlannedSource.CardLine);
    const std::vector<TId>& orders = filter.CommisionIds;
    if (orders.empty())
        return ReadLines(select + Where(conditions) + Sql(" order by F.Id"));
    // The lines of many orders are read in parts of the orders at once, and put in the order of their ids here.
    constexpr std::size_t PartedOrders = 200;
    const int parts = orders.size() < PartedOrders ? 1 : 4;
    TPRList lines;
    for (const TPRList& part : ReadIdsInParts(orders, parts, parts, [&](const TDatabaseIdArray& ids) {
             std::vector<Sql> partConditions = conditions;
             partConditions.push_back(Sql("M.Id in (%s)", ids));
             return ReadLines(select + Where(partConditions));
         }))
        lines.insert(lines.end(), part.begin(), part.end());
    return SortedById(std::move(lines));
}

} // namespace

TPRList LoadPlannedOperationList(const PlannedLineFilter& filter)
{
    if (filter.DocumentId <= 0)
        return OpenLines(filter);
    TPRList lines;
    for (const Sql& scope : DocumentScopes(filter.DocumentId, filter.Lines)) {
        TPRList part = ReadLines(
            LineColumns(PlannedSource, CountColumn(filter.Lines), DisposedColumn(filter.Lines), Sql("K.CommisionId")) +
            PlannedSource.Tables + LineJoins(PlannedSource.CardLine) + Sql(" where ") + scope);
        lines.insert(lines.end(), part.begin(), part.end());
    }
    return SortedById(std::move(lines));
}

namespace {

struct WorkRecordRow {
    TSeconds TimeStart = 0;
    TSeconds Time = 0;
    TSeconds EmployerTime = 0;
    TMoney WorkPrice = 0;
    TQuantity DefectCount = 0;
    TId DefectId = 0;
    QString DefectCode;
    QString DefectName;
    int Shift = 0;
    TId BreakId = 0;
};

struct ExecutedRow {
    LineRow Line;
    WorkRecordRow Work;
};

} // namespace

namespace {

// The RPN lines of one day in a work centre that still stand: a correction's lines carry no work record, and the
// record that an RPN keeps on a planned line alone is not one of the day's lines.
Sql DayScope(const ExecutedLineFilter& filter)
{
    std::vector<Sql> conditions{Sql("F.DisposedCount>0 and F.ReferenceId>0 and F.DocumentId in (select Q.Id from "
                                    "document Q where Q.DocDate=%d and Q.DocType=%d)",
                                    filter.Day, TDocType::RPN)};
    if (filter.EmployerId > 0)
        conditions.push_back(Sql("X.EmployerId=%d", filter.EmployerId));
    for (Sql& condition : CentreConditions(filter.Centre))
        conditions.push_back(std::move(condition));
    return AllOf(conditions);
}

} // namespace

TPRList LoadExecutedOperationList(const ExecutedLineFilter& filter)
{
    const bool ofDay = filter.DocumentId <= 0;
    const std::vector<Sql> scopes =
        ofDay ? std::vector<Sql>{DayScope(filter)} : DocumentScopes(filter.DocumentId, filter.Lines);
    const Sql count = ofDay ? Sql("F.DisposedCount") : CountColumn(filter.Lines);
    const Sql disposed = ofDay ? Sql("0") : DisposedColumn(filter.Lines);
    TPRList lines;
    for (const Sql& scope : scopes) {
        const Sql select =
            LineColumns(ExecutedSource, count, disposed, Sql("X.CommisionId")) +
            Sql(",X.TimeStart,X.Time,X.EmployerTime,X.WorkPrice,X.DefectCount,X.DefectId,ifnull(W.Code,''),"
                "ifnull(W.Name,''),X.Shift,X.BreakId") +
            ExecutedSource.Tables + LineJoins(ExecutedSource.CardLine) +
            Sql(" left join defect W on W.Id=X.DefectId where ") + scope + Sql(" order by F.Id,X.TimeStart");
        for (const ExecutedRow& row : SelectAll<ExecutedRow>(select)) {
            TPRItem line = LineFrom(row.Line);
            line.TimeStart = row.Work.TimeStart;
            line.Time = row.Work.Time;
            line.EmployerTime = row.Work.EmployerTime;
            line.WorkPrice = row.Work.WorkPrice;
            line.DefectCount = row.Work.DefectCount;
            line.DefectId = row.Work.DefectId;
            line.DefectCode = row.Work.DefectCode;
            line.DefectName = row.Work.DefectName;
            line.Shift = row.Work.Shift;
            line.BreakId = row.Work.BreakId;
            lines.push_back(std::move(line));
        }
    }
    std::ranges::stable_sort(lines, {}, &TPRItem::Id);
    return lines;
}

TPRList LoadCardOperationsOf(const CardOperationFilter& filter)
{
    std::vector<Sql> conditions{Sql("M.Id in (%s)", filter.CommisionIds), Sql("(X.Pmr & 3)<>0"), Sql("X.Done<X.Count"),
                                Sql("X.Weight<=%d", filter.LastStep)};
    for (Sql& condition : CentreConditions(filter.Centre))
        conditions.push_back(std::move(condition));
    // The card line stands in for both the flow and the operation record: no line is planned yet. The employee's
    // share of the whole card line is read where his share of the open part goes.
    TPRList lines;
    for (const LineRow& row : SelectAll<LineRow>(
             Sql("select D.Id,0,X.CommisionId,X.Id,D.Id,0,0,U.Id,0,if(X.NoMul=1,1000,M.Count),X.Count,U.Time,"
                 "X.Count-X.Done,X.Waste,X.Count-X.Done,D.Price,A.Code,B.Code,C.Code,D.Code,D.Name,U.Code,C.Name,"
                 "X.Weight,X.Ext,'','','','','','',X.Pmr,X.NoMul,0 from commision M"
                 " join commisionrequest X on X.CommisionId=M.Id"
                 " join vocabulary4 D on D.Id=X.VocabularyId join vocabulary3 C on C.Id=D.Parent"
                 " join vocabulary2 B on B.Id=C.Parent join vocabulary1 A on A.Id=B.Parent"
                 " join unit U on U.Id=D.UnitId") +
             Where(conditions) + Sql(" order by X.CommisionId,X.Weight,X.Ext,X.Id"))) {
        TPRItem line = LineFrom(row);
        line.EmployerCount = EmployerShareOfOpen(row.EmployerCount, row.DisposedCount, row.OprDenominator);
        lines.push_back(std::move(line));
    }
    return lines;
}

namespace {

struct OrderRow {
    TId Id = 0;
    TId VocabularyId = 0;
    TQuantity Count = 0;
    TQuantity Done = 0;
    TDay EndDate = 0;
    TSeconds Unplanned = 0;
    qint64 OpenCardLines = 0;
    QString Symbol;
    qint64 Number = 0;
    QString Code;
    QString Info;
    QString A;
    QString B;
    QString C;
    QString D;
    QString ProductName;
};

// The caption columns of an order and its product, joined rather than looked up order by order.
const Sql CaptionColumns("T.Code,M.Number,M.Code,ifnull(M.Info,''),ifnull(MA.Code,''),ifnull(MB.Code,''),"
                         "ifnull(MC.Code,''),ifnull(MD.Code,''),ifnull(MD.Name,'')");
const Sql CaptionJoins(" join commcode T on T.Id=M.CommCodeId left join vocabulary4 MD on MD.Id=M.VocabularyId"
                       " left join vocabulary3 MC on MC.Id=MD.Parent left join vocabulary2 MB on MB.Id=MC.Parent"
                       " left join vocabulary1 MA on MA.Id=MB.Parent");

PlanningOrder OrderFrom(const OrderRow& row)
{
    return {.Id = row.Id,
            .VocabularyId = row.VocabularyId,
            .Count = row.Count,
            .Done = row.Done,
            .EndDate = row.EndDate,
            .Unplanned = row.Unplanned,
            .HasWork = row.OpenCardLines > 0,
            .Number = FormatCommisionNumber(row.Symbol, row.Number, row.Code),
            .Info = row.Info,
            .ProductCode = row.D.isEmpty() ? QString() : BuildIndexCode(row.A, row.B, row.C, row.D).trimmed(),
            .ProductName = row.ProductName};
}

// The orders chosen by the filters, or always read.
Sql OrderChoice(const OrderCaptionFilter& filter, const Sql& centre)
{
    std::vector<Sql> narrowed;
    if (filter.CommisionId > 0)
        narrowed.push_back(Sql("M.Id=%d", filter.CommisionId));
    else if (filter.EndDate > 0)
        narrowed.push_back(Sql("M.EndDate<=%d", filter.EndDate));
    narrowed.push_back(centre);
    return Sql("(M.Id in (%s) or ", filter.Always) + AllOf(narrowed) + Sql(")");
}

} // namespace

std::vector<PlanningOrder> LoadPlanningOrders(const OrderCaptionFilter& filter)
{
    const OneMoment moment;
    const Sql centre = AllOf(CentreConditions(filter.Centre));
    const Sql chosen = Sql(" and M.CloseDate<=0 and M.VocabularyId>0 and ") + OrderChoice(filter, centre);
    const Sql levels(" join vocabulary4 D on D.Id=R.VocabularyId join vocabulary3 C on C.Id=D.Parent"
                     " join vocabulary2 B on B.Id=C.Parent join vocabulary1 A on A.Id=B.Parent"
                     " join unit U on U.Id=D.UnitId");
    // Only card lines with something left to plan, and only open planned lines: read from the lines, not the orders.
    // The server reads every card line for the first sum, so they are read in parts of their ids at once, beside the
    // open planned lines of the second; an order whose card lines lie in two parts has two sums, added up below.
    auto inProgressBeside = ReadBeside([&] {
        return SelectAll<TId, TSeconds>(
            Sql("select K.CommisionId,sum(floor(0.5+0.001*F.DisposedCount*U.Time)) from flow F"
                " straight_join commisioncontent K on K.FlowId=F.Id join commisionrequest R on R.Id=K.RequestId"
                " and (R.Pmr & 3)<>0 join commision M on M.Id=K.CommisionId") +
            levels + Sql(" where ") + OpenPlannedLines() + chosen + Sql(" group by K.CommisionId"));
    });
    constexpr int RequestParts = 4;
    const auto [first, last] = SelectOne<TId, TId>("select ifnull(min(Id),0),ifnull(max(Id),0) from commisionrequest")
                                   .value_or(std::tuple<TId, TId>{});
    std::vector<std::tuple<TId, TSeconds>> unplanned;
    for (const auto& part : ReadStretchInParts(first, last, RequestParts, RequestParts, [&](TId from, TId to) {
             return SelectAll<TId, TSeconds>(
                 Sql("select R.CommisionId,sum(floor(0.5+0.001*(R.Count-R.Done)*U.Time)) from commisionrequest R"
                     " straight_join commision M on M.Id=R.CommisionId") +
                 levels + Sql(" where R.Id between %d and %d and R.Count>R.Done and (R.Pmr & 3)<>0", from, to) +
                 chosen + Sql(" group by R.CommisionId"));
         })) {
        unplanned.insert(unplanned.end(), part.begin(), part.end());
    }
    std::vector<std::tuple<TId, TSeconds>> inProgress = inProgressBeside.get();

    std::vector<TId> ids = filter.Always;
    if (filter.CommisionId > 0)
        ids.push_back(filter.CommisionId);
    for (const auto* sums : {&unplanned, &inProgress}) {
        for (const auto& [id, seconds] : *sums)
            ids.push_back(id);
    }
    ids = DistinctIds(std::move(ids));
    std::vector<PlanningOrder> orders;
    for (const OrderRow& row :
         SelectAll<OrderRow>(Sql("select M.Id,M.VocabularyId,M.Count,M.Done,M.EndDate,0,0,") + CaptionColumns +
                             Sql(" from commision M") + CaptionJoins +
                             Sql(" where M.Id in (%s) and M.CloseDate<=0 and M.VocabularyId>0 order by M.Id", ids)))
        orders.push_back(OrderFrom(row));
    const auto orderOf = [&](TId id) -> PlanningOrder* {
        const auto order = std::ranges::lower_bound(orders, id, {}, &PlanningOrder::Id);
        return order != orders.end() && order->Id == id ? &*order : nullptr;
    };
    for (const auto& [id, seconds] : unplanned) {
        if (PlanningOrder* order = orderOf(id)) {
            order->Unplanned += seconds;
            order->HasWork = true;
        }
    }
    for (const auto& [id, seconds] : inProgress) {
        if (PlanningOrder* order = orderOf(id)) {
            order->InProgress = seconds;
            order->HasWork = true;
        }
    }
    return orders;
}

std::vector<PlanningOrder> LoadOrderCaptions(const std::vector<TId>& ids)
{
    std::vector<PlanningOrder> orders;
    for (const OrderRow& row :
         SelectAll<OrderRow>(Sql("select M.Id,M.VocabularyId,M.Count,M.Done,M.EndDate,0,0,") + CaptionColumns +
                             Sql(" from commision M") + CaptionJoins + Sql(" where M.Id in (%s) order by M.Id", ids)))
        orders.push_back(OrderFrom(row));
    return orders;
}

LookupList LoadOpenOperationGroups()
{
    LookupList groups;
    QString lastA;
    QString lastAB;
    for (const auto& [a, aName, b, bName, c, cName] : SelectAll<QString, QString, QString, QString, QString, QString>(
             "select A.Code,ifnull(A.Name,''),B.Code,ifnull(B.Name,''),C.Code,ifnull(C.Name,'')"
             " from commision M join commisionrequest R on R.CommisionId=M.Id and (R.Pmr & 3)<>0"
             " join vocabulary4 D on D.Id=R.VocabularyId join vocabulary3 C on C.Id=D.Parent"
             " join vocabulary2 B on B.Id=C.Parent join vocabulary1 A on A.Id=B.Parent"
             " where M.CloseDate<=0 group by C.Id order by A.Code,B.Code,C.Code")) {
        const QString textA = a.trimmed();
        const QString textAB = textA + "-" + b.trimmed();
        if (textA != lastA)
            groups.push_back({TId(groups.size() + 1), textA, aName});
        if (textAB != lastAB)
            groups.push_back({TId(groups.size() + 1), textAB, bName});
        groups.push_back({TId(groups.size() + 1), textAB + "-" + c.trimmed(), cName});
        lastA = textA;
        lastAB = textAB;
    }
    return groups;
}
