// The frame of the lists of customers' and suppliers' orders and of the requests for offers on both sides: a list with
// a details pane, the headers' editor under Ins and Space, the lines under Ctrl+Ins, a printout under F9, and as the
// list needs them the state filter, the item filter with its quantities, "Przekaż" and the attached files.
#pragma once

#include "core/definitions/path_tokens.h"
#include "masterdata/stock/item_selector.h"
#include "ui/attached_files/attached_files.h"
#include "ui/controls.h"
#include "ui/edits/edits.h"
#include "ui/lists/list_window.h"
#include "ui/standard_commands.h"
#include "ui/stored_choice.h"

#include <QAction>
#include <QActionGroup>

// A command that works on the focused record, and whether it can run yet: its target may be bound later.
struct OrderCommand {
    std::function<void(TId id)> Run = {};
    Predicate Ready = [] { return true; };
};

// The same with a choice under the arrow of its button; the choice comes first on the menu's order.
struct OrderChoiceCommand {
    std::vector<MenuChoice> Choices = {};
    std::function<void(TId id, int choice)> Run = {};
    Predicate Ready = [] { return true; };
    // Whether a choice can run yet; one whose target is bound later stays disabled.
    std::function<bool(int choice)> Offers = {};
};

template <class Record>
struct OrderListShape {
    ListSetup<Record> List;
    bool StateFilter = false; // "Otwarte" and "Zamknięte", of which one at least stays ticked
    // "Wystąpienie składnika", of these kinds, whose quantities on each order the columns "Do realizacji" and
    // "Zamówiono" show before the last column; "Razem do real." sums the first.
    std::optional<TIndexKinds> ItemKinds = {};
    TQuantity Record::*ToDeliver = nullptr;
    TQuantity Record::*Ordered = nullptr;
    DetailSet Details = {};
    std::function<RowDetails(const Record&)> ReadDetails = {};
    OrderCommand Lines = {};
    QString LinesHint = {};
    QString LinesMenuCaption = {}; // of the lines in the list's menu, where it is not "Składniki"
    OrderChoiceCommand Print = {}; // the choice is remembered; a single one gives the button its hint
    bool PrintInMenu = true;       // off, only its button and F9 print
    // "Przekaż" under F8, which each opening starts on its first choice; a choice made gives the button its hint.
    OrderChoiceCommand Transfer = {};
    QString TransferHint = {}; // of "Przekaż" until a choice is made; without one it names the first choice
    std::optional<TShortcutGroup> Files = {};
    std::function<QStringList(const Record&)> FileValues = {};
};

template <class Record>
class OrderListWindow : public ListWindow<Record> {
    using Base = ListWindow<Record>;

public:
    // For a picker and for a message, which show the states that their caller asks for.
    void ShowStates(bool open, bool closed)
    {
        if (!BtnFiltrO)
            return;
        BtnFiltrO->SetValue(open || !closed);
        BtnFiltrC->SetValue(closed);
    }

protected:
    explicit OrderListWindow(OrderListShape<Record> shape) : Base(Prepared(shape, this)), m_shape(std::move(shape))
    {
        AddFilters();
        if (m_shape.ReadDetails)
            Base::AddDetails(m_shape.Details, [read = m_shape.ReadDetails](const Record& row) { return read(row); });
        AddCommands();
        KeepRowFocused(*Base::VList);
    }

    bool ShowsOpen() const { return !BtnFiltrO || BtnFiltrO->Value(); }
    bool ShowsClosed() const { return !BtnFiltrC || BtnFiltrC->Value(); }
    TId FilterItemId() const { return EItem ? EItem->Value() : 0; }

private:
    static ListSetup<Record> Prepared(OrderListShape<Record>& shape, OrderListWindow* window)
    {
        ListSetup<Record> setup = shape.List;
        if (shape.ItemKinds) {
            const auto chosen = [window] { return window->FilterItemId() != 0; };
            const auto position = setup.Columns.end() - (setup.Columns.empty() ? 0 : 1);
            setup.Columns.insert(
                position,
                {Col::Quantity("Do realizacji", shape.ToDeliver).OnlyIf(Positive(shape.ToDeliver)).ShownWhen(chosen),
                 Col::Quantity("Zamówiono", shape.Ordered).OnlyIf(Positive(shape.Ordered)).ShownWhen(chosen)});
        }
        if (shape.Lines.Run && setup.Actions.Edit && !setup.Actions.Add) {
            // A new header goes on to its lines at once.
            setup.Actions.Add = [window, edit = setup.Actions.Edit] {
                const std::optional<TId> id = edit(0);
                if (id && window->m_shape.Lines.Ready()) {
                    window->Reload(id);
                    window->m_shape.Lines.Run(*id);
                }
                return id;
            };
        }
        setup.Actions.Export = !shape.Transfer.Run;
        return setup;
    }

    static RowField<Record, bool> Positive(TQuantity Record::*field)
    {
        return [field](const Record& row) { return row.*field > 0; };
    }

