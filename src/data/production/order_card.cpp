#include "data/production/order_card.h"

#include "core/definitions/fixed_texts.h"
#include "core/numbers.h"
#include "core/sql/one_moment.h"
#include "core/sql/sql.h"

#include <QStringList>

namespace {

struct StoredRequest {
    TId CommisionId = 0;
    TId VocabularyId = 0;
    TQuantity Count = 0;
    TQuantity Waste = 0;
    TQuantity Done = 0;
};

std::optional<StoredRequest> GetStoredRequest(TId requestId)
{
    return SelectOne<StoredRequest>(
        "select CommisionId,VocabularyId,Count,Waste,Done from commisionrequest where Id=%d", requestId);
}

bool IsReserved(const StoredRequest& line)
{
    return Exists("select Id from reservationwait where CommisionId=%d and VocabularyId=%d and Count>0",
                  line.CommisionId, line.VocabularyId);
}

bool CanChangeCommisionRequest(TId requestId, TQuantity newCount)
{
    const auto line = GetStoredRequest(requestId);
    return line && line->Done == 0 && (line->Waste < newCount || (newCount == 0 && line->Waste == 0)) &&
           !Exists("select FlowId from commisioncontent where RequestId=%d", requestId) && !IsReserved(*line);
}

std::optional<ReplacementRatio> FindRatio(TId requestId, TId fromItemId, TId toItemId)
{
    const auto ratioOf = [&](TId itemId) {
        return SelectOne<ReplacementRatio>("select Nominator,Denominator from commisionreplacement "
                                           "where ContentId=%d and VocabularyId=%d and Nominator>0 and Denominator>0",
                                           requestId, itemId);
    };
    const auto from = ratioOf(fromItemId);
    const auto to = ratioOf(toItemId);
    if (!from || !to)
        return std::nullopt;
    return ReplacementRatio{to->Nominator * from->Denominator, to->Denominator * from->Nominator};
}

} // namespace

TQuantity ReplacementRatio::ToReplacement(TQuantity cardCount) const
{
    return MulDiv(cardCount, Nominator, Denominator);
}

TQuantity ReplacementRatio::ToCardItem(TQuantity replacementCount) const
{
    return MulDiv(replacementCount, Denominator, Nominator);
}

// The lines, the order's count, its reservations and the work booked on it of one moment: an order deleted or a
// document registered meanwhile is in all four or in none.
CommisionRequestRows LoadCommisionRequests(TId commisionId)
{
    return ReadAtOneMoment([commisionId] {
        auto lines = SelectAll<CommisionRequestRow>(
            "select %s,U.Time,D.CatNumber,D.PicNumber,C.Name,R.Id,R.VocabularyId,R.ParentId,R.Count,R.Waste,R.Weight,"
            "R.Pmr,R.NoMul,R.Info,R.Ext,R.Done,R.DoneWaste from commisionrequest R %s where R.CommisionId=%d "
            "order by R.Id",
            ItemLabelColumns(), JoinItem("R.VocabularyId"), commisionId);
        StartProgress(lines, SelectValue("select Count from commision where Id=%d", commisionId));
        DealReservations(lines, SelectAll<ItemReservations>(
                                    "select VocabularyId,sum(if(ExStockId<>0,Count,0)),sum(if(ExStockId=0,Count,0)) "
                                    "from reservationwait where CommisionId=%d group by VocabularyId",
                                    commisionId));
        ApplyExecutions(lines,
                        SelectAll<LabourExecution>("select O.RequestId,F.DisposedCount,O.OprNominator,O.OprDenominator "
                                                   "from commisionrequest R join operationout O on O.RequestId=R.Id "
                                                   "join flow F on F.Id=O.FlowId where R.CommisionId=%d order by F.Id",
                                                   commisionId));
        return lines;
    });
}

std::optional<CommisionRequestInfo> GetCommisionRequestInfo(TId requestId)
{
    const auto row = SelectOne<int, int, int, int, CommisionRequestInfo>(
        "select R.Weight,R.Ext,O.Weight,O.Ext,R.CommisionId,%s,U.Id,U.Name,R.Count-R.Done,'',%s,PD.Name,PC.Name "
        "from commisionrequest R %s left join commisionrequest O on O.Id=R.ParentId %s where R.Id=%d",
        ItemLabelColumns(), ItemCodeColumn("P"), JoinItem("R.VocabularyId"), LeftJoinItem("O.VocabularyId", "P"),
        requestId);
    if (!row)
        return std::nullopt;
    auto [position, positionExt, step, stepExt, info] = *row;
    info.PositionText = FormatStep(position, positionExt);
    if (info.OperationCode.isEmpty())
        info.OperationCode = OutsideOperationsText;
    else
        info.StepText = FormatStep(step, stepExt);
    return info;
}

