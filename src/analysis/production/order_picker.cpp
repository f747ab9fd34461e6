#include "analysis/production/order_picker.h"

#include "analysis/production/order_list_queries.h"
#include "production/orders/key_list.h"
#include "ui/controls.h"
#include "ui/edits/date_edit.h"
#include "ui/edits/index_mask_edit.h"
#include "ui/layout.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"
#include "warehouse/frame/order_field.h"

namespace {

// Anything but blanks and the separators.
bool MaskTyped(const QString& mask)
{
    return std::ranges::any_of(mask, [](QChar c) { return c != ' ' && c != '-' && c != QChar(0x2022); });
}

class TACommisionList : public Window {
public:
    static constexpr TRights RequiredRights = TRight::ProductionAnalyses;

    explicit TACommisionList(bool add)
        : Window("TACommisionList", add ? " Dodaj zlecenia do listy ..." : " Usuń zlecenia z listy ...", {520, 0})
    {
        EKey->setToolTip("Opcjonalny filtr zleceń wg wskazanego symbolu.\n(puste pole - wszystkie zlecenia)");
        EIndex->setToolTip("Szabłon do grupowego zazanczania/odznaczania");
        ECommision->setToolTip("Jedno konkretne zlecenie");
        KeepOneChecked(BtnFilterA, BtnFilterC);
        KeepOneChecked(m_kinds);
        SetLayout(Column{
            Framed("Wg parametrów",
                   Column{Row{Captioned("&Od daty", EFromDate), Captioned("&Do daty", EToDate), Stretch{},
                              Column{BtnFilterC, BtnFilterA}},
                          Row{Captioned("&Klucz", EKey).Width(24), Captioned("&Szablon indeksu", EIndex), Stretch{}},
                          Row{Column{BtnFilterW, BtnFilterP, Stretch{}}, Column{BtnFilterN, BtnFilterR, BtnFilterS},
                              Stretch{}}}),
            Framed("Konkretne zlecenie", Captioned("&Zlecenie", ECommision)),
            Buttons{Stretch{}, BtnOk},
        });

        // One order wins over the parameters, and a parameter set forgets the order.
        ECommision->OnChange += [this] {
            if (ECommision->Value() == 0)
                return;
            EFromDate->SetValue(0);
            EToDate->SetValue(0);
            EKey->SetValue(0);
            EIndex->SetValue({});
        };
        const auto forgetOrder = [this](bool set) {
            if (set)
                ECommision->SetValue(0);
        };
        EKey->OnChange += [this, forgetOrder] { forgetOrder(EKey->Value() != 0); };
        EFromDate->OnChange += [this, forgetOrder] { forgetOrder(EFromDate->Value() != 0); };
        EToDate->OnChange += [this, forgetOrder] { forgetOrder(EToDate->Value() != 0); };
        EIndex->OnChange += [this, forgetOrder] { forgetOrder(MaskTyped(EIndex->Value())); };
    }

    TDatabaseIdArray Picked;

private:
    OrderSelection Selection() const
    {
        TOrderChoiceKinds kinds;
        for (int i = 0; i < static_cast<int>(m_kinds.size()); ++i)
            if (m_kinds[i]->Value())
                kinds = kinds | TOrderChoiceKinds{static_cast<TOrderChoiceKind>(i)};
        return {.From = EFromDate->Value(),
                .To = EToDate->Value(),
                .Open = BtnFilterA->Value(),
                .Closed = BtnFilterC->Value(),
                .CommCodeId = EKey->Value(),
                .Kinds = kinds,
                .Mask = EIndex->Value()};
    }

    void Accept()
    {
        Picked = ECommision->Value() != 0 ? TDatabaseIdArray{ECommision->Value()} : LoadCommisionListIds(Selection());
        if (Picked.empty()) {
            ShowMsgDialog("Brak zleceń spełniających warunki", MsgKind::Warning);
            return;
        }
        accept();
    }

    static LookupOptions Keys()
    {
        LookupOptions options = CommCodeLookup(AllCommTypes);
        options.Pick = [](TId id) { return PickedId(PickCommCode(id)); };
        return options;
    }

    DateEdit* EFromDate = new DateEdit("EFromDate", {.Hint = "Zlecenia otwarte od dnia"});
    DateEdit* EToDate = new DateEdit("EToDate", {.Hint = "Zlecenia otwarte do dnia"});
    TCheckBox* BtnFilterC = new TCheckBox("BtnFilterC", "Za&mknięte", true);
    TCheckBox* BtnFilterA = new TCheckBox("BtnFilterA", "&Aktywne", true);
    TAutoAdjust* EKey = new TAutoAdjust("EKey", Keys());
    IndexMaskEdit* EIndex = new IndexMaskEdit("EIndex");
    // In the order of TOrderChoiceKind.
    TCheckBox* BtnFilterW = new TCheckBox("BtnFilterW", "Produkcyjne na &wyroby gotowe", true);
    TCheckBox* BtnFilterP = new TCheckBox("BtnFilterP", "Produkcyjne na &półwyroby", true);
    TCheckBox* BtnFilterN = new TCheckBox("BtnFilterN", "&Produkcyjne &nie na wyrób", true);
    TCheckBox* BtnFilterR = new TCheckBox("BtnFilterR", "Niep&rodukcyjne", true);
    TCheckBox* BtnFilterS = new TCheckBox("BtnFilterS", "S&erwisowe i naprawcze", true);
    std::vector<TCheckBox*> m_kinds{BtnFilterW, BtnFilterP, BtnFilterN, BtnFilterR, BtnFilterS};
    TAutoAdjust* ECommision = new TAutoAdjust("ECommision", CommisionLookup({.Open = true, .Closed = true}));
    Command* BtnOk = AddCommand({.Name = "BtnOk",
                                 .Caption = "Akceptuj",
                                 .Key = Qt::Key_Return,
                                 .Icon = Icon::Accept,
                                 .Enabled = [this] { return DatesAreWhole(); },
                                 .Run = [this] { Accept(); }});
};

} // namespace

bool PickCommisionList(bool add, TDatabaseIdArray& ids)
{
    const auto picker = RunModal<TACommisionList>(add);
    if (!picker)
        return false;
    ids = picker->Picked;
    return true;
}
