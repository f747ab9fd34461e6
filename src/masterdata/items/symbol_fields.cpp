#include "masterdata/items/symbol_fields.h"

#include "ui/colors.h"
#include "ui/edit_dialog.h"

namespace {

const QString AwkwardCharacters = "?*<\\|/>\":_";
const QString WarningHint = "Użycie w symbolu indeksu następujących znaków:\r\n" +
                            QString(AwkwardCharacters).remove('|') +
                            " oraz kreska pionowa\r\nutrudni pracę z plikami zewnętrzymi, np dokumentacja.";

bool IsAwkward(const QString& code)
{
    return std::ranges::any_of(AwkwardCharacters, [&](QChar character) { return code.contains(character); });
}

} // namespace

void SetCodeHeading(EditDialog& dialog, bool isNew, std::function<QString()> code)
{
    dialog.SetHeading(isNew, std::move(code));
    dialog.ShowHeadingInFixedPitch();
}

TextEdit* NewGroupCodeEdit(int level, bool readOnly)
{
    return new TextEdit(QString("ECode%1").arg(level), {.MaxLength = GroupCodeLength,
                                                        .Case = LetterCase::Upper,
                                                        .Chars = GroupCodeLength + 1,
                                                        .FixedPitch = true,
                                                        .ReadOnly = readOnly});
}

FormItem SymbolFields(const QString& prefix, const std::vector<TextEdit*>& ownFields)
{
    FormItems row;
    for (int level = 1, at = 0; at < prefix.size(); ++level, at += GroupCodeLength + 1) {
        TextEdit* group = NewGroupCodeEdit(level, true);
        group->SetValue(prefix.mid(at, GroupCodeLength));
        row.insert(row.end(), {group, "-"});
    }
    row.insert(row.end(), ownFields.begin(), ownFields.end());

    auto* warning = new TLabel("CWarning", {}, LabelStyle::Bold);
    SetTextColor(warning, Qt::red);
    AddRule(warning, [=] {
        const bool warns = IsAwkward(prefix) || std::ranges::any_of(ownFields, IsAwkward, &TextEdit::Value);
        warning->SetValue(warns ? " Uwaga" : "");
        SetHint(warning, warns ? WarningHint : QString());
    });
    row.insert(row.end(), {FormItem(warning).MinWidth(8), Stretch{}});
    return Captioned("&Symbol", Row(row)).Name("GCode");
}