std::vector<CommisionShortage> LoadCommisionShortages(TId commisionId)
{
    return SelectAll<CommisionShortage>(
        "select %s,sum(R.Count) Needed,sum(R.Done-if(A.WordType=%d,(select ifnull(sum(F.DisposedCount),0) "
        "from commisioncontent T join flow F on F.Id=T.FlowId where T.RequestId=R.Id),0)) Issued "
        "from commisionrequest R %s where R.CommisionId=%d group by D.Id having Issued<Needed order by %s",
        ItemLabelColumns(), TIndexKind::Operation, JoinItem("R.VocabularyId"), commisionId, ItemCodeLevels());
}

LookupList LoadCommisionOperationLookup(TId commisionId)
{
    return SelectAll<LookupItem>(
        "select distinct R.Weight,R.Weight,D.Name from commisionrequest R join vocabulary4 D on D.Id=R.VocabularyId "
        "where R.CommisionId=%d and R.Pmr in (%s) order by R.Weight,D.Name",
        commisionId, LabourPmrs);
}

LookupList LoadCommisionOperationGroups(TId commisionId)
{
    using Level = std::pair<QString, QString>;
    LookupList groups;
    QStringList listed;
    for (const auto& [codeA, nameA, codeB, nameB, codeC, nameC] :
         SelectAll<QString, QString, QString, QString, QString, QString>(
             "select distinct A.Code,A.Name,B.Code,B.Name,C.Code,C.Name from commisionrequest R %s "
             "where R.CommisionId=%d and R.Pmr in (%s) order by A.Code,B.Code,C.Code",
             JoinItemLevels("R.VocabularyId"), commisionId, LabourPmrs)) {
        for (const auto& [code, name] : {Level{codeA, nameA}, Level{codeA + '-' + codeB, nameB},
                                         Level{codeA + '-' + codeB + '-' + codeC, nameC}}) {
            if (listed.contains(code))
                continue;
            listed << code;
            groups.push_back({listed.size(), code, name});
        }
    }
    return groups;
}

Result<> UpdateCommisionRequestCount(TId requestId, TQuantity newCount)
{
    return LockedWrite("commisionrequest write,commisioncontent write,reservationwait write", [&]() -> Result<> {
        if (!CanChangeCommisionRequest(requestId, newCount))
            return Refuse("Zmiana normy nie jest możliwa: ");
        Execute("update commisionrequest set Count=%d where Id=%d", newCount, requestId);
        return {};
    });
}

std::vector<LimitReplacementRow> LoadCommisionReplacements(TId requestId)
{
    return SelectAll<LimitReplacementRow>("select ContentId,VocabularyId,Nominator,Denominator,Base,%s "
                                          "from commisionreplacement %s where ContentId=%d order by Base desc,D.Id",
                                          ItemLabelColumns(), JoinItem("VocabularyId"), requestId);
}

ReplacementRatio GetReplacementRatio(TId requestId, TId itemId)
{
    const auto line = GetStoredRequest(requestId);
    return FindRatio(requestId, line ? line->VocabularyId : 0, itemId).value_or(ReplacementRatio{});
}

Result<> ApplyCommisionReplacement(TId requestId, TId itemId)
{
    return LockedWrite("commisionrequest write,commisionreplacement write,reservationwait write", [&]() -> Result<> {
        const auto line = GetStoredRequest(requestId);
        if (!line)
            return Refuse(CommisionChangedText);
        if (line->Done > 0)
            return Refuse("Na tę pozycję były już wydania");
        if (IsReserved(*line))
            return Refuse("Ten składnik jest pozyskany lub zarezerwowany");
        const auto ratio = FindRatio(requestId, line->VocabularyId, itemId);
        if (!ratio)
            return Refuse("Brak przelicznika dla tego zamiennika");
        Execute("update commisionrequest set Count=%d,Waste=%d,VocabularyId=%d where Id=%d",
                ratio->ToReplacement(line->Count), ratio->ToReplacement(line->Waste), itemId, requestId);
        return {};
    });
}
