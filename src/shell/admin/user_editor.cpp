#include "shell/admin/user_editor.h"

#include "data/admin/users.h"
#include "masterdata/partners/person_list.h"
#include "ui/edits/edits.h"
#include "ui/lists/two_list_mover.h"
#include "ui/open_window.h"
#include "ui/record_editor.h"

namespace {

constexpr int ContactLength = 96;

// An object that can be granted or, with the id 0, the branch of its kind.
struct AreaNode {
    UserArea Area;
    QString Text;
    QString Hint;
    bool Granted = false;

    TId Key() const { return Area.Id * 256 + int(Area.Kind) + 1; }
    int Level() const { return Area.Id != 0; }
};

std::vector<AreaNode> LoadAreaTree(TId userId)
{
    const std::vector<UserAreaRow> areas = LoadUserAreas(userId);
    std::vector<AreaNode> nodes;
    for (const TAreaKind kind : AreaKindNames.Codes()) {
        nodes.push_back({{kind}, AreaKindNames[kind], "Obszar uprawnień"});
        for (const UserAreaRow& area : areas) {
            if (area.Kind == kind)
                nodes.push_back({{kind, area.Id}, area.Code + " (" + area.Name + ')', area.Name, area.Granted});
        }
    }
    return nodes;
}

// A two-list mover whose value is a set of codes.
template <class Code>
class CodeMover : public TwoListMover {
public:
    CodeMover(const QString& name, const QString& chosen, const QString& available, const auto& names)
        : TwoListMover(name, {chosen, available, QStringList(names.begin(), names.end())})
    {
    }

    EnumSet<Code> Value() const
    {
        EnumSet<Code> codes;
        for (const int index : TwoListMover::Value())
            codes.Add(Code(index));
        return codes;
    }

    void SetValue(EnumSet<Code> codes)
    {
        std::vector<int> indexes;
        for (const Code code : codes)
            indexes.push_back(int(code));
        TwoListMover::SetValue(indexes);
    }
};

User NewUser()
{
    return {.Name = "Nowy", .MsgNeed = TMessageKind::Text};
}

class TAUserEdit : public RecordEditor<User> {
public:
    TAUserEdit(User user, TId areasOf)
        : RecordEditor("TAUserEdit", "Edycja danych użytkownika ...", {620, 460}, std::move(user),
                       {[this](const User& record) { return InsertUser(record, EPasswd->Value(), TickedAreas()); },
                        [this](const User& record) {
                            return UpdateUser(record, SetsPassword() ? std::optional(EPasswd->Value()) : std::nullopt,
                                              TickedAreas());
                        }})
    {
        VAreas->SetRows(LoadAreaTree(areasOf));
        SetHeading(&User::Name);
        SetForm(Column{LoginRow(), Pages().Grow()});
        ECode->SetReadOnly(!IsNew());
        VAreas->OnTick += [this] { MarkModified(); };
        BtnChgPasswd->OnChange += [this] { SetsPassword() ? FocusControl(EPasswd) : EPasswd->SetValue({}); };
        EPerson->OnChange += [this] { TakePersonName(); };
        AddRule(EPersonName, [this] { EPersonName->SetReadOnly(Record.PersonId != 0); });

        EditButton* reveal = EPasswd->AddButton({.Glyph = Icon::Show, .Hint = "Pokaż hasło"}, "BtnShowPasswd");
        connect(reveal, &QAbstractButton::pressed, this, [this] { EPasswd->SetPasswordShown(true); });
        connect(reveal, &QAbstractButton::released, this, [this] { EPasswd->SetPasswordShown(false); });
        FocusControl(IsNew() ? static_cast<QWidget*>(ECode) : ERights);
    }

private:
    bool SetsPassword() const { return IsNew() || BtnChgPasswd->Value(); }

