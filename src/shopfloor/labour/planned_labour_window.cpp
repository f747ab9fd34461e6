#include "shopfloor/labour/planned_labour_window.h"

#include "core/numbers.h"
#include "data/production/labour_lines.h"
#include "data/production/labour_rules.h"
#include "data/production/order_card.h"
#include "shopfloor/labour/labour_document_queries.h"
#include "shopfloor/labour/labour_document_window.h"
#include "shopfloor/labour/planning_line_dialog.h"
#include "ui/command.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"

#include <algorithm>

namespace {

class TADocPR : public LabourDocumentWindow {
public:
    TADocPR(TId stockId, TId id)
        : LabourDocumentWindow(stockId, id,
                               {.Name = "TADocPR",
                                .Caption = "Dokument PPN - Planowanie pracochłonności normatywnej ...",
                                .MinimumSize = {660, 420},
                                .DocType = TDocType::PPN,
                                .LatestDays = 7,
                                .PickedKinds = {TCommType::Product, TCommType::Service},
                                .UnlinksEmployee = true,
                                .LoadLines = LoadLabourDocumentLines,
                                .Register = RegisterPR})
    {
        AddToOrderRow(Captioned("&Etap", EStep).Width(10).Visible([this] { return IsNew(); }));
        AddToOrderRow(Captioned("&Gniazdo", EGroup).Width(14).Visible([this] { return IsNew(); }));
        AddToOrderRow(FormItem(BtnAuto).Visible([this] { return IsNew(); }));
        AddToOrderRow(Stretch{});
        SetSourcePane(Column{Captioned("&Operacje do zaplanowania", VOther).Name("GOther"),
                             Row{Stretch{}, BtnDrop, Stretch{}}.Name("LDrop")});
        EStep->OnChange += [this] { ReloadCard(); };
        EGroup->OnChange += [this] { ReloadCard(); };
        VOther->OnActivate += [this] { TakeCardLine(); };
        VList->AcceptDropsFrom(*VOther, [this](int) { TakeCardLine(); });
        OnFirstShow += [this] { ReloadCard(); };
    }

    // What "&Automat" does, for a caller that plans the whole order at once.
    void PlanWholeOrder(TId commisionId)
    {
        ECommision->SelectById(commisionId, true);
        ApplyRules(this);
        PlanAutomatically();
    }

protected:
    void OrderChanged() override
    {
        EStep->SetValue(0);
        EStep->ReloadList();
        EGroup->SetValue(0);
        EGroup->ReloadList();
        ReloadCard();
    }

    bool ChangeLine(int index) override
    {
        if (index >= 0)
            TakeOutOwnLoad(Lines[index]);
        const bool saved = ExecuteIncomePR({.CommisionId = CommisionId(),
                                            .StockId = Record.StockId,
                                            .Lines = &Lines,
                                            .Index = index,
                                            .EmployerLoad = [this](TId id) { return m_employers.Of(id); },
                                            .EngineLoad = [this](TId id) { return m_engines.Of(id); }});
        if (saved && index < 0)
            Lines.back().Id = Lines.back().VocabularyId;
        return saved;
    }

    void DescribeLines(std::vector<LabourRow>& rows) override
    {
        if (IsNew()) {
            PlannedLoads loads = LoadPlannedLoads();
            m_employers.Reload(std::move(loads.Employers));
            m_engines.Reload(std::move(loads.Engines));
        }
        std::map<TId, TQuantity> taken;
        for (LabourRow& row : rows) {
            TPRItem& line = row.Line;
            row.LacksPrice = IsNew() && line.Price <= 0 && !line.AcceptZeroPrice;
            row.LacksEngine = IsNew() && (line.Pmr & PmrEngine) && line.EngineId < 1;
            row.Valid = !row.LacksPrice && !row.LacksEngine;
            row.Hint = LabourLineHint(line);
            if (!IsNew())
                continue;
            if (line.RequestId > 0) {
                const TQuantity open = std::max<TQuantity>(line.DisposedCount - taken[line.RequestId], 0);
                taken[line.RequestId] += line.Count;
                line.PlanState = line.Count == open ? 0 : line.Count < open ? 2 : 1;
            } else {
                line.PlanState = 1;
            }
            Lines[row.Position - 1].PlanState = line.PlanState;
            if (line.Pmr & PmrEmployer)
                m_employers.Add(
                    line.EmployerId,
                    WorkTime(line.Pmr == (PmrEmployer | PmrEngine) ? line.EmployerCount : line.Count, line.UnitTime));
            if (line.Pmr & PmrEngine)
                m_engines.Add(line.EngineId, WorkTime(line.Count, line.UnitTime));
        }
        VOther->viewport()->update();
    }

private:
    void ReloadCard()
    {
        if (!IsNew() || CommisionId() == 0) {
            VOther->SetRows({});
            return;
        }
        VOther->SetRows(LoadCardOperationsOf({
            .CommisionIds = {CommisionId()},
            .LastStep = EStep->Value() == 0 ? 1000 : int(EStep->Value()),
            .Centre = EGroup->Value() == 0 ? WorkCentre{} : ParseWorkCentre(EGroup->Item().Short),
        }));
    }

