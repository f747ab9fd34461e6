#include "production/cards/couplings_window.h"

#include "core/sql/one_moment.h"
#include "data/technology/couplings.h"
#include "production/cards/card_items.h"
#include "ui/edit_dialog.h"
#include "ui/lists/list_window.h"
#include "ui/message_dialog.h"
#include "ui/standard_commands.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr TRights CouplingRights{TRight::CoupledSemiProductsEdit, TRight::TechnologyCardsEdit,
                                 TRight::ProductionOrdersEdit};
constexpr int CodeLength = 2;
constexpr int ContentDelayMs = 300;
// Both lists are written in letters of equal width.
const CellStyle EqualWidth{.FixedPitch = true};

class TACompaundEdit : public EditDialog {
public:
    static constexpr TRights RequiredRights = CouplingRights;

    explicit TACompaundEdit(CompaundKey key)
        : EditDialog("TACompaundEdit", "Edycja sprzężenia ..."), Key(key),
          m_coupling(GetCompaund(key.CompaundId).value_or(Compaund{})), m_hadComponent(key.ComponentId != 0),
          m_count(GetCompaundItemCount(key).value_or(1))
    {
        SetHeading(key.CompaundId == 0, [this] { return m_coupling.Code + '/' + ESource->Chosen().Code; });
        SetForm(Column{
            Captioned("&Nazwa", Row{Bind(ECode, m_coupling.Code), "/", Bind(ESource, m_coupling.SourceItemId)})
                .Hint("Symbol sprzężenia składa się z dwóch dowolnych znaków oraz indeksu wykorzystywanego materiału")
                .Valid([this] { return m_coupling.SourceItemId != 0 && m_coupling.Code.size() == CodeLength; }),
            Row{Captioned("&Składnik", Bind(EItem, Key.ComponentId))
                    .Hint("Skladnik sprzężenia\r(tylko wyroby lub półwyroby)")
                    .Valid([this] { return Key.ComponentId != 0; }),
                Captioned("&Ilość", Bind(ECount, m_count)).Hint("Ilość składnika do wykonania w sprzężeniu")},
        });
        ECode->SetReadOnly(key.CompaundId != 0);
        ESource->SetReadOnly(key.CompaundId != 0);
        EItem->SetReadOnly(m_hadComponent);
        if (key.CompaundId != 0)
            FocusControl(m_hadComponent ? static_cast<QWidget*>(ECount) : EItem);
    }

    CompaundKey Key;

private:
    Result<> Save() override
    {
        const CompaundComponent component{Key.ComponentId, m_count};
        if (Key.CompaundId == 0)
            return KeepId(InsertCompaund(m_coupling, component), Key.CompaundId);
        return (m_hadComponent ? UpdateCompaundItem : AddCompaundItem)(Key.CompaundId, component);
    }

    Compaund m_coupling;
    const bool m_hadComponent;
    qint64 m_count;
    TextEdit* ECode = new TextEdit("ECode", {.MaxLength = CodeLength, .Chars = 3});
    ItemEdit* ESource = NewCatalogueEdit("ESource", {TIndexKind::RawMaterial, TIndexKind::SemiProduct}, false);
    ItemEdit* EItem = NewCatalogueEdit("EItem", MadeKinds);
    TIntegerEdit* ECount = new TIntegerEdit("ECount", {.Min = 1, .Max = HighestTechCount});
};

ListView<CompaundRow>* NewCouplingList()
{
    return new ListView<CompaundRow>(
        "EList",
        {Col::Text("Nazwa", [](const CompaundRow& row) { return row.Code + '/' + row.Source.Code; }).Style(EqualWidth)},
        {.Hint = [](const CompaundRow& row) { return row.Source.Name; }});
}

ListView<CompaundContentRow>* NewComponentList()
{
    using Line = CompaundContentRow;
    return new ListView<Line>(
        "EContent",
        {Col::Code("Indeks", [](const Line& row) { return row.Item.Code; }),
         Col::Text("Nazwa", [](const Line& row) { return row.Item.Name; }).Style(EqualWidth),
         Col::Text("J.m.", [](const Line& row) { return row.Item.UnitCode; }).Style(EqualWidth).Tight(),
         Col::Integer("Ilość", &Line::Count)},
        {.Id = [](const Line& row) { return row.Item.Id; }});
}

