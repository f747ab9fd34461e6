#include "masterdata/partners/discount_editors.h"

#include "data/dictionaries/contractors.h"
#include "data/items/items.h"
#include "data/items/trade_conditions.h"
#include "masterdata/dictionaries/vat_list.h"
#include "masterdata/items/catalogue_window.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"

namespace {

constexpr TIndexKinds SoldKinds{TIndexKind::SemiProduct, TIndexKind::Product, TIndexKind::Goods};
constexpr TPercent HighestDiscount = 999;
constexpr TMoney HighestPrice = 99'999'999'99 * Hundredth;

// What both dialogs have: a discount that is either typed or the customer's general one.
class DiscountDialog : public EditDialog {
public:
    static constexpr TRights RequiredRights = DiscountRights;

protected:
    DiscountDialog(const QString& name, const QString& caption, TId agentId)
        : EditDialog(name, caption), m_general(GetAgentDiscount(agentId))
    {
        ShowDiscount({});
        Watch(EDiscount)->OnTyped += [this] { EGeneral->SetValue(false); };
        Watch(EGeneral)->OnChange += [this] {
            if (EGeneral->Value())
                EDiscount->SetValue(m_general);
        };
    }

    void ShowDiscount(std::optional<TPercent> own)
    {
        EGeneral->SetValue(!own);
        EDiscount->SetValue(own.value_or(m_general));
    }

    PercentEdit* const EDiscount = new PercentEdit("EDiscount", {.Max = HighestDiscount});
    TCheckBox* const EGeneral = new TCheckBox("EGeneral", "Rabat o&gólny");

private:
    TPercent m_general;
};

class TADiscountEdit : public DiscountDialog {
public:
    TADiscountEdit(TId agentId, TId itemId)
        : DiscountDialog("TADiscountEdit", "Edycja Rabatu / Kodu ...", agentId), m_agentId(agentId)
    {
        SetHeading(false, [text = CustomerCaption(agentId)] { return text; });
        SetForm(Column{
            Row{Captioned("&Indeks", Watch(EIndex)).MinWidth(30).Valid([this] { return ItemId() > 0; }),
                Captioned("&VAT", Watch(EVat)), Captioned("PKWiU", EPkwiu)},
            Row{Watch(EContract),
                Captioned("&Cena", Watch(EPrice)).Valid([this] { return !EContract->Value() || EPrice->Value() > 0; }),
                Stretch{}, Captioned("%&Rabatu", EDiscount),
                FormItem(EGeneral).Enabled([this] { return !EContract->Value(); })},
            Captioned("&Kod u odbiorcy", Watch(ESign)),
        });
        AddRule(EPrice, [this] { EPrice->SetReadOnly(!EContract->Value()); });
        AddRule(EDiscount, [this] { EDiscount->SetReadOnly(EContract->Value()); });
        EContract->OnChange += [this] {
            if (!EContract->Value())
                EPrice->SetValue(0);
        };
        EIndex->OnChange += [this] { ShowConditions(); };
        if (const std::optional<Item> item = GetItem(itemId))
            EIndex->SetItem({item->Id, item->Code, item->Name});
    }

    TId ItemId() const { return EIndex->Value(); }

private:
    void ShowConditions()
    {
        const AgentIndexConditions agreed = GetAgentIndexConditions({m_agentId, ItemId()});
        EVat->SetValue(agreed.VatId);
        EPkwiu->SetValue(GetIndexPkwiu(ItemId()));
        EContract->SetValue(agreed.Price > 0);
        EPrice->SetValue(agreed.Price);
        ESign->SetValue(agreed.Sign);
        ShowDiscount(agreed.General ? std::nullopt : std::optional(agreed.Discount));
    }

    std::optional<TId> PickItem(TId current)
    {
        const std::optional<TId> picked = PickedId(PickIndex({.Current = current, .Kinds = SoldKinds}));
        if (picked == current)
            ShowConditions();
        return picked;
    }

    Result<> Save() override
    {
        return SaveAgentIndexConditions({m_agentId, ItemId()}, {.VatId = EVat->Value(),
                                                                .Sign = ESign->Value(),
                                                                .Price = EPrice->Value(),
                                                                .General = EGeneral->Value(),
                                                                .Discount = EDiscount->Value()});
    }

    TId m_agentId;
    TAutoAdjust* EIndex = new TAutoAdjust("EIndex", {.Load = [] { return LoadIndexLookupWithKind(SoldKinds, false); },
                                                     .Pick = [this](TId id) { return PickItem(id); },
                                                     .FixedPitch = true});
    TAutoAdjust* EVat = new TAutoAdjust("EVat", VatLookup());
    TextEdit* EPkwiu = new TextEdit("EPkwiu", {.Chars = 14, .ReadOnly = true});
    TCheckBox* EContract = new TCheckBox("EContract", "Cena &umowna");
    MoneyEdit* EPrice = new MoneyEdit("EPrice", {.Max = HighestPrice, .Hint = "Zamrożona cena w walucie kontrahenta."});
    TextEdit* ESign = new TextEdit("ESign", {.MaxLength = 64});
};

class TADiscountGroupEdit : public DiscountDialog {
public:
    explicit TADiscountGroupEdit(TId agentId)
        : DiscountDialog("TADiscountGroupEdit", "Zmiana rabatu grupowa ...", agentId)
    {
        SetForm(Row{Captioned("%&Rabatu", EDiscount), EGeneral, Stretch{}}.MinWidth(44));
        // Going back to the general discount is a change for the selected items, though not for the dialog.
        MarkModified();
    }

    TPercent Discount() const { return EGeneral->Value() ? GeneralDiscount : EDiscount->Value(); }

private:
    Result<> Save() override { return {}; }
    bool CanClose() override { return true; }
};

} // namespace

QString CustomerCaption(TId agentId)
{
    const std::optional<CodeName> agent = GetAgentCodeName(agentId);
    return agent ? agent->Code + ": " + agent->Name : QString();
}

std::optional<TId> ExecuteDiscountEdit(TId agentId, TId itemId)
{
    const auto editor = RunModal<TADiscountEdit>(agentId, itemId);
    return editor ? std::optional(editor->ItemId()) : std::nullopt;
}

std::optional<TPercent> ExecuteDiscountGroupEdit(TId agentId)
{
    const auto editor = RunModal<TADiscountGroupEdit>(agentId);
    return editor ? std::optional(editor->Discount()) : std::nullopt;
}
