// The frame of a window that lists the items assigned to an owner chosen above the list: items are added in bulk by a
// code mask and removed by selection, and every action writes at once. The machines' and employees' operations and the
// items of costing algorithms are its rows.
#pragma once

#include "core/result.h"
#include "data/items/item_sql.h"
#include "ui/controls.h"
#include "ui/edits/edits.h"
#include "ui/lists/list_view.h"
#include "ui/message_dialog.h"
#include "ui/window.h"

template <class Row>
struct AssignmentShape {
    QString Name; // of the window's class
    QString Caption;
    QString OwnerName; // of the look-up edit
    QString OwnerCaption;
    QString OwnerHint;
    LookupOptions Owner;
    QString ListCaption;
    // The row's item gives the columns "Indeks", "Nazwa" and "J.m." and its id.
    const ItemLabel& (*Item)(const Row&);
    CellStyle (*Style)(const Row&) = nullptr; // of the code; AcceptanceStyle(true) unless given
    // Also without an owner, for 0.
    std::function<std::vector<Row>(TId owner)> Load;
    // Asks for a mask and assigns what fits it; nothing when the user cancels. Gives the items to select.
    std::function<std::optional<Result<TDatabaseIdArray>>(TId owner)> AddByMask;
    std::function<Result<>(TId owner, const TDatabaseIdArray& items)> Remove;
    QString AddHint;
    QString RemoveHint;
    // Beside the owner; its long text unless given.
    std::function<QString(TId owner)> Info = {};
    QSize FirstSize = {620, 460};
    // While a change of owner settles the list shows the rows of the one before, under its dark red caption.
    bool KeepsRowsWhileSettling = false;
};

// The list follows the owner a second after its last change.
inline constexpr int OwnerSettleMs = 1000;

template <class Row>
class AssignmentWindow : public Window {
public:
    explicit AssignmentWindow(AssignmentShape<Row> shape)
        : Window(shape.Name, shape.Caption, {440, 280}), m_shape(std::move(shape)),
          EParent(new TAutoAdjust(m_shape.OwnerName, m_shape.Owner)), VList(NewList(m_shape))
    {
        SetFirstSize(m_shape.FirstSize);
        Remember(VList);
        EParent->OnChange += [this] { OwnerChanged(); };
        OnFirstShow += [this] {
            BuildForm();
            Reload();
            FocusControl(VList);
        };
    }

    // Chooses the owner; the list follows as after a change by hand.
    void ChooseOwner(TId owner) { EParent->SelectById(owner, true); }

protected:
    TId Owner() const { return m_settle->IsPending() ? 0 : EParent->Value(); }
    TDatabaseIdArray SelectedIds() const { return VList->SelectedIds(); }

    // A command of the window's own, after the standard ones and in the list's menu; enabled with an owner and a
    // selection, and followed by a reload.
    Command* AddSelectionCommand(CommandInfo info, std::function<Result<>(TId owner, const TDatabaseIdArray&)> run)
    {
        info.Scope = VList;
        const Predicate visible = info.Visible;
        info.Enabled = [this, visible] { return (!visible || visible()) && CanChangeSelection(); };
        info.Run = [this, run = std::move(run)] { Write(run(Owner(), SelectedIds())); };
        Command* command = AddCommand(std::move(info));
        m_extra.push_back(command);
        return command;
    }

    void Reload()
    {
        m_settle->Stop();
        const int focused = VList->FocusedIndex();
        VList->SetRows(m_shape.Load(EParent->Value()));
        if (!VList->IsEmpty())
            VList->FocusIndex(std::clamp(focused, 0, VList->Count() - 1));
    }

private:
    static ListView<Row>* NewList(const AssignmentShape<Row>& shape)
    {
        const auto item = shape.Item;
        const auto style = shape.Style;
        ColumnsOf<Row> columns{
            Col::Code("Indeks", [item](const Row& row) { return item(row).Code; }).StyleBy([style](const Row& row) {
                return style ? style(row) : AcceptanceStyle(true);
            }),
            Col::Text("Nazwa", [item](const Row& row) { return item(row).Name; }),
            Col::Text("J.m.", [item](const Row& row) { return item(row).UnitCode; }).Tight(),
        };
        return new ListView<Row>(
            "VList", std::move(columns),
            {.Id = [item](const Row& row) { return item(row).Id; }, .MultiSelect = true, .SortColumn = Unsorted});
    }

    void BuildForm()
    {
        CommandList menu{BtnAdd, BtnDelete};
        menu.insert(menu.end(), m_extra.begin(), m_extra.end());
        menu.insert(menu.end(), {nullptr, BtnRefresh});
        SetPopupMenu(VList, menu);
        FormItems buttons{BtnAdd, BtnDelete};
        buttons.insert(buttons.end(), m_extra.begin(), m_extra.end());
        buttons.push_back(Stretch{});
        SetLayout(Column{
            ::Row{Captioned(m_shape.OwnerCaption, EParent).Width(16).Hint(m_shape.OwnerHint),
                  Column{Stretch{}, LInfo}.Grow()},
            Captioned(m_shape.ListCaption, VList).Warn([this] { return m_settle->IsPending(); }).Grow(),
            Buttons(buttons),
        });
        ShowInfo();
    }

    bool CanChangeSelection() const { return Owner() > 0 && !VList->SelectedIndexes().empty(); }

    void OwnerChanged()
    {
        ShowInfo();
        if (!m_shape.KeepsRowsWhileSettling)
            VList->SetRows({});
        m_settle->Start(OwnerSettleMs);
    }

    void ShowInfo()
    {
        const TId owner = EParent->Value();
        LInfo->SetValue(m_shape.Info ? m_shape.Info(owner) : owner > 0 ? EParent->Item().Long : QString());
    }

    void AddByMask()
    {
        while (const auto added = m_shape.AddByMask(Owner())) {
            if (!CheckResult(*added))
                break;
            Reload();
            std::vector<int> rows;
            for (const TId id : **added) {
                if (const int row = VList->IndexOfId(id); row != NoRow)
                    rows.push_back(row);
            }
            VList->Select(rows);
        }
        FocusControl(VList);
    }

    void Write(const Result<>& written)
    {
        CheckResult(written);
        Reload();
        FocusControl(VList);
    }

    AssignmentShape<Row> m_shape;
    TAutoAdjust* EParent;
    ListView<Row>* VList;
    TextEdit* LInfo = new TextEdit("LInfo", {.Info = true});
    Timer* m_settle = AddTimer([this] { Reload(); });
    std::vector<Command*> m_extra;
    Command* BtnAdd = AddCommand({.Name = "BtnAdd",
                                  .Caption = "Dodaj",
                                  .Key = Qt::Key_Insert,
                                  .Icon = Icon::Add,
                                  .Hint = m_shape.AddHint,
                                  .Enabled = [this] { return Owner() > 0; },
                                  .Run = [this] { AddByMask(); }});
    Command* BtnDelete = AddCommand({.Name = "BtnDelete",
                                     .Caption = "Usuń",
                                     .Key = Qt::Key_Delete,
                                     .Icon = Icon::Delete,
                                     .Hint = m_shape.RemoveHint,
                                     .Scope = VList,
                                     .Enabled = [this] { return CanChangeSelection(); },
                                     .Run = [this] { Write(m_shape.Remove(Owner(), SelectedIds())); }});
    Command* BtnRefresh = AddCommand(
        {.Name = "MnuRefresh", .Caption = "Odswież", .Key = Qt::Key_F5, .Icon = Icon::Refresh, .Run = [this] {
             Reload();
             FocusControl(VList);
         }});
};
