#include "production/cards/line_editor.h"

#include "data/production/order_card.h"
#include "data/technology/card_editing.h"
#include "masterdata/items/calculators.h"
#include "production/cards/card_items.h"
#include "ui/edit_dialog.h"
#include "ui/open_window.h"

namespace {

constexpr TQuantity HighestNorm = 999'999'999;

// The box that keeps a line from growing with the quantity made.
std::pair<QString, QString> NoMulCaptionAndHint(TIndexKind kind)
{
    if (kind == TIndexKind::Operation)
        return {"TPZ", "Zaznaczone: TPZ - czas przygotowawczo zakończeniowy"};
    if (kind == TIndexKind::ExternalService)
        return {"OPZ", "Zaznaczone: OPZ - operacja przygotowawczo zakończeniowa wykonywana w usługach obcych"};
    return {"MP", "Zaznaczone: MP - materiały pomocnicze"};
}

class TALimitEdit : public EditDialog {
public:
    static constexpr TRights RequiredRights = CardEditRights;

    TALimitEdit(const Limit& card, TId lineId, TId parentId)
        : EditDialog("TALimitEdit", "Edycja skladnika ...", {560, 0}),
          // A line deleted meanwhile is written as a new one.
          Record(GetLimitLine(lineId).value_or(TLimitItem{.ParentId = parentId})),
          m_card(GetLimit(card.Id).value_or(card))
    {
        LayOut();
        ShowParent();
        if (Record.Id != 0) {
            EItem->SetValue(Record.VocabularyId);
            EItem->SetReadOnly(true);
            EPmr->SetValue(Record.IsLabour() ? int(Record.Pmr) - 1 : 0);
            FocusControl(ECount);
        } else {
            FocusControl(EItem);
        }
        Watch(EItem)->OnChange += [this] { TakeItem(); };
        Watch(EPmr)->OnChange += [this] { TakeAssignment(); };
        ECount->OnChange += [this] {
            if (Record.Pmr == TPmr::EmployeeAndMachine)
                EWaste->SetValue(Record.Count);
        };
        NameFields();
    }

    TLimitItem Record;

private:
    bool HasItem() const { return EItem->Value() != 0; }
    bool HasSecondCount() const { return HasItem() && (Record.IsMaterial() || Record.Pmr == TPmr::EmployeeAndMachine); }

    bool IsSecondCountValid() const
    {
        if (Record.Pmr == TPmr::EmployeeAndMachine)
            return Record.Waste > 0 && Record.Waste <= Record.Count;
        return !Record.IsMaterial() || Record.Waste < Record.Count;
    }

    void LayOut()
    {
        const auto hasItem = [this] { return HasItem(); };
        const FormItem waste = Captioned("&Odpady", Bind(EWaste, Record.Waste));
        const FormItem weight = Captioned("&Poz.", Bind(EWeight, Record.Weight));
        GWaste = static_cast<TGroupCaption*>(waste.Widget());
        GWeight = static_cast<TGroupCaption*>(weight.Widget());
        SetForm(Column{
            Row{Captioned("&Karta technologiczna", NewShownItem("ESource", m_card.VocabularyId)),
                Captioned("&Operacja", EGroup).Visible([this] { return Record.IsMaterial(); })},
            Captioned("&Składnik", Row{EItem, FormItem(EItem->NewNameLabel()).Grow()}).Name("GItem").Valid(hasItem),
            Row{Captioned("&PM", EPmr).Hint("Przypisanie Norm/Kosztów do:\r(P)racownika, (M)aszyny").Visible([this] {
                    return Record.IsLabour();
                }),
                Captioned("&Norma", Bind(ECount, Record.Count)).Valid([this] { return Record.Count > 0; }),
                waste.Valid([this] { return IsSecondCountValid(); }).Visible([this] { return HasSecondCount(); }),
                Captioned({}, CUnit), Captioned({}, Bind(EMul, Record.NoMul)).Visible(hasItem), Stretch{}},
            Row{weight.Valid([this] { return Record.Weight >= 1 && Record.Weight <= LastLimitStep; }),
                Captioned({}, BtnLast), Stretch{}}
                .Visible(hasItem),
            Captioned("Opis", Bind(EInfo, Record.Info)),
        });
    }

