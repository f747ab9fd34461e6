#include "orders/generator/total_generator_window.h"

#include "core/busy_state.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "data/production/total_generator.h"
#include "orders/generator/generator_line_editors.h"
#include "production/orders/key_list.h"
#include "ui/controls.h"
#include "ui/edits/edits.h"
#include "ui/layout.h"
#include "ui/lists/list_view.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"
#include "ui/rights_gate.h"
#include "ui/window.h"

#include <QSplitter>

#include <map>

namespace {

using enum TRight;

constexpr TRights GeneratorRights{ProductionOrdersEdit, SupplierOrdersEdit, Reservations, OrderGeneration};
constexpr TRights CommisionRights{ProductionOrdersEdit, OrderGeneration};
constexpr TRights ExOrderRights{SupplierOrdersEdit, OrderGeneration};
constexpr TRights ReservationRights{Reservations, OrderGeneration};
constexpr int CodeLength = 12;
constexpr int ReloadDelayMs = 1000;
constexpr QColor KindColor{0x00, 0x80, 0x00};
constexpr QColor ObjectColor{0x00, 0x00, 0x80};
constexpr QColor DueColor{0xFF, 0x00, 0x00};

const QString KindNames[] = {"Zamówienia od odbiorców", "Zlecenia produkcyjne", "Minima magazynowe"};

// A node of the objects' tree: a kind, an object, or a line of what it needs. Ids stay the same over a reload.
struct ObjectNode {
    TId Id = 0;
    int Level = 0;
    int Line = -1; // of the loaded lines
    TGeneratorObjectKind Kind{};
    QString Symbol;
    QString Name;
    QString UnitCode;
    TDay Date = 0;
    TQuantity Count = 0;
};

TId ObjectNodeId(TGeneratorObjectKind kind, TId objectId)
{
    return (objectId * 4 + static_cast<int>(kind) + 1) << 32;
}

TId KindNodeId(TGeneratorObjectKind kind)
{
    return -1 - static_cast<int>(kind);
}

// A node of the list of what is to be made and bought: a root, or a proposal line.
struct RequirementNode {
    TId Id = 0;
    int Level = 0;
    int Line = -1; // of the proposals
    QString Code;
    QString Name;
    QString UnitCode;
    TQuantity OrderCount = 0;
    QString AgentName;
    bool SeveralSuppliers = false;
    TMoney Price = 0;
    qint64 Value = 0;
    QString ValutCode;
    qint64 DaysOrDate = 0; // a produced line's due date, a bought line's days of delivery
    bool Priced = false;
    bool Produced = false;
    bool Excluded = false;
};

// Labour and own services, and what is made, are not priced.
bool IsPriced(TIndexKind kind)
{
    using enum TIndexKind;
    return kind == RawMaterial || kind == Goods || kind == Tool || kind == ExternalService;
}

QString DaysOrDateText(const RequirementNode& node)
{
    if (node.Level == 0 || node.DaysOrDate < 1)
        return {};
    return node.Produced ? FormatDate(TDay(node.DaysOrDate)) : QString::number(node.DaysOrDate);
}

std::vector<RequirementNode> RequirementNodes(const TWorkList& proposals)
{
    std::vector<RequirementNode> produced{{.Id = -1, .Code = "Zlecenia produkcyjne"}};
    std::vector<RequirementNode> bought{{.Id = -2, .Code = "Zamówienia do dostawców"}};
    for (size_t i = 0; i < proposals.size(); ++i) {
        const TWorkData& line = proposals[i];
        if (line.Requirement <= 0)
            continue;
        const bool made = line.AgentId < 0;
        (made ? produced : bought)
            .push_back({.Id = TId(i) + 1,
                        .Level = 1,
                        .Line = int(i),
                        .Code = line.Code,
                        .Name = line.Name,
                        .UnitCode = line.UnitCode,
                        .OrderCount = line.OrderCount,
                        .AgentName = line.AgentName,
                        .SeveralSuppliers = line.SeveralSuppliers,
                        .Price = line.Price,
                        .Value = MulDiv(line.Price, line.OrderCount, QuantityScale),
                        .ValutCode = line.ValutCode,
                        .DaysOrDate = made ? line.DueDate : line.DelayDays,
                        .Priced = IsPriced(line.Kind),
                        .Produced = made,
                        .Excluded = line.Excluded});
    }
    std::vector<RequirementNode> nodes;
    for (std::vector<RequirementNode>* group : {&produced, &bought}) {
        if (group->size() > 1)
            nodes.insert(nodes.end(), group->begin(), group->end());
    }
    return nodes;
}

class TATotalGenerator : public Window {
public:
    TATotalGenerator(TRights rights, std::optional<std::pair<TId, TGeneratorSource>> preset)
        : Window("TATotalGenerator", "Generator zleceń, zamówień i rezerwacji ...", {800, 450}), m_rights(rights),
          m_preset(preset)
    {
        SetFirstSize({820, 600});
        const auto keyReady = [this] { return !BtnMakeCom->Value() || EKey->Value() != 0; };
        const auto codeReady = [this] { return !BtnMakeOrd->Value() || !ECode->Value().isEmpty(); };
        SetLayout(Column{
            Row{FormItem(BtnFilterSub)
                    .Hint("Uwzględniając stany minimalne: \nprzyjmij że indeksy zarezerwowane \nw "
                          "magazynie nie są już na stanie magazynu."),
                Stretch{}, Captioned("&Do dnia", EDate)},
            Split(Qt::Vertical,
                  {Captioned("Lis&ta obiektów do obsługi", VList)
                       .Valid([this] { return !m_reload->IsPending(); })
                       .Hint("Obiekty oczekujace na obsługę zapotrzebowania materiałowego:\n- niezrealizowane "
                             "zamówienia od odbiorców\n- zlecenia produkcyjne w toku\n- minima magazynowe")
                       .Grow(),
                   Column{
                       Row{Framed("Pozyskaj nie zarezerwowane składniki z:", Row{BtnSrcCom, BtnSrcOrd, BtnSrcStc}),
                           Column{BtnAppendUsed, BtnExpand}, Stretch{}, BtnListFill},
                       Captioned("&Lista zapotrzebowań /indeksy dla generowanych zleceń produkcyjnych i zamówień do "
                                 "dostawców/",
                                 WList)
                           .Valid([this] { return !m_proposals.empty(); })
                           .Hint("Edycja - podwójny klik lub <Enter>")
                           .Grow(),
                   }
                       .Grow()}),
            Row{Framed("Generuj :", Column{BtnMakeCom, BtnMakeOrd, BtnMakeRsv}),
                Framed("Nowe zlecenia", Row{Captioned("&Klucz", EKey).Valid(keyReady),
                                            Captioned("&Opis", EInfo).Hint("Dodatkowe oznaczenie symbolu zlecenia"),
                                            Captioned("&Termin realizacji", EEndDate)}),
                Framed("Nowe zamówienia", Captioned("&Symbol", ECode).Valid(codeReady)), Stretch{},
                // One above the other, so that the window keeps to its width.
                Column{Buttons{Stretch{}, BtnExport}, Buttons{Stretch{}, BtnGenerate}}},
        });
        if (auto* splitter = findChild<QSplitter*>())
            SetHint(splitter->handle(1), "Regulacja wysokości okna zapotrzebowań");
        Remember(VList);
        Remember(WList);
        SetPopupMenu(VList, {BtnReload});
        SetPopupMenu(WList, {BtnRefill, BtnEdit});
        WList->OnTick += [this](int) { TakeExclusions(); };
        WList->OnActivate += [this] { BtnEdit->Execute(); };
        // Its two roots stay open.
        connect(WList, &QTreeView::collapsed, this, [this](const QModelIndex& index) { WList->expand(index); });
        BtnFilterSub->OnChange += [this] { m_reload->Start(ReloadDelayMs); };
        EDate->OnChange += [this] { VList->viewport()->update(); };
        for (TCheckBox* box : {BtnSrcCom, BtnSrcOrd, BtnSrcStc, BtnAppendUsed, BtnExpand})
            box->OnChange += [this] { DropProposals(); };
        BtnMakeCom->OnChange += [this] { Authorise(BtnMakeCom, CommisionRights, ProductionOrdersEdit); };
        BtnMakeOrd->OnChange += [this] { Authorise(BtnMakeOrd, ExOrderRights, SupplierOrdersEdit); };
        BtnMakeRsv->OnChange += [this] { Authorise(BtnMakeRsv, ReservationRights, Reservations); };
        BtnMakeCom->SetValue(m_rights.Intersects(CommisionRights));
        BtnMakeOrd->SetValue(m_rights.Intersects(ExOrderRights));
        BtnMakeRsv->SetValue(m_rights.Intersects(ReservationRights));
        AddRule(EKey, [this] {
            EKey->SetReadOnly(!BtnMakeCom->Value());
            EInfo->SetReadOnly(!BtnMakeCom->Value());
            ECode->SetReadOnly(!BtnMakeOrd->Value());
            QStringList parts;
            for (const auto& [box, part] : {std::pair{BtnMakeCom, "zlecenia"}, std::pair{BtnMakeOrd, "zamówienia"},
                                            std::pair{BtnMakeRsv, "rezerwacje"}}) {
                if (box->Value())
                    parts << part;
            }
            BtnGenerate->SetCaption("Generuj:\n" + parts.join(", "));
        });
        OnFirstShow += [this] { Reload(); };
    }

private:
    // The kit keeps ticks, open branches and the focus by id; the new production orders and the preset come ticked.
    // The first load opens every kind; later ones open those that were open or focused.
    void Reload()
    {
        m_reload->Stop();
        const TId focusedBefore = VList->FocusedId();
        TDatabaseIdArray ticked = VList->TickedIds();
        TDatabaseIdArray comeTicked;
        for (const TId id : m_newCommisions)
            comeTicked.push_back(ObjectNodeId(TGeneratorObjectKind::Commision, id));
        std::optional<TId> preset;
        if (m_preset) {
            const auto kind = m_preset->second == TGeneratorSource::CustomerOrder ? TGeneratorObjectKind::CustomerOrder
                                                                                  : TGeneratorObjectKind::Commision;
            preset = ObjectNodeId(kind, m_preset->first);
            comeTicked.push_back(*preset);
            m_preset.reset();
        }
        m_objects = LoadGeneratorObjects(Options());
        std::vector<ObjectNode> nodes = ObjectNodes();
        // The lines of an object ticked whole.
        for (const ObjectNode& node : nodes) {
            if (node.Level != 2)
                continue;
            const TId parent = ObjectNodeId(node.Kind, m_objects.Objects[m_objects.Lines[node.Line].Object].Id);
            if (std::ranges::find(comeTicked, parent) != comeTicked.end())
                ticked.push_back(node.Id);
        }
        VList->SetRows(std::move(nodes), preset);
        VList->SetTickedIds(ticked);
        TDatabaseIdArray open = VList->ExpandedIds();
        for (const TGeneratorObjectKind kind :
             {TGeneratorObjectKind::CustomerOrder, TGeneratorObjectKind::Commision, TGeneratorObjectKind::Stock}) {
            if (!m_loaded || focusedBefore == KindNodeId(kind))
                open.push_back(KindNodeId(kind));
        }
        m_loaded = true;
        if (preset)
            open.push_back(*preset);
        VList->ExpandIds(open);
        if (preset)
            VList->FocusId(*preset);
        else if (!VList->HasFocusedRow() && !VList->IsEmpty())
            VList->FocusIndex(0);
    }

