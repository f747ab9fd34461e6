#include "ui/edits/input_box.h"

#include "ui/edits/text_edit.h"
#include "ui/window.h"

std::optional<QString> AskText(const QString& caption, const QString& prompt)
{
    Window dialog("InputBox", caption);
    auto* edit = new TextEdit("EText", {.Chars = 32});
    dialog.SetLayout(Column{
        Captioned(prompt, edit),
        Buttons{Stretch{}, dialog.AddAcceptCommand(), dialog.AddCancelCommand()},
    });
    return dialog.ShowModal() ? std::optional(edit->Value()) : std::nullopt;
}