    void ShowParent()
    {
        const auto parent = GetLimitLine(Record.ParentId);
        const auto operation = parent ? GetItem(parent->VocabularyId) : std::nullopt;
        if (!operation)
            Record.ParentId = 0;
        EGroup->SetValue(operation ? operation->Code : OutsideOperationsText);
        EGroup->SetHint(operation ? operation->Name : QString());
    }

    void TakeItem()
    {
        const TIndexKind kind = EItem->Chosen().Kind;
        Record.VocabularyId = EItem->Value();
        EPmr->SetValue(0);
        Record.Pmr = kind == TIndexKind::Operation         ? TPmr::Employee
                     : kind == TIndexKind::ExternalService ? TPmr::ExternalService
                                                           : TPmr::Material;
        EWaste->SetValue(0);
        EWeight->SetValue(0);
        NameFields();
    }

    void TakeAssignment()
    {
        if (!Record.IsLabour())
            return;
        Record.Pmr = static_cast<TPmr>(EPmr->Value() + 1);
        EWaste->SetValue(Record.Pmr == TPmr::EmployeeAndMachine ? Record.Count : 0);
    }

    void NameFields()
    {
        const auto [caption, hint] = NoMulCaptionAndHint(EItem->Chosen().Kind);
        EMul->setText(caption);
        SetHint(EMul, hint);
        GWaste->SetCaption(Record.IsMaterial() ? "&Odpady" : "&W tym pracownik");
        GWeight->SetCaption(Record.IsMaterial() ? "&Poz." : "&Etap");
        ShowUnit(CUnit, EItem->Chosen().Unit);
    }

    Result<> Save() override
    {
        if (Record.Id != 0)
            return UpdateLimitLine(Record);
        TLimitItem line = Record;
        if (!line.IsMaterial())
            line.ParentId = 0;
        return AddLimitLine(m_card, line).map([this](const AddedLimitLine& added) { Record.Id = added.ContentId; });
    }

    QuantityEdit* NewCountEdit(const QString& name)
    {
        auto* edit = new QuantityEdit(name, {.Max = HighestNorm});
        edit->AddButton({[this, edit] { ExecuteRecount(*edit, EItem->Value()); }, Icon::Calculator});
        return edit;
    }

    const Limit m_card;
    TextEdit* EGroup = new TextEdit("EGroup", {.FixedPitch = true, .ReadOnly = true});
    ItemEdit* EItem = NewCatalogueEdit("EItem", ComponentKinds, false);
    TComboBox* EPmr =
        new TComboBox("EPmr", {"P - tylko pracownik", "M - tylko maszyna", "PM - pracownik oraz maszyna"});
    TCheckBox* EMul = new TCheckBox("EMul", "MP");
    QuantityEdit* ECount = NewCountEdit("ECount");
    QuantityEdit* EWaste = NewCountEdit("EWaste");
    TLabel* CUnit = new TLabel("CUnit");
    TIntegerEdit* EWeight = new TIntegerEdit(
        "EWeight",
        {.Max = 9999,
         .Hint = "Liczba uzywana do pozycjonowania składnika na karcie technologicznej\r\n(nie musi być unikalna)"});
    Command* BtnLast =
        AddCommand({.Name = "BtnLast", .Caption = " <--- wstaw 999", .Icon = Icon::Bottom, .Run = [this] {
                        EWeight->SetValue(LastLimitStep);
                        FocusControl(EWeight);
                    }});
    TextEdit* EInfo = new TextEdit("EInfo", {.MaxLength = LongTextLength});
    TGroupCaption* GWaste = nullptr;
    TGroupCaption* GWeight = nullptr;
};

} // namespace

std::optional<TId> ExecuteLimitEdit(const Limit& card, TId lineId, TId parentId)
{
    return RunEditor<TALimitEdit>(card, lineId, parentId);
}
