#include "masterdata/partners/property_editors.h"

#include "data/dictionaries/properties.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"
#include "ui/record_editor.h"

namespace {

class TATagCardEdit : public RecordEditor<TagCard> {
public:
    explicit TATagCardEdit(TId id)
        : RecordEditor("TATagCardEdit", " Edycja grupy wlaściwości ...", {},
                       LoadTagCard(id).value_or(TagCard{.Id = id}), {InsertTagCard, UpdateTagCard})
    {
        SetHeading(&TagCard::Code);
        SetForm(Column{
            Captioned("&Nazwa", Bind(ECode, Record.Code)).MinWidth(32).Valid([this] { return !Record.Code.isEmpty(); }),
            Framed("&Zastosowanie", UsageRow(TTagKind::Agent, "Kontrahent")),
        });
        ECode->SetReadOnly(!IsNew());
    }

private:
    FormItem UsageRow(TTagKind kind, const QString& caption)
    {
        auto* usable = new TCheckBox("EUsable", caption, Record.UsableMask.Has(kind));
        auto* multiple = new TCheckBox("EMultiply", "Wiele wartości tego typu", Record.MultiplyMask.Has(kind));
        multiple->OnChange += [=, this] { Record.MultiplyMask.Set(kind, multiple->Value()); };
        usable->OnChange += [=, this] {
            Record.UsableMask.Set(kind, usable->Value());
            if (!usable->Value())
                multiple->SetValue(false);
        };
        return Row{Watch(usable), FormItem(Watch(multiple)).Enabled([usable] { return usable->Value(); }), Stretch{}};
    }

    TextEdit* ECode = new TextEdit("ECode", {.MaxLength = 32});
};

class TATagNameEdit : public RecordEditor<TagName> {
public:
    TATagNameEdit(TId groupId, TId id)
        : RecordEditor("TATagNameEdit", " Edycja wlaściwości obiektów ...", {},
                       LoadTagName(id).value_or(TagName{.Id = id, .TagCardsId = groupId}),
                       {InsertTagName, UpdateTagName})
    {
        SetHeading(&TagName::Code);
        SetForm(Column{
            Row{Captioned("&Nazwa", Bind(ECode, Record.Code)).MinWidth(28).Valid([this] {
                    return !Record.Code.isEmpty();
                }),
                Captioned("Nazwa grupy", EGroup).MinWidth(20)},
            Captioned("&Opis", Bind(EInfo, Record.Info)),
        });
        ECode->SetReadOnly(!IsNew());
        EGroup->SetValue(GetTagCardCode(Record.TagCardsId));
    }

private:
    TextEdit* ECode = new TextEdit("ECode", {.MaxLength = 64});
    TextEdit* EGroup = new TextEdit("EGroup", {.ReadOnly = true});
    Memo* EInfo = new Memo("EInfo", {.MaxLength = TinyTextLength});
};

} // namespace

std::optional<TId> ExecuteTagCardEdit(TId id)
{
    return RunEditor<TATagCardEdit>(id);
}

std::optional<TId> ExecuteTagNameEdit(TId groupId, TId id)
{
    return RunEditor<TATagNameEdit>(groupId, id);
}