    void AddFilters()
    {
        if (m_shape.StateFilter) {
            BtnFiltrO = new TCheckBox("BtnFiltrO", "Otwarte", true);
            BtnFiltrC = new TCheckBox("BtnFiltrC", "Zamknięte");
            Base::AddHeader(Framed("&Filtr", Row{Base::ReloadOn(BtnFiltrO), Base::ReloadOn(BtnFiltrC)}));
            KeepOneChecked(BtnFiltrO, BtnFiltrC);
        }
        if (!m_shape.ItemKinds)
            return;
        EItem = new ItemEdit("EItem", {.Kinds = *m_shape.ItemKinds});
        ECount = new QuantityEdit("ECount", {.Info = true});
        EItem->RememberSource(*this);
        Base::AddHeader(Captioned("Wystąpienie &składnika", Base::ReloadOn(EItem)).MinWidth(40));
        Base::AddHeader(Captioned("Razem do real.", ECount));
        Base::VList->OnLoad += [this] {
            TQuantity sum = 0;
            for (const Record& row : Base::VList->Rows())
                sum += row.*m_shape.ToDeliver;
            ECount->SetValue(sum);
        };
    }

    void AddCommands()
    {
        if (m_shape.Lines.Run)
            Base::AddButton({.Name = "BtnList",
                             .Caption = "Składniki",
                             .Key = QKeyCombination(Qt::ControlModifier, Qt::Key_Insert),
                             .Icon = Icon::List,
                             .Hint = m_shape.LinesHint,
                             .MenuCaption = m_shape.LinesMenuCaption,
                             .Enabled = Base::WithRow(m_shape.Lines.Ready),
                             .Run = [this] {
                                 const TId id = Base::VList->FocusedId();
                                 m_shape.Lines.Run(id);
                                 Base::ShowSaved(id);
                             }});
        if (m_shape.Files)
            Base::AddButton(AddAttachedFiles(this, *m_shape.Files, [this] {
                return Base::VList->HasFocusedRow() ? m_shape.FileValues(*Base::VList->Focused()) : QStringList();
            }));
        if (m_shape.Transfer.Run)
            AddTransfer();
        if (m_shape.Print.Run)
            AddPrint();
    }

    void AddPrint()
    {
        const StoredChoice choice{Base::Stored(), "BtnPrint.Tag", m_shape.Print.Choices};
        const bool single = m_shape.Print.Choices.size() == 1;
        CommandInfo command = PrintCommand(
            Base::WithRow(m_shape.Print.Ready),
            [this, choice] {
                m_shape.Print.Run(Base::VList->FocusedId(), static_cast<int>(choice.Value()));
                Base::ShowSaved(std::nullopt);
            },
            single ? m_shape.Print.Choices.front().Hint : QString());
        Command* print =
            m_shape.PrintInMenu ? Base::AddButton(std::move(command)) : Base::AddButtonOutsideMenu(std::move(command));
        if (!single)
            print->SetMenu(AddChoices(*this, print, choice, true));
    }

    void AddTransfer()
    {
        // Its key stands in for the list's menu, which offers the choices under the button only.
        Command* transfer = Base::AddButtonOutsideMenu(
            {.Name = "BtnExport",
             .Caption = "Przekaż",
             .Key = Qt::Key_F8,
             .Icon = Icon::Export,
             .Hint = m_shape.TransferHint.isEmpty() ? m_shape.Transfer.Choices.front().Hint : m_shape.TransferHint,
             .Enabled = Base::WithRow([this] { return m_shape.Transfer.Ready() && TransferOffers(m_transferChoice); }),
             .Run = [this] {
                 m_shape.Transfer.Run(Base::VList->FocusedId(), m_transferChoice);
                 Base::ShowSaved(std::nullopt);
             }});
        CommandList items;
        auto* radio = new QActionGroup(this);
        for (const MenuChoice& choice : m_shape.Transfer.Choices) {
            Command* item = Base::AddCommand({.Name = choice.Name,
                                              .Caption = choice.Caption,
                                              .Hint = choice.Hint,
                                              .Enabled = [this, value = choice.Value] { return TransferOffers(value); },
                                              .Run =
                                                  [this, transfer, value = choice.Value] {
                                                      m_transferChoice = value;
                                                      transfer->SetHint(ChoiceHint(value));
                                                      transfer->Execute();
                                                  }});
            item->Action()->setCheckable(true);
            radio->addAction(item->Action());
            items.push_back(item);
        }
        m_transferChoice = m_shape.Transfer.Choices.front().Value;
        AddRule(this, [this, items] {
            for (size_t index = 0; index < items.size(); ++index)
                items[index]->Action()->setChecked(m_shape.Transfer.Choices[index].Value == m_transferChoice);
        });
        transfer->SetMenu(items);
    }

    QString ChoiceHint(int value) const
    {
        const auto found = std::ranges::find(m_shape.Transfer.Choices, value, &MenuChoice::Value);
        return found == m_shape.Transfer.Choices.end() ? QString() : found->Hint;
    }

    bool TransferOffers(int choice) const { return !m_shape.Transfer.Offers || m_shape.Transfer.Offers(choice); }

    OrderListShape<Record> m_shape;
    int m_transferChoice = 0;
    TCheckBox* BtnFiltrO = nullptr;
    TCheckBox* BtnFiltrC = nullptr;
    ItemEdit* EItem = nullptr;
    QuantityEdit* ECount = nullptr;
};