    // Kinds in their order, each object's lines below it; lines with nothing to acquire are left out.
    std::vector<ObjectNode> ObjectNodes() const
    {
        std::map<int, std::vector<int>> byObject;
        for (size_t i = 0; i < m_objects.Lines.size(); ++i) {
            if (m_objects.Lines[i].Count > 0)
                byObject[m_objects.Lines[i].Object].push_back(int(i));
        }
        std::vector<ObjectNode> nodes;
        for (const TGeneratorObjectKind kind :
             {TGeneratorObjectKind::CustomerOrder, TGeneratorObjectKind::Commision, TGeneratorObjectKind::Stock}) {
            bool kindShown = false;
            for (const auto& [index, lines] : byObject) {
                const TGroupRecord& object = m_objects.Objects[index];
                if (object.Kind != kind)
                    continue;
                if (!kindShown) {
                    nodes.push_back({.Id = KindNodeId(kind), .Kind = kind, .Symbol = KindNames[int(kind)]});
                    kindShown = true;
                }
                const TId objectNode = ObjectNodeId(kind, object.Id);
                nodes.push_back({.Id = objectNode,
                                 .Level = 1,
                                 .Kind = kind,
                                 .Symbol = object.Number,
                                 .Name = object.Name,
                                 .Date = object.Date});
                for (const int line : lines) {
                    const TDestRecord& need = m_objects.Lines[line];
                    nodes.push_back({.Id = objectNode | need.ItemId,
                                     .Level = 2,
                                     .Line = line,
                                     .Kind = kind,
                                     .Symbol = need.Code,
                                     .Name = need.Name,
                                     .UnitCode = need.UnitCode,
                                     .Date = need.Date,
                                     .Count = need.Count});
                }
            }
        }
        return nodes;
    }

