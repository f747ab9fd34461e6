#include "production/cards/card_replacements.h"

#include "data/technology/cards.h"
#include "production/cards/card_items.h"
#include "production/technology/replacement_list.h"
#include "ui/edit_dialog.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"
#include "ui/standard_commands.h"

namespace {

constexpr TQuantity HighestRatioCount = 999'999'999;

LimitContentOwner LoadOwner(TId contentId)
{
    const auto owner = GetLimitContentOwner(contentId);
    if (!owner)
        throw Error(LimitLineDeletedText);
    return *owner;
}

class TALimitReplacementEdit : public EditDialog {
public:
    TALimitReplacementEdit(ReplacementKey key, const LimitContentOwner& owner)
        : EditDialog("TALimitReplacementEdit", "Edycja zamiennika ..."),
          Record(GetLimitReplacement(key).value_or(LimitReplacement{key})),
          EItem(new ItemEdit("EItem",
                             {.Kinds = MaterialKinds, .CatalogueOnly = true, .Excluded = owner.LineVocabularyId}))
    {
        ItemEdit* replaced = NewShownItem("ECardIndex", owner.LineVocabularyId);
        auto* replacedUnit = new TLabel("CRepUnit");
        ShowUnit(replacedUnit, replaced->Chosen().Unit);
        SetHeading(key.VocabularyId == 0,
                   [code = GetItem(owner.CardVocabularyId).value_or(Item{}).Code] { return code; });
        SetForm(Grid{
            {Captioned("Składnik", replaced),
             Captioned("Z&a Ilość", Bind(EDen, Record.Denominator)).Valid([this] { return Record.Denominator > 0; }),
             Captioned({}, replacedUnit)},
            {Captioned("&Zamiennik", Bind(EItem, Record.Key.VocabularyId)).Valid([this] {
                 return EItem->Value() != 0;
             }),
             Captioned("&Wydaj ilość", Bind(ENom, Record.Nominator)).Valid([this] { return Record.Nominator > 0; }),
             Captioned({}, CUnit)},
        });
        AddRule(CUnit, [this] { ShowUnit(CUnit, EItem->Chosen().Unit); });
        EItem->SetReadOnly(key.VocabularyId != 0);
        FocusControl(key.VocabularyId != 0 ? static_cast<QWidget*>(ENom) : EItem);
    }

    LimitReplacement Record;

private:
    Result<> Save() override { return SaveLimitReplacement(Record); }

    ItemEdit* EItem;
    QuantityEdit* EDen = new QuantityEdit("EDen", {.Max = HighestRatioCount});
    QuantityEdit* ENom = new QuantityEdit("ENom", {.Max = HighestRatioCount});
    TLabel* CUnit = new TLabel("CUnit");
};

class TALimitReplacements : public Window {
public:
    explicit TALimitReplacements(TId contentId)
        : Window("TALimitReplacements", "Obsługa zamienników KT ...", {450, 250}), m_contentId(contentId),
          m_owner(LoadOwner(contentId))
    {
        SetFirstSize({640, 340});
        SetLayout(Column{
            Row{Captioned("Karta", NewShownItem("ECard", m_owner.CardVocabularyId)),
                Captioned("Składnik", NewShownItem("EItem", m_owner.LineVocabularyId))},
            Captioned("&Lista zamienników", VList),
            Buttons{BtnAdd, BtnDelete, BtnEdit, Stretch{}},
        });
        SetPopupMenu(VList, {BtnAdd, BtnDelete, BtnEdit, nullptr, AddCommand(RefreshCommand([this] { Reload(); }))});
        AddCommand({.Name = "MnuEnter", .Key = Qt::Key_Return, .Run = [this] { BtnEdit->Execute(); }});
        VList->OnActivate += [this] { BtnEdit->Execute(); };
        Reload();
        FocusControl(VList);
    }

private:
    void Reload(std::optional<TId> focus = {}) { VList->SetReplacements(LoadLimitReplacements(m_contentId), focus); }
    bool OnReplacement() const { return VList->Focused() && !VList->Focused()->Replacement.Base; }

    void Edit(TId itemId)
    {
        if (const auto editor = RunModal<TALimitReplacementEdit>(ReplacementKey{m_contentId, itemId}, m_owner))
            Reload(editor->Record.Key.VocabularyId);
    }

    void Delete()
    {
        if (!AskYesNo("Usunąć?"))
            return;
        CheckResult(DeleteLimitReplacement({m_contentId, VList->FocusedId()}));
        Reload();
    }

    const TId m_contentId;
    const LimitContentOwner m_owner;
    ReplacementList* VList = Remember(new ReplacementList);
    Command* BtnAdd = AddCommand({.Name = "BtnAdd",
                                  .Caption = "Nowy",
                                  .Key = Qt::Key_Insert,
                                  .Icon = Icon::Add,
                                  .MenuCaption = "Dodaj",
                                  .Run = [this] { Edit(0); }});
    Command* BtnDelete = AddCommand(DeleteCommand([this] { return OnReplacement(); }, [this] { Delete(); }));
    Command* BtnEdit =
        AddCommand(EditCommand([this] { return OnReplacement(); }, [this] { Edit(VList->FocusedId()); }));
};

} // namespace

void ExecuteLimitReplacements(TId contentId)
{
    RunModal<TALimitReplacements>(contentId);
}
