#include "shopfloor/codes/reason_code_lists.h"

#include "ui/edits/edits.h"
#include "ui/lists/dictionary_window.h"

namespace {

constexpr int ReasonCodeLength = 4;
constexpr int ReasonNameLength = 128;
constexpr int BreakCodeLength = 12;
constexpr int BreakNameLength = 32;
constexpr QSize ListSize{465, 271};

// What tells the three dictionaries of reasons apart.
struct ReasonFamily {
    const Dictionary<ReasonCode>& Data;
    QString List;
    QString ListCaption;
    QString Editor;
    QString EditorCaption;
    QString FlagCaption; // none for a dictionary without the flag
};

void ReasonForm(DictionaryEditor<ReasonCode>& editor, const QString& flagCaption)
{
    ReasonCode& record = editor.Record;
    auto* ECode = new TextEdit(
        "ECode", {.MaxLength = ReasonCodeLength, .Case = LetterCase::Upper, .Chars = 6, .FixedPitch = true});
    auto* EName = new TextEdit("EName", {.MaxLength = ReasonNameLength});
    auto* EFlag = flagCaption.isEmpty() ? nullptr : new TCheckBox("EFlag", flagCaption);
    auto* EEnabled = new TCheckBox("EEnabled", "&Aktywny");
    editor.SetForm(Column{
        Row{Captioned("&Kod", editor.Bind(ECode, record.Code)).Valid([&record] { return !record.Code.isEmpty(); }),
            Captioned("&Opis", editor.Bind(EName, record.Name)).MinWidth(48).Grow()},
        Row{EFlag ? FormItem(editor.Bind(EFlag, record.Flag)) : FormItem(), editor.Bind(EEnabled, record.Enabled),
            Stretch{}},
    });
    editor.FixSize();
    ECode->SetReadOnly(!editor.IsNew());
    if (EFlag)
        EFlag->setEnabled(editor.IsNew());
    FocusControl(editor.IsNew() ? ECode : EName);
}

DictionaryWindows<ReasonCode> ReasonWindows(const ReasonFamily& family)
{
    ColumnsOf<ReasonCode> columns{Col::Code("Symbol", &ReasonCode::Code), Col::Text("Nazwa", &ReasonCode::Name)};
    if (!family.FlagCaption.isEmpty())
        columns.push_back(Col::YesNo(QString(family.FlagCaption).remove('&'), &ReasonCode::Flag));
    columns.push_back(Col::YesNo("Aktywny", &ReasonCode::Enabled));
    return {
        .Data = family.Data,
        .List = {.Name = family.List,
                 .Caption = family.ListCaption,
                 .MinimumSize = ListSize,
                 .Columns = std::move(columns),
                 .Active = &ReasonCode::Enabled,
                 .Actions = {.AddCaption = "Dodaj", .AcceptsOnlyWithFilter = true, .FirstRowTakesOver = false}},
        .Editor = {
            .Name = family.Editor,
            .Caption = family.EditorCaption,
            .New = [](TId) { return ReasonCode{.Code = "Nowy", .Flag = true}; },
            .Form = [flag = family.FlagCaption](DictionaryEditor<ReasonCode>& editor) { ReasonForm(editor, flag); }},
    };
}

const DictionaryWindows<ReasonCode> Defects = ReasonWindows({
    .Data = DefectDictionary,
    .List = "TADefects",
    .ListCaption = "Kody przyczyn braków ...",
    .Editor = "TADefectEdit",
    .EditorCaption = "Edycja kodu przyczyny braku ...",
    .FlagCaption = "&Naprawialny",
});

const DictionaryWindows<ReasonCode> Wastes = ReasonWindows({
    .Data = WasteDictionary,
    .List = "TAWastes",
    .ListCaption = "Kody przyczyn odpadów ...",
    .Editor = "TAWasteEdit",
    .EditorCaption = "Edycja kodu przyczyny odpadu ...",
    .FlagCaption = "&Technologiczny",
});

const DictionaryWindows<ReasonCode> Repeats = ReasonWindows({
    .Data = OprRepeatDictionary,
    .List = "TARepeats",
    .ListCaption = "Kody przyczyn operacji dodatkowych ...",
    .Editor = "TARepeatEdit",
    .EditorCaption = "Edycja kodu przyczyny powtórzenia operacji ...",
});

void BreakCodeForm(DictionaryEditor<ReasonCode>& editor)
{
    ReasonCode& record = editor.Record;
    auto* ECode = new TextEdit("ECode", {.MaxLength = BreakCodeLength,
                                         .Case = LetterCase::Upper,
                                         .Chars = 14,
                                         .FixedPitch = true,
                                         .Hint = "Symbol przerwy"});
    auto* EName = new TextEdit("EName", {.MaxLength = BreakNameLength, .Hint = "Rozwinięty opis przerwy"});
    editor.SetForm(Row{
        Captioned("&Symbol", editor.Bind(ECode, record.Code)).Valid([&record] { return !record.Code.isEmpty(); }),
        Captioned("&Opis", editor.Bind(EName, record.Name)).MinWidth(32).Grow(),
    });
    editor.FixSize();
    ECode->SetReadOnly(!editor.IsNew());
    FocusControl(editor.IsNew() ? ECode : EName);
}

const DictionaryWindows<ReasonCode> BreakCodes{
    .Data = BreakCodeDictionary,
    .List = {.Name = "TABreakCodes",
             .Caption = "Symbole przerw ...",
             // The whole row is in fixed pitch, and marked.
             .Columns = {Col::Code("Symbol", &ReasonCode::Code),
                         Col::Text("Opis", &ReasonCode::Name).StyleBy([](const ReasonCode&) {
                             return CellStyle{.FixedPitch = true};
                         })},
             .MarkedColumns = 2,
             .Actions = {.AddCaption = "Dodaj", .RefreshCaption = "Odswież", .FirstRowTakesOver = false}},
    .Editor = {.Name = "TABreakCodeEdit",
               .Caption = " Edycja symbolu ...",
               .Rights = BreakCodeEditRights,
               .Form = BreakCodeForm},
};

} // namespace

void ShowDefects()
{
    Defects.Show();
}

void ShowWastes()
{
    Wastes.Show();
}

void ShowRepeats()
{
    Repeats.Show();
}

std::optional<ReasonCode> PickFromDefects(TId current, RowFilter<ReasonCode> filter)
{
    return Defects.Pick(current, std::move(filter));
}

std::optional<ReasonCode> PickFromWastes(TId current, RowFilter<ReasonCode> filter)
{
    return Wastes.Pick(current, std::move(filter));
}

std::optional<ReasonCode> PickOprRepeat(TId current, RowFilter<ReasonCode> filter)
{
    return Repeats.Pick(current, std::move(filter));
}

std::optional<ReasonCode> PickBreakCode(TId current, RowFilter<ReasonCode> filter)
{
    return BreakCodes.Pick(current, std::move(filter));
}

std::optional<TId> EditDefect(TId id)
{
    return Defects.Edit(id);
}

std::optional<TId> EditWaste(TId id)
{
    return Wastes.Edit(id);
}

std::optional<TId> EditOprRepeat(TId id)
{
    return Repeats.Edit(id);
}

std::optional<TId> EditBreakCode(TId id)
{
    return BreakCodes.Edit(id);
}