    GeneratorOptions Options() const
    {
        return {.FromCommisions = BtnSrcCom->Value(),
                .FromExOrders = BtnSrcOrd->Value(),
                .FromStock = BtnSrcStc->Value(),
                .SubtractReservations = BtnFilterSub->Value(),
                .AllMinimums = BtnAppendUsed->Value(),
                .Expand = BtnExpand->Value()};
    }

    // The loaded objects with the lines ticked now.
    GeneratorObjects TickedObjects() const
    {
        GeneratorObjects objects = m_objects;
        for (TDestRecord& line : objects.Lines)
            line.Selected = false;
        for (const int row : VList->TickedIndexes()) {
            if (const ObjectNode& node = VList->At(row); node.Level == 2)
                objects.Lines[node.Line].Selected = true;
        }
        return objects;
    }

    void Fill()
    {
        m_proposals.clear();
        m_selection.clear();
        Result<GeneratorNeeds> needs = ComputeGeneratorNeeds(TickedObjects(), Options(), {});
        if (needs) {
            m_selection = std::move(needs->Selection);
            m_proposals = std::move(needs->Proposals);
        }
        ShowProposals();
        if (!needs)
            ShowError(needs.error());
        WList->setFocus();
    }

    void ShowProposals(std::optional<TId> focus = {})
    {
        WList->SetRows(RequirementNodes(m_proposals), focus);
        WList->ExpandIds({-1, -2});
    }

