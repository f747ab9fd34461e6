#include "masterdata/dictionaries/currency_list.h"

#include "ui/edits/edits.h"
#include "ui/lists/dictionary_window.h"

namespace {

QString BaseMark(const Valut& valut)
{
    return valut.Base ? "Tak" : "";
}

void ValutForm(DictionaryEditor<Valut>& editor)
{
    Valut& record = editor.Record;
    auto* ECode = new TextEdit("ECode", {.MaxLength = 4, .Chars = 6});
    auto* EName = new TextEdit("EName", {.MaxLength = 32});
    auto* EBase = new TCheckBox("EBase", "&Rozliczeniowa");

    editor.SetForm(Column{
        Row{Captioned("&Symbol", editor.Bind(ECode, record.Code)).Valid([&record] { return !record.Code.isEmpty(); }),
            Captioned("&Opis", editor.Bind(EName, record.Name)).MinWidth(32)},
        FormItem(editor.Bind(EBase, record.Base)).Hint("Waluta w której działa system"),
    });
    ECode->SetReadOnly(!editor.IsNew());
    EBase->setEnabled(!editor.IsNew() && !record.Base);
}

// Outside the picker the base currency stands out.
const DictionaryWindows<Valut> Valuts{
    .Data = {GetValut, LoadValutList, {InsertValut, UpdateValut}, DeleteValut},
    .List = {.Name = "TAValuts",
             .Caption = "Waluty ...",
             .Columns = {Col::Text("Symbol", &Valut::Code).Tight(), Col::Text("Opis", &Valut::Name),
                         Col::Text("Rozl.", BaseMark).Centered()},
             .Active = &Valut::Base,
             .Actions = {.AddCaption = "Nowa"}},
    .Editor = {.Name = "TAValutEdit",
               .Caption = "Edycja waluty ...",
               .Rights = {TRight::Manager, TRight::DocumentsEdit, TRight::Invoicing},
               .New = [](TId id) { return Valut{.Id = id, .Code = "Nowa"}; },
               .Form = ValutForm},
    .ListRights = {TRight::DocumentsEdit, TRight::Invoicing},
    .ActiveOutsidePicker = true,
};

} // namespace

void ShowValuts()
{
    Valuts.Show();
}

std::optional<Valut> PickValut(TId current, RowFilter<Valut> filter)
{
    return Valuts.Pick(current, std::move(filter));
}

std::optional<TId> EditValut(TId id)
{
    return Valuts.Edit(id);
}

LookupOptions ValutLookup(const QString& hint)
{
    return {.Load = LoadValutLookup,
            .Pick = [](TId id) { return PickedId(PickValut(id)); },
            .Open = EditValut,
            .Chars = 6,
            .Hint = hint};
}