    void PlanAutomatically()
    {
        ReloadCard();
        Lines = VOther->Rows();
        LinesChanged(0);
    }

    int LineOf(TId requestId) const
    {
        const auto found = std::ranges::find(Lines, requestId, &TPRItem::RequestId);
        return found == Lines.end() ? -1 : int(found - Lines.begin());
    }

    void TakeOutOwnLoad(const TPRItem& line)
    {
        if (line.Pmr & PmrEmployer)
            m_employers.Add(
                line.EmployerId,
                -WorkTime(line.Pmr == (PmrEmployer | PmrEngine) ? line.EmployerCount : line.Count, line.UnitTime));
        if (line.Pmr & PmrEngine)
            m_engines.Add(line.EngineId, -WorkTime(line.Count, line.UnitTime));
    }

    void TakeCardLine()
    {
        const TPRItem* card = VOther->Focused();
        if (!IsNew() || !card)
            return;
        TPRItem line = *card;
        line.Count = std::min(card->DisposedCount, card->Count);
        TakeOver(LineOf(card->RequestId), line);
    }

    TAutoAdjust* EStep =
        new TAutoAdjust("EStep", {.Load = [this] { return LoadCommisionOperationLookup(CommisionId()); }, .Chars = 6});
    TAutoAdjust* EGroup = new TAutoAdjust(
        "EGroup", {.Load = [this] { return LoadCommisionOperationGroups(CommisionId()); }, .Chars = 10});
    Command* BtnAuto = AddCommand({.Name = "BtnAuto",
                                   .Caption = "&Automat",
                                   .Icon = Icon::Generate,
                                   .Enabled = [this] { return IsNew() && CommisionId() != 0; },
                                   .Run = [this] { PlanAutomatically(); }});
    ListView<TPRItem>* VOther =
        Remember(LabourSourceList([this](const TPRItem& line) { return LineOf(line.RequestId) >= 0; }));
    Command* BtnDrop = AddCommand(LabourDropCommand([this] { return IsNew(); }, VOther, [this] { TakeCardLine(); }));
    LoadBook m_employers;
    LoadBook m_engines;
};

} // namespace

std::optional<TId> EditDocPR(TId stockId, TId id)
{
    return RunEditor<TADocPR>(stockId, id);
}

std::optional<TId> EditDocPRForCommision(TId stockId, TId commisionId)
{
    auto window = BuildWindow<TADocPR>(stockId, TId(0));
    if (!window)
        return std::nullopt;
    window->PlanWholeOrder(commisionId);
    if (!window->ShowModal())
        return std::nullopt;
    return window->Record.Id;
}

namespace {

class TADocPRQ : public LabourCorrectionWindow {
public:
    TADocPRQ(TId id, TId correctedId)
        : LabourCorrectionWindow(id, correctedId,
                                 {.Correction = true,
                                  .Name = "TADocPRQ",
                                  .Caption = "Dokument KOR PPN - Korekta przyjęcia pracochłonności normatywnej ...",
                                  .MinimumSize = {640, 450},
                                  .DocType = TDocType::PPN,
                                  .LatestDays = 7,
                                  .LoadLines = LoadLabourDocumentLines,
                                  .Register = RegisterPRQ},
                                 LoadOpenLabourLines)
    {
    }
};

} // namespace

std::optional<TId> EditDocPRQ(TId id, bool isNew)
{
    return isNew ? RunEditor<TADocPRQ>(TId(0), id) : RunEditor<TADocPRQ>(id, TId(0));
}