    FormItem LoginRow()
    {
        return Row{
            Captioned("&Użytkownik", Bind(ECode, Record.Name)).Valid([this] { return !Record.Name.isEmpty(); }),
            FormItem(Watch(BtnChgPasswd)).Visible([this] { return !IsNew(); }),
            Captioned("&Hasło", Watch(EPasswd))
                .Valid([this] { return !SetsPassword() || !EPasswd->Value().isEmpty(); })
                .Visible([this] { return SetsPassword(); }),
            Stretch{},
            Bind(EEnabled, Record.Enabled),
        };
    }

    FormItem Pages()
    {
        return Tabs(new TPageControl("EPages"),
                    {
                        {"Uprawnienia", Bind(ERights, Record.Rights)},
                        {"Wiadomości", Bind(EMessages, Record.MsgNeed)},
                        {"Obszary", VAreas},
                        {"Dane osobowe",
                         Column{
                             Row{Captioned("&Osoba", Bind(EPerson, Record.PersonId)),
                                 Captioned("Imię &Nazwisko", Bind(EPersonName, Record.PersonName))},
                             Captioned("&Kontakt", Bind(EPhone, Record.Phone)),
                             Captioned("&Opis", Bind(EInfo, Record.Info)).Grow(),
                         }},
                        {"Podpis na ofertach", Bind(ESignature, Record.Signature)},
                    });
    }

    void TakePersonName()
    {
        if (const auto person = LoadPerson(Record.PersonId))
            EPersonName->SetValue(person->FullName());
    }

    std::vector<UserArea> TickedAreas() const
    {
        std::vector<UserArea> areas;
        for (const AreaNode& node : VAreas->TickedRows()) {
            if (node.Level() > 0)
                areas.push_back(node.Area);
        }
        return areas;
    }

    TextEdit* ECode = new TextEdit("ECode", {.MaxLength = 16, .Chars = 18});
    TCheckBox* BtnChgPasswd = new TCheckBox("BtnChgPasswd", "&Zmień hasło");
    TextEdit* EPasswd =
        new TextEdit("EPasswd", {.MaxLength = 32, .Case = LetterCase::Lower, .Password = true, .Chars = 22});
    TCheckBox* EEnabled = new TCheckBox("EEnabled", "&Aktywny");
    CodeMover<TRight>* ERights =
        new CodeMover<TRight>("ERights", "Nadane u&prawnienia", "&Dostępne uprawnienia", RightNames);
    CodeMover<TMessageKind>* EMessages =
        new CodeMover<TMessageKind>("EMessages", "&Przypisane wiadomości", "&Dostępne wiadomości", MessageKindNames);
    ListView<AreaNode>* VAreas = new ListView<AreaNode>("VAreas", {Col::Text("Symbol", &AreaNode::Text)},
                                                        {.Id = &AreaNode::Key,
                                                         .Level = &AreaNode::Level,
                                                         .Expanded = true,
                                                         .Hint = &AreaNode::Hint,
                                                         .Ticks = TickMode::ThreeState,
                                                         .Ticked = &AreaNode::Granted,
                                                         .SortColumn = Unsorted,
                                                         .Sortable = false});
    TAutoAdjust* EPerson = new TAutoAdjust("EPerson", StaffLookup(Record.PersonId));
    TextEdit* EPersonName = new TextEdit("EPersonName", {.MaxLength = ContactLength});
    TextEdit* EPhone = new TextEdit("EPhone", {.MaxLength = ContactLength});
    Memo* EInfo = new Memo("EInfo", {.MaxLength = TinyTextLength});
    Memo* ESignature = new Memo("ESignature");
};

} // namespace

std::optional<TId> ExecuteUserEdit(TId id)
{
    const std::optional<User> user = id == 0 ? NewUser() : GetUser(id);
    if (!user)
        throw Error(UserGoneText);
    return RunEditor<TAUserEdit>(*user, id);
}

std::optional<TId> ExecuteUserCopy(TId sourceId)
{
    return RunEditor<TAUserEdit>(NewUser(), sourceId);
}
