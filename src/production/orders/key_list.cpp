#include "production/orders/key_list.h"

#include "data/finance/account_plan.h"
#include "entries/finance.h"
#include "ui/edits/edits.h"
#include "ui/lists/dictionary_window.h"

namespace {

const CodeTable<TCommType, QString, 4> LongKindNames{
    {"Produkcyjne na wyrób", "Produkcyjne nie na wyrób", "Nieprodukcyjne", "Serwis i naprawy"}};

QString KindLetter(const CommCode& key)
{
    return CommCodeInfoTable[key.CommType].Kind;
}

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

void CommCodeForm(DictionaryEditor<CommCode>& editor)
{
    CommCode& record = editor.Record;
    auto* EType = new TComboBox("EType", KindChoices());
    auto* ECode = new TextEdit(
        "ECode",
        {.MaxLength = 2,
         .Case = LetterCase::Upper,
         .Chars = 4,
         .Hint = "Kod klucza\njako składowa symboliki zlecenia używany do:\n- filtrowania\n- grupowania\n- agregacji"});
    auto* EInfo = new TextEdit("EInfo", {.MaxLength = 32, .Hint = "Rozwinięty opis klucza"});
    auto* EAccount = new TAutoAdjust("EAccount", AccountLookup());

    editor.SetForm(Column{
        Row{
            Captioned("&Rodzaj", editor.Bind(EType, record.CommType)).Grow(),
            Captioned("&Kod", editor.Bind(ECode, record.Code)).Valid([&record] { return !record.Code.isEmpty(); }),
        },
        Captioned("&Opis", editor.Bind(EInfo, record.Name)),
        Captioned("&Konto księgowania", editor.Bind(EAccount, record.AccountId)),
    });
    SetHint(EType, "Okreslenie rodzaju zlecenia dla klucza");
    EType->setEnabled(editor.IsNew());
    ECode->SetReadOnly(!editor.IsNew());
}

const DictionaryWindows<CommCode> CommCodes{
    .Data = {GetCommCode, LoadCommCodeList, {InsertCommCode, UpdateCommCode}, DeleteCommCode},
    .List = {.Name = "TACommCodes",
             .Caption = "Symbolika zleceń ...",
             .Columns = {Col::Code("Rodzaj", KindLetter), Col::Code("Klucz", &CommCode::Code),
                         Col::Text("Opis", &CommCode::Name)},
             .MarkedColumns = 3,
             .Actions = {.AddCaption = "Dodaj"}},
    .Editor = {.Name = "TACommCodeEdit",
               .Caption = " Edycja klucza ...",
               .MinimumSize = {260, 204},
               .Rights = {TRight::ProductionOrderSymbols, TRight::ProductionOrdersEdit},
               .New = [](TId id) { return CommCode{.Id = id}; },
               .Form = CommCodeForm},
    .ExtendList =
        [](DictionaryList<CommCode>& list) {
            list.AddDetails({{"Rodzaj"}}, [](const CommCode& key) {
                return RowDetails{key.Name, {LongKindNames[key.CommType]}};
            });
        },
};

} // namespace

void ShowCommCodes()
{
    CommCodes.Show();
}

std::optional<CommCode> PickCommCode(TId current, RowFilter<CommCode> filter)
{
    return CommCodes.Pick(current, std::move(filter));
}

std::optional<TId> EditCommCode(TId id)
{
    return CommCodes.Edit(id);
}

LookupOptions CommCodeLookup(TCommTypes kinds)
{
    return {
        .Load = [kinds] { return LoadCommCodeLookup(kinds); },
        .Pick =
            [kinds](TId id) {
                return PickedId(PickCommCode(id, [kinds](const CommCode& key) { return kinds.Has(key.CommType); }));
            },
        .Open = EditCommCode,
        .Chars = 4,
    };
}