class TACompaunds : public Window {
public:
    static constexpr TRights RequiredRights = CouplingRights;

    TACompaunds() : Window("TACompaunds", "(Pół) wyroby sprzężone ...", {370, 230})
    {
        SetFirstSize({780, 400});
        SetLayout(Column{
            Split(Qt::Horizontal, {Captioned("&Lista", EList).Hint("Lista zestawów sprzężeń").Grow(),
                                   Captioned("&Składniki sprzężenia", EContent)
                                       .Hint("Składniki wskazanego na liście (po lewej) sprzężenia")
                                       .Grow(2)}),
            Buttons{BtnNew, BtnAdd, BtnDelete, BtnEdit, Stretch{}},
        });
        Command* refresh = AddCommand(RefreshCommand([this] { Reload(Focused()); }));
        SetPopupMenu(EList, {BtnNew, refresh});
        SetPopupMenu(EContent, {BtnAdd, BtnDelete, BtnEdit, refresh});
        KeepRowFocused(*EList);
        KeepRowFocused(*EContent);
        EContent->OnActivate += [this] { BtnEdit->Execute(); };
        EList->OnFocus += [this] {
            EContent->SetRows({});
            m_loadContent->Start(ContentDelayMs);
        };
        OnClose += [this] {
            Stored().Set("Id", EList->FocusedId());
            Stored().Set("IdxId", EContent->FocusedId());
        };
        Reload({Stored().Number("Id"), Stored().Number("IdxId")});
    }

private:
    CompaundKey Focused() const { return {EList->FocusedId(), EContent->FocusedId()}; }

    // The couplings and the components of the one to focus of one moment: a coupling that loses its last component
    // meanwhile goes with it, so that the window never shows one without components. The list focuses the coupling
    // asked for, or else its first row; only when the user has sorted it otherwise are its components read apart.
    void Reload(CompaundKey focus)
    {
        auto [couplings, shown, components] = ReadAtOneMoment([focus] {
            std::vector<CompaundRow> couplings = LoadCompaundList();
            const bool kept =
                std::ranges::any_of(couplings, [&](const CompaundRow& row) { return row.Id == focus.CompaundId; });
            const TId shown = kept ? focus.CompaundId : couplings.empty() ? 0 : couplings.front().Id;
            return std::tuple(std::move(couplings), shown, LoadCompaundContent(shown));
        });
        EList->SetRows(std::move(couplings), focus.CompaundId);
        m_loadContent->Stop();
        if (EList->FocusedId() != shown)
            components = LoadCompaundContent(EList->FocusedId());
        EContent->SetRows(std::move(components), focus.ComponentId);
    }

    bool Edit(CompaundKey key)
    {
        const auto editor = RunModal<TACompaundEdit>(key);
        if (editor)
            Reload(editor->Key);
        return editor != nullptr;
    }

    void AddComponents()
    {
        while (Edit({EList->FocusedId(), 0})) {
        }
    }

    void Delete()
    {
        if (!Confirm())
            return;
        CheckResult(DeleteCompaundItem(Focused()));
        Reload(Focused());
    }

    ListView<CompaundRow>* EList = NewCouplingList();
    ListView<CompaundContentRow>* EContent = Remember(NewComponentList());
    Timer* m_loadContent = AddTimer([this] { EContent->SetRows(LoadCompaundContent(EList->FocusedId())); });
    Predicate m_onComponent = [this] { return EContent->HasFocusedRow(); };
    Command* BtnNew = AddCommand({.Name = "BtnNew",
                                  .Caption = "Nowe",
                                  .Key = Qt::CTRL | Qt::Key_Insert,
                                  .Icon = Icon::New,
                                  .Hint = "Dodanie nowego sprzężenia",
                                  .Run = [this] {
                                      if (Edit({}))
                                          AddComponents();
                                  }});
    Command* BtnAdd = AddCommand(AddRecordCommand([this] { return EList->HasFocusedRow(); },
                                                  [this] { AddComponents(); }, "Dodanie składnika do sprzężenia"));
    Command* BtnDelete = AddCommand(DeleteCommand(
        m_onComponent, [this] { Delete(); }, "Usuwanie składnika ze sprzężenia"));
    Command* BtnEdit = AddCommand(EditCommand(m_onComponent, [this] { Edit(Focused()); }));
};

} // namespace

void ShowCompaunds()
{
    ShowSingle<TACompaunds>();
}
