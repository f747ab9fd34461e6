#include "production/orders/key_editor.h"

#include "data/finance/account_plan.h"
#include "data/production/order_symbols.h"
#include "entries/finance.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"

namespace {

QStringList KindChoices()
{
    QStringList choices;
    for (const TCommType kind : AllCommTypes)
        choices << CommCodeInfoTable[kind].Kind + " - " + CommCodeInfoTable[kind].Name;
    return choices;
}

LookupOptions AccountLookup()
{
    LookupOptions options{.Load = [] { return LoadAccountLookup(TAccountKind::ProductionOrder); }};
    if (PickAccount) {
        options.Pick = [](TId id) {
            return PickAccount(id, [](const AccountChoice& account) {
                return account.IsLeaf && account.Kind == static_cast<int>(TAccountKind::ProductionOrder);
            });
        };
    }
    return options;
}

class TACommCodeEdit : public EditDialog {
public:
    static constexpr TRights RequiredRights{TRight::ProductionOrderSymbols, TRight::ProductionOrdersEdit};

    explicit TACommCodeEdit(TId id)
        : EditDialog("TACommCodeEdit", " Edycja klucza ...", {260, 204}),
          Record(GetCommCode(id).value_or(CommCode{.Id = id}))
    {
        SetHeading(IsNew(), [this] { return Record.Code; });
        SetForm(Column{
            Row{
                Captioned("&Rodzaj", Bind(EType, Record.CommType)).Grow(),
                Captioned("&Kod", Bind(ECode, Record.Code)).Valid([this] { return !Record.Code.isEmpty(); }),
            },
            Captioned("&Opis", Bind(EInfo, Record.Name)),
            Captioned("&Konto księgowania", Bind(EAccount, Record.AccountId)),
        });
        SetHint(EType, "Okreslenie rodzaju zlecenia dla klucza");
        EType->setEnabled(IsNew());
        ECode->SetReadOnly(!IsNew());
    }

    CommCode Record;

private:
    bool IsNew() const { return Record.Id == 0; }
    Result<> Save() override { return IsNew() ? KeepId(InsertCommCode(Record), Record.Id) : UpdateCommCode(Record); }

    TComboBox* EType = new TComboBox("EType", KindChoices());
    TextEdit* ECode = new TextEdit(
        "ECode",
        {.MaxLength = 2,
         .Case = LetterCase::Upper,
         .Chars = 4,
         .Hint = "Kod klucza\njako składowa symboliki zlecenia używany do:\n- filtrowania\n- grupowania\n- agregacji"});
    TextEdit* EInfo = new TextEdit("EInfo", {.MaxLength = 32, .Hint = "Rozwinięty opis klucza"});
    TAutoAdjust* EAccount = new TAutoAdjust("EAccount", AccountLookup());
};

} // namespace

std::optional<TId> EditCommCode(TId id)
{
    return RunEditor<TACommCodeEdit>(id);
}
