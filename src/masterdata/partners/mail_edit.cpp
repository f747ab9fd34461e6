#include "masterdata/partners/mail_edit.h"

#include "ui/application.h"
#include "ui/message_dialog.h"

namespace {

// Encoded, so that nothing typed can add a header or an attachment to the letter.
void StartLetter(const QString& address)
{
    if (!OpenUrl(QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(address, "@"))))
        ShowError("Nie można uruchomić programu pocztowego");
}

} // namespace

TextEdit* NewMailEdit(const QString& name)
{
    auto* edit = new TextEdit(name);
    EditButton* button = edit->AddButton({.Click = [edit] { StartLetter(edit->Value()); }, .Glyph = Icon::Mail});
    EnableWhen(button, [edit] { return !edit->Value().isEmpty(); });
    return edit;
}
