#include "production/cards/card_dialogs.h"

#include "data/technology/card_editing.h"
#include "production/cards/card_items.h"
#include "ui/edit_dialog.h"
#include "ui/open_window.h"

namespace {

class TALimitCopy : public EditDialog {
public:
    static constexpr TRights RequiredRights = CardEditRights;

    explicit TALimitCopy(const Limit& card)
        : EditDialog("TALimitCopy", "Wstawianie na kartę ...", {}, {.AsksToSave = false}), m_card(card)
    {
        ESource->SetValue(card.VocabularyId);
        ESource->SetHint(
            "Wybór (pół)wyrobu, którego karta technologiczna ma zostać skopiowana do aktualnie edytowanej karty");
        EFrom->SetValue(!card.Template);
        SetHeading(Predicate([this] { return IsOwnProduct(); }), [this] { return ESource->Chosen().Code; });
        SetForm(Row{
            Captioned("&Z karty", ESource).Valid([this] { return ESource->Value() != 0; }),
            Captioned("&Rodzaj", EFrom),
            Captioned("&Tryb", EHow)
                .Hint("Tryb kopiowania składników ze wskazanego źródła do aktualnie edytowanej karty technologicznej")
                .Enabled([this] { return !IsOwnProduct(); }),
        });
        ESource->OnChange += [this] {
            if (!IsOwnProduct())
                EFrom->SetValue(0);
        };
        BtnOk->SetCaption("Akceptuj");
        MarkModified();
    }

private:
    bool IsOwnProduct() const { return ESource->Value() == m_card.VocabularyId; }

    Result<> Save() override
    {
        return CopyLimit({.SourceItem = ESource->Value(),
                          .SourceTemplate = EFrom->Value() == 1,
                          .TargetItem = m_card.VocabularyId,
                          .TargetTemplate = m_card.Template,
                          .TargetCount = m_card.Count,
                          .Replace = EHow->Value() == 0})
            .map([](TId) {});
    }

    const Limit m_card;
    ItemEdit* ESource = NewCatalogueEdit("ESource", MadeKinds, false);
    TComboBox* EFrom = new TComboBox("EFrom", {"Technologicznej", "Wzorcowej"});
    TComboBox* EHow = new TComboBox("EHow", {"Zastąp zawartość", "Dodaj zawartość"});
};

class TALimitMultiply : public EditDialog {
public:
    static constexpr TRights RequiredRights = CardEditRights;

    explicit TALimitMultiply(const Limit& card) : EditDialog("TALimitMultiply", "Mnożenie składników ...")
    {
        SetForm(Row{
            Captioned("&Karta technologiczna", NewShownItem("ESource", card.VocabularyId)),
            Captioned("&Mnożnik", Remember(EMul)).Valid([this] {
                return EMul->TextMatchesValue() && EMul->Value() != RateScale;
            }),
        });
        BtnOk->SetCaption("Wykonaj");
        FocusControl(EMul);
        MarkModified();
        EMul->OnTyped += [this] { m_typed = true; };
    }

    RateEdit* EMul = new RateEdit("EMul", {.Value = RateScale, .Min = 1, .Hint = "Współczynnik mnożenia"});

private:
    bool CanClose() override { return !m_typed || EditDialog::CanClose(); }
    Result<> Save() override { return {}; }

    bool m_typed = false;
};

class TALimitCountEdit : public EditDialog {
public:
    explicit TALimitCountEdit(const Limit& card)
        : EditDialog("TALimitCountEdit", "Zmiana ilości technologicznej ..."), m_limitId(card.Id)
    {
        auto* unit = new TLabel("CUnit");
        ShowUnit(unit, GetLimitUnit(card.Id).value_or(ItemUnit{}));
        ECount->SetValue(card.Count);
        // A quantity typed below 1 would otherwise be saved as 1, and the norms rescaled to it.
        SetForm(Row{Captioned("&Ilość tech.", Row{ECount, unit}).Valid([this] { return ECount->TextMatchesValue(); }),
                    Captioned({}, ERecalcContent)});
        MarkModified();
    }

private:
    bool CanClose() override { return true; }
    Result<> Save() override { return SetLimitCount(m_limitId, ECount->Value(), ERecalcContent->Value()); }

    const TId m_limitId;
    TIntegerEdit* ECount = new TIntegerEdit("ECount", {.Min = 1, .Max = HighestTechCount});
    TCheckBox* ERecalcContent = new TCheckBox("ERecalcContent", "&Przelicz składniki", true);
};

} // namespace

bool ExecuteLimitCopy(const Limit& card)
{
    return RunModal<TALimitCopy>(card) != nullptr;
}

std::optional<TRate> ExecuteLimitMultiply(const Limit& card)
{
    const auto dialog = RunModal<TALimitMultiply>(card);
    return dialog ? std::optional(dialog->EMul->Value()) : std::nullopt;
}

bool ExecuteLimitCountEdit(const Limit& card)
{
    return RunModal<TALimitCountEdit>(card) != nullptr;
}
