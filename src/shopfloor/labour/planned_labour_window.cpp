#include "shopfloor/labour/planned_labour_window.h"

#include "core/numbers.h"
#include "data/dictionaries/employees.h"
#include "data/production/labour_card_operations.h"
#include "data/production/labour_rules.h"
#include "data/production/order_card.h"
#include "data/technology/machines.h"
#include "shopfloor/labour/labour_document_queries.h"
#include "shopfloor/labour/labour_document_window.h"
#include "shopfloor/labour/planning_line_dialog.h"
#include "ui/command.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"

#include <algorithm>

namespace {

constexpr QColor CardBackground{0xC0, 0xDC, 0xC0};

// The loads that registered documents hold, with those of the window's own lines added.
// The lines that a document takes its own from, above its line list; those taken already are bold.
ListView<TPRItem>* SourceList(std::function<bool(const TPRItem&)> taken)
{
    return new ListView<TPRItem>(
        "VOther",
        {
            Col::Code("Indeks", &TPRItem::Code),
            Col::Text("Nazwa", &TPRItem::Name),
            Col::Text("J.m.", &TPRItem::UnitCode).Tight(),
            Col::Quantity("Ilość", &TPRItem::DisposedCount),
            Col::Price("Cena", &TPRItem::Price),
            Col::Price("Wartość", [](const TPRItem& line) { return LabourLineValue(line.DisposedCount, line.Price); }),
        },
        {.ByIndex = true,
         .Style = [taken = std::move(taken)](
                      const TPRItem& line) { return CellStyle{.Bold = taken(line), .Background = CardBackground}; },
         .Hint =
             [](const TPRItem& line) {
                 return line.Code + "\rEtap: " + line.StepText +
                        "\rDo dyspozycji: " + FormatDecimal3(line.DisposedCount) + ' ' + line.UnitCode;
             },
         .SortColumn = Unsorted});
}

// "&Wstaw": the focused source line into a new document.
CommandInfo DropCommand(Predicate isNew, const ListView<TPRItem>* source, std::function<void()> take)
{
    return {.Name = "BtnDrop",
            .Caption = "&Wstaw",
            .Icon = Icon::Down,
            .Enabled = [isNew = std::move(isNew),
                        source] { return isNew() && source->HasFocusedRow() && source->hasFocus(); },
            .Run = std::move(take)};
}

class LoadBook {
public:
    void Reload(TChargeNodeList nodes)
    {
        m_nodes = std::move(nodes);
        for (TChargeNodeItem& node : m_nodes)
            node.Pending = 0;
    }
    void Add(TId id, TSeconds seconds)
    {
        if (TChargeNodeItem* node = Find(id))
            node->Pending += seconds;
    }
    TSeconds Of(TId id) const
    {
        const auto found = std::ranges::lower_bound(m_nodes, id, {}, &TChargeNodeItem::Id);
        return found != m_nodes.end() && found->Id == id ? found->Load + found->Pending : 0;
    }

private:
    TChargeNodeItem* Find(TId id)
    {
        const auto found = std::ranges::lower_bound(m_nodes, id, {}, &TChargeNodeItem::Id);
        return found != m_nodes.end() && found->Id == id ? &*found : nullptr;
    }
    TChargeNodeList m_nodes;
};

QString ModeText(int pmr)
{
    static const QString texts[] = {"", "P—", "—M", "PM"};
    return texts[std::clamp(pmr, 0, 3)];
}

QString Resource(const QString& code, const QString& name)
{
    return code.isEmpty() ? QString("<nie określono>") : code + " (" + name + ")";
}

QString LineHint(const TPRItem& line)
{
    const QString time = line.UnitTime > 0 ? QString(line.NoMul ? "TPZ" : "TJ") + ": " +
                                                 SecondsToTimeText(WorkTime(line.Count, line.UnitTime))
                                           : QString(line.NoMul ? "OPZ" : "OJ") + ": nieprzeliczalna";
    QString hint = QString(line.RequestId > 0 ? "Według karty" : "Poza kartą") + '\r' + time + '\r' +
                   ModeText(line.Pmr) + "\rDtOp: " + FormatDecimal3(DetailOperations(line)) +
                   "\rPracownik: " + Resource(line.EmployerCode, line.EmployerName);
    if (line.Pmr & PmrEngine)
        hint += "\rMaszyna: " + Resource(line.EngineCode, line.EngineName);
    return hint;
}

class TADocPR : public LabourDocumentWindow {
public:
    TADocPR(TId stockId, TId id)
        : LabourDocumentWindow(stockId, id,
                               {.Name = "TADocPR",
                                .Caption = "Dokument PPN - Planowanie pracochłonności normatywnej ...",
                                .DocType = TDocType::PPN,
                                .LatestDays = 7,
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
            m_employers.Reload(LoadEmployerPlannedLoad());
            m_engines.Reload(LoadEnginePlannedLoad());
        }
        std::map<TId, TQuantity> taken;
        for (LabourRow& row : rows) {
            TPRItem& line = row.Line;
            row.LacksPrice = IsNew() && line.Price <= 0 && !line.AcceptZeroPrice;
            row.LacksEngine = IsNew() && (line.Pmr & PmrEngine) && line.EngineId < 1;
            row.Hint = LineHint(line);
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
        const QStringList levels = EGroup->Value() == 0 ? QStringList() : EGroup->Item().Short.split('-');
        VOther->SetRows(LoadCardOperations({
            .CommisionId = CommisionId(),
            .LastStep = EStep->Value() == 0 ? 1000 : int(EStep->Value()),
            .LevelA = levels.value(0),
            .LevelB = levels.value(1),
            .LevelC = levels.value(2),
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
        int index = LineOf(card->RequestId);
        bool saved = false;
        if (index < 0) {
            TPRItem line = *card;
            line.Count = std::min(card->DisposedCount, card->Count);
            Lines.push_back(line);
            index = int(Lines.size()) - 1;
            saved = ChangeLine(index);
            if (!saved)
                Lines.pop_back();
        } else {
            saved = ChangeLine(index);
        }
        if (saved) {
            LinesChanged(index);
            VList->setFocus();
        } else {
            ShowLines();
        }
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
        Remember(SourceList([this](const TPRItem& line) { return LineOf(line.RequestId) >= 0; }));
    Command* BtnDrop = AddCommand(DropCommand([this] { return IsNew(); }, VOther, [this] { TakeCardLine(); }));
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

// Withdraws planned lines that are not realised yet, each whole.
class TADocPRQ : public LabourDocumentWindow {
public:
    TADocPRQ(TId id, TId correctedId)
        : LabourDocumentWindow(0, id,
                               {.Correction = true,
                                .Name = "TADocPRQ",
                                .Caption = "Dokument KOR PPN - Korekta przyjęcia pracochłonności normatywnej ...",
                                .DocType = TDocType::PPN,
                                .LatestDays = 7,
                                .LoadLines = LoadLabourDocumentLines,
                                .Register = RegisterPRQ},
                               correctedId)
    {
        SetSourcePane(Column{Captioned("I&ndeksy w korygowanym dokumencie", VOther).Name("GOther"),
                             Row{Stretch{}, BtnDrop, Stretch{}}.Name("LDrop")});
        VOther->OnActivate += [this] { TakeLine(); };
        VList->AcceptDropsFrom(*VOther, [this](int) { TakeLine(); });
        if (IsNew())
            VOther->SetRows(LoadOpenLabourLines(Record.ReferenceId));
    }

protected:
    bool ChangeLine(int) override { return false; }

    void DescribeLines(std::vector<LabourRow>& rows) override
    {
        for (LabourRow& row : rows)
            row.Hint = LineHint(row.Line);
        VOther->viewport()->update();
    }

private:
    int LineOf(TId id) const
    {
        const auto found = std::ranges::find(Lines, id, &TPRItem::Id);
        return found == Lines.end() ? -1 : int(found - Lines.begin());
    }

    void TakeLine()
    {
        const TPRItem* open = VOther->Focused();
        if (!IsNew() || !open)
            return;
        int index = LineOf(open->Id);
        if (index < 0) {
            TPRItem line = *open;
            line.Count = line.DisposedCount = -open->DisposedCount;
            Lines.push_back(line);
            index = int(Lines.size()) - 1;
        }
        LinesChanged(index);
        VList->setFocus();
    }

    ListView<TPRItem>* VOther = Remember(SourceList([this](const TPRItem& line) { return LineOf(line.Id) >= 0; }));
    Command* BtnDrop = AddCommand(DropCommand([this] { return IsNew(); }, VOther, [this] { TakeLine(); }));
};

} // namespace

std::optional<TId> EditDocPRQ(TId id, bool isNew)
{
    return isNew ? RunEditor<TADocPRQ>(TId(0), id) : RunEditor<TADocPRQ>(id, TId(0));
}
