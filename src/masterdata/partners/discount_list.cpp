#include "masterdata/partners/discount_list.h"

#include "core/numbers.h"
#include "core/texts.h"
#include "data/items/trade_conditions.h"
#include "masterdata/partners/discount_editors.h"
#include "ui/lists/list_window.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"
#include "ui/standard_commands.h"

namespace {

using Conditions = AgentIndexConditionsRow;

const QString SelectionKey = "Id";
const QString EditHint = "Edycja - przy jednym zaznaczonym indeksie\nZmiana grupowa rabatów - przy kilku zaznaczonych";

ListView<Conditions>* NewConditionsList()
{
    const CellStyle fixedPitch{.FixedPitch = true};
    return new ListView<Conditions>("VList",
                                    {Col::Code("Indeks", [](const Conditions& row) { return row.Item.Code; }),
                                     Col::Text("Nazwa", [](const Conditions& row) { return row.Item.Name; }),
                                     Col::Code("VAT", &Conditions::VatCode).Right(),
                                     Col::Percent("Rabat%", &Conditions::Discount)
                                         .Format(FormatDecimal1)
                                         .OnlyIf(&Conditions::HasDiscount)
                                         .Style(fixedPitch),
                                     Col::Money("Cena", &Conditions::Price).BlankZero().Style(fixedPitch),
                                     Col::Text("Kod u odbiorcy", &Conditions::Sign)},
                                    {.Id = [](const Conditions& row) { return row.Item.Id; }, .MultiSelect = true});
}

class TADiscounts : public Window {
public:
    static constexpr TRights RequiredRights = DiscountRights;

    TADiscounts(TId agentId, TId currentItemId, bool selectMode)
        : Window("TADiscounts", "Rabaty / Kody ...", {550, 250}), m_agentId(agentId), m_selectMode(selectMode)
    {
        QString caption = CustomerCaption(agentId);
        const bool exists = !caption.isEmpty();
        SetFirstSize({820, 500});
        SetLayout(Column{Captioned(caption.replace('&', "&&"), Remember(VList)),
                         Buttons{BtnEdit, BtnGroup, Stretch{}, BtnOk}});
        SetPopupMenu(VList, {BtnEdit, BtnGroup, nullptr, MnuRefresh});
        AddCommand({.Name = "MnuEnter", .Key = Qt::Key_Return, .Scope = VList, .Run = [this] { Activate(); }});
        VList->OnActivate += [this] { Activate(); };
        VList->OnSelection += [this] { m_selected = VList->SelectedIds(); };
        OnFirstShow += [=, this] {
            if (!exists)
                return reject();
            Reload(currentItemId != 0 ? TDatabaseIdArray{currentItemId} : TextToIdArray(Stored().Text(SelectionKey)));
            OnClose += [this] { Stored().Set(SelectionKey, IdArrayToText(m_selected)); };
        };
    }

    TId ItemId() const { return VList->FocusedId(); }

private:
    // A copy, since loading the rows changes m_selected.
    void Reload(TDatabaseIdArray toSelect)
    {
        VList->SetRows(LoadAgentIndexConditions(m_agentId));
        SelectAgain(*VList, toSelect);
    }

    void Activate() { (BtnOk->IsEnabled() ? BtnOk : BtnEdit)->Execute(); }

    void EditOne()
    {
        if (const std::optional<TId> saved = ExecuteDiscountEdit(m_agentId, ItemId()))
            Reload({*saved});
    }

    void EditSelected()
    {
        const std::optional<TPercent> discount = ExecuteDiscountGroupEdit(m_agentId);
        if (!discount)
            return;
        CheckResult(SetAgentDiscounts(m_agentId, m_selected, *discount));
        Reload(m_selected);
    }

    TId m_agentId;
    bool m_selectMode;
    TDatabaseIdArray m_selected;
    ListView<Conditions>* VList = NewConditionsList();
    Predicate m_oneSelected = [this] { return m_selected.size() == 1; };
    Command* BtnEdit = AddCommand({.Name = "BtnEdit",
                                   .Caption = "Edytuj",
                                   .Key = Qt::Key_Space,
                                   .Icon = Icon::Edit,
                                   .Hint = EditHint,
                                   .Scope = VList,
                                   .Enabled = m_oneSelected,
                                   .Visible = [this] { return m_selected.size() <= 1; },
                                   .Run = [this] { EditOne(); }});
    Command* BtnGroup = AddCommand({.Name = "BtnGroup",
                                    .Caption = "Rabaty { }",
                                    .Key = Qt::Key_Space,
                                    .Icon = Icon::Percent,
                                    .Hint = EditHint,
                                    .Scope = VList,
                                    .Visible = [this] { return m_selected.size() > 1; },
                                    .Run = [this] { EditSelected(); }});
    Command* BtnOk = AddCommand({.Name = "BtnOk",
                                 .Caption = "Akceptuj",
                                 .Key = Qt::Key_Return,
                                 .Icon = Icon::Accept,
                                 .Enabled = m_oneSelected,
                                 .Visible = [this] { return m_selectMode; },
                                 .Run = [this] { accept(); }});
    Command* MnuRefresh = AddCommand(
        {.Name = "MnuRefresh", .Caption = "Odswież", .Key = Qt::Key_F5, .Icon = Icon::Refresh, .Run = [this] {
             Reload(m_selected);
         }});
};

} // namespace

std::optional<TId> PickAgentDiscount(TId agentId, TId currentItemId, bool selectMode)
{
    const auto window = RunModal<TADiscounts>(agentId, currentItemId, selectMode);
    return window ? std::optional(window->ItemId()) : std::nullopt;
}