    // A source or option changed: what was filled no longer holds.
    void DropProposals()
    {
        m_proposals.clear();
        m_selection.clear();
        ShowProposals();
    }

    void TakeExclusions()
    {
        for (int row = 0; row < WList->Count(); ++row) {
            if (const RequirementNode& node = WList->At(row); node.Level == 1)
                m_proposals[size_t(node.Line)].Excluded = WList->TickAt(row) != Qt::Checked;
        }
    }

    void EditLine()
    {
        const RequirementNode* node = WList->Focused();
        if (!node || node->Level != 1)
            return;
        const TId id = node->Id;
        TWorkData& line = m_proposals[size_t(node->Line)];
        TWorkData copy = line;
        if (copy.Produced()) {
            copy.Count = copy.OrderCount;
            if (!ExecuteTotalGeneratorComEdit(copy))
                return;
            copy.OrderCount = copy.Count;
        } else {
            if (!ExecuteTotalGeneratorOrdEdit(copy))
                return;
            copy.OrderCount = ProposalOrderCount(copy, copy.Count);
        }
        line = copy;
        ShowProposals(id);
        WList->setFocus();
    }

    // A box of "Generuj :" ticked without the rights for it asks for somebody who has them.
    void Authorise(TCheckBox* box, TRights required, TRight own)
    {
        if (!box->Value() || m_rights.Intersects(required))
            return;
        const std::optional<TRights> granted = TACheckRights::CheckGetRights(required);
        if (!granted) {
            box->SetValue(false);
            return;
        }
        if (granted->Has(OrderGeneration) && own != Reservations)
            m_rights.Add(OrderGeneration);
        else
            m_rights.Add(own);
    }

    bool CanGenerate() const
    {
        return !m_proposals.empty() && (!BtnMakeCom->Value() || EKey->Value() != 0) &&
               (!BtnMakeOrd->Value() || !ECode->Value().isEmpty());
    }

    void Generate()
    {
        if (!Confirm("Zarejestrować zamówienia, zlecenia i rezerwacje ?"))
            return;
        const GeneratorRegistration footer{.Commisions = BtnMakeCom->Value(),
                                           .ExOrders = BtnMakeOrd->Value(),
                                           .Reservations = BtnMakeRsv->Value(),
                                           .CommCodeId = EKey->Value(),
                                           .CommisionCode = EInfo->Value(),
                                           .EndDate = EEndDate->Value(),
                                           .ExOrderCode = ECode->Value()};
        Result<GeneratorRegistered> written = [&] {
            const BusyState busy("System wykonuje działanie o wysokim priorytecie ...");
            return RegisterGeneratorNeeds(TickedObjects(), Options(), {m_selection, m_proposals}, footer);
        }();
        if (!written) {
            ShowError(written.error());
            // Only a change since the fill is filled again; after any other refusal the lists stay for another try.
            if (written.error() != InputChangedText && written.error() != SuppliersChangedText)
                return;
        } else {
            ShowInfo("Wygenerowano: \n\n" + written->Report.trimmed());
            m_newCommisions = written->Commisions;
        }
        Reload();
        Fill();
        m_reload->Start(ReloadDelayMs);
        m_newCommisions.clear();
        VList->setFocus();
    }

