#include "masterdata/partners/property_editors.h"

#include "data/dictionaries/properties.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"

namespace {

class TATagCardEdit : public EditDialog {
public:
    explicit TATagCardEdit(TId id)
        : EditDialog("TATagCardEdit", " Edycja grupy wlaściwości ..."),
          Record(LoadTagCard(id).value_or(TagCard{.Id = id}))
    {
        SetHeading(IsNew(), [this] { return Record.Code; });
        SetForm(Column{
            Captioned("&Nazwa", Bind(ECode, Record.Code)).MinWidth(32).Valid([this] { return !Record.Code.isEmpty(); }),
            Framed("&Zastosowanie", UsageRow(TTagKind::Agent, "Kontrahent")),
        });
        ECode->SetReadOnly(!IsNew());
    }

    TagCard Record;

private:
    bool IsNew() const { return Record.Id == 0; }
    Result<> Save() override { return IsNew() ? KeepId(InsertTagCard(Record), Record.Id) : UpdateTagCard(Record); }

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

class TATagNameEdit : public EditDialog {
public:
    TATagNameEdit(TId groupId, TId id)
        : EditDialog("TATagNameEdit", " Edycja wlaściwości obiektów ..."),
          Record(LoadTagName(id).value_or(TagName{.Id = id, .TagCardsId = groupId}))
    {
        SetHeading(IsNew(), [this] { return Record.Code; });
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

    TagName Record;

private:
    bool IsNew() const { return Record.Id == 0; }
    Result<> Save() override { return IsNew() ? KeepId(InsertTagName(Record), Record.Id) : UpdateTagName(Record); }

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