    void Export()
    {
        const QString text = WList->TreeToText();
        VList->setFocus();
        ExportToClipboard(text);
    }

    TRights m_rights;
    std::optional<std::pair<TId, TGeneratorSource>> m_preset;
    GeneratorObjects m_objects;
    GeneratorSelection m_selection;
    TWorkList m_proposals;
    TDatabaseIdArray m_newCommisions;

    TCheckBox* BtnFilterSub = new TCheckBox("BtnFilterSub", "Odlicz rezerwacje", true);
    DateEdit* EDate = new DateEdit("EDate", {.Hint = "Podświetl terminy nie późniejsze od podanej daty"});
    ListView<ObjectNode>* VList = new ListView<ObjectNode>(
        "VList",
        {
            Col::Text("Symbol", &ObjectNode::Symbol)
                .SortBy([](const ObjectNode& node) { return node.Level == 0 ? int(node.Kind) : 0; })
                .ThenBy(&ObjectNode::Symbol),
            Col::Text("Nazwa/Kontrahent/Wyrób", &ObjectNode::Name).Style({.FixedPitch = true}),
            Col::Date("Termin", &ObjectNode::Date).Style({.FixedPitch = true}).StyleBy([this](const ObjectNode& node) {
                return node.Level > 0 && node.Date <= EDate->Value() ? CellStyle{.Bold = true, .Color = DueColor}
                                                                     : CellStyle{};
            }),
            Col::Text("J.m.", &ObjectNode::UnitCode).Right().Style({.FixedPitch = true}),
            Col::Quantity("Do pozyskania", &ObjectNode::Count).Hint("Ilość").BlankZero().ListFont(),
        },
        {.Level = &ObjectNode::Level,
         .Style =
             [](const ObjectNode& node) {
                 if (node.Level == 0)
                     return CellStyle{.Bold = true, .Italic = true, .Color = KindColor};
                 return node.Level == 1 ? CellStyle{.Bold = true, .Color = ObjectColor} : CellStyle{};
             },
         .Ticks = TickMode::ThreeState});
    TCheckBox* BtnSrcCom = new TCheckBox("BtnSrcCom", "Zleceń", true);
    TCheckBox* BtnSrcOrd = new TCheckBox("BtnSrcOrd", "Zamówień", true);
    TCheckBox* BtnSrcStc = new TCheckBox("BtnSrcStc", "Magazynów", true);
    TCheckBox* BtnAppendUsed = new TCheckBox("BtnAppendUsed", "Uwzględniaj stany minimalne użytych indeksów", true);
    TCheckBox* BtnExpand = new TCheckBox("BtnExpand", "(pól)&wyroby rozwiń", true);
    ListView<RequirementNode>* WList = new ListView<RequirementNode>(
        "WList",
        {
            // The roots' captions stand in this column too, in the list's own font.
            Col::Code("Indeks", &RequirementNode::Code).ListFont().StyleBy([](const RequirementNode& node) {
                return CellStyle{.FixedPitch = node.Level == 1};
            }),
            Col::Text("Nazwa", &RequirementNode::Name),
            Col::Text("J.m.", &RequirementNode::UnitCode).Right().Pixels(35),
            Col::Quantity("Ilość", &RequirementNode::OrderCount)
                .OnlyIf([](const RequirementNode& node) { return node.Level == 1; })
                .Style({.FixedPitch = true}),
            Col::Text("Dostawca", &RequirementNode::AgentName),
            Col::Text("*", [](const RequirementNode& node) { return QString(node.SeveralSuppliers ? "*" : ""); })
                .Hint("Znaleziono kilku przypisanych dostawców")
                .Centered()
                .Pixels(20)
                .Style({.FixedPitch = true})
                .SortBy([](const RequirementNode& node) { return int(node.SeveralSuppliers); }),
            Col::Price("Cena", &RequirementNode::Price).OnlyIf(&RequirementNode::Priced).ListFont(),
            Col::Price("Wartość", &RequirementNode::Value).OnlyIf(&RequirementNode::Priced).ListFont().SortBy(),
            Col::Text("Waluta", [](const RequirementNode& node) { return node.Priced ? node.ValutCode : QString(); }),
            Col::Text("Termin/Dni", DaysOrDateText).Right().SortBy([](const RequirementNode& node) {
                return std::max<qint64>(node.DaysOrDate, 0);
            }),
        },
        {.Id = &RequirementNode::Id,
         .Level = &RequirementNode::Level,
         .Expanded = true,
         .Style =
             [](const RequirementNode& node) {
                 return node.Level == 0 ? CellStyle{.Bold = true, .Italic = true, .Color = KindColor} : CellStyle{};
             },
         .Ticks = TickMode::ThreeState,
         .Ticked = [](const RequirementNode& node) { return !node.Excluded; },
         .SortColumn = Unsorted});
    Command* BtnListFill = AddCommand({.Name = "BtnListFill",
                                       .Caption = "Wypełnij listę potrzebnych indeksów",
                                       .Icon = Icon::Generate,
                                       .Run = [this] { Fill(); }});
    Command* BtnReload = AddCommand({.Name = "BtnReload",
                                     .Caption = "Odswież",
                                     .Key = Qt::Key_F5,
                                     .Icon = Icon::Refresh,
                                     .Scope = VList,
                                     .Run = [this] { Reload(); }});
    Command* BtnRefill = AddCommand({.Name = "BtnRefill",
                                     .Caption = "Odswież",
                                     .Key = Qt::Key_F5,
                                     .Icon = Icon::Refresh,
                                     .Scope = WList,
                                     .Run = [this] { Fill(); }});
    Command* BtnEdit = AddCommand({.Name = "BtnEdit",
                                   .Caption = "Edytuj",
                                   .Key = Qt::Key_Return,
                                   .Icon = Icon::Edit,
                                   .Scope = WList,
                                   .Enabled = [this] { return WList->Focused() && WList->Focused()->Level == 1; },
                                   .Run = [this] { EditLine(); }});
    TCheckBox* BtnMakeCom = new TCheckBox("BtnMakeCom", "Zlecenia");
    TCheckBox* BtnMakeOrd = new TCheckBox("BtnMakeOrd", "Zamówienia");
    TCheckBox* BtnMakeRsv = new TCheckBox("BtnMakeRsv", "Rezerwacje");
    TAutoAdjust* EKey = new TAutoAdjust("EKey", CommCodeLookup({TCommType::Product}));
    TextEdit* EInfo = new TextEdit("EInfo", {.MaxLength = CodeLength, .Case = LetterCase::Upper, .Chars = CodeLength});
    DateEdit* EEndDate = new DateEdit("EEndDate");
    TextEdit* ECode = new TextEdit(
        "ECode", {.MaxLength = CodeLength, .Case = LetterCase::Upper, .Chars = CodeLength, .FixedPitch = true});
    Command* BtnExport = AddCommand({.Name = "BtnExport",
                                     .Caption = "Eksportuj listę",
                                     .Icon = Icon::Export,
                                     .Hint = "Eksport listy potrzebnych indeksów do schowka Windows",
                                     .Run = [this] { Export(); }});
    Command* BtnGenerate = AddCommand({.Name = "BtnGenerate",
                                       .Caption = "Generuj:\nzlecenia, zamówienia, rezerwacje",
                                       .Icon = Icon::Run,
                                       .Enabled = [this] { return CanGenerate() && DatesAreWhole(); },
                                       .Run = [this] { Generate(); }});
    Timer* m_reload = AddTimer([this] { Reload(); });
    bool m_loaded = false;
};

} // namespace

void ShowTotalGenerator()
{
    if (FindSingle<TATotalGenerator>()) {
        ShowSingle<TATotalGenerator>(TRights{}, std::nullopt);
        return;
    }
    if (const std::optional<TRights> rights = TACheckRights::CheckGetRights(GeneratorRights))
        ShowSingle<TATotalGenerator>(*rights, std::nullopt);
}

void ExecuteTotalGeneratorFor(TId objectId, TGeneratorSource source)
{
    const std::optional<TRights> rights = TACheckRights::CheckGetRights(GeneratorRights);
    if (!rights)
        return;
    TATotalGenerator window(*rights, std::pair{objectId, source});
    window.ShowModal();
}
