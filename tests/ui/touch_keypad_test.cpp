#include "ui/touch_keypad.h"

#include "support/ui/harness.h"
#include "ui/edits/edits.h"
#include "ui/window.h"

#include <QToolButton>

namespace {

class Keypad : public UiTest {};

TEST_F(Keypad, TypesIntoTheFocusedEditAndKeepsItFocused)
{
    Window form("Form", "Próba");
    auto* count = new QuantityEdit("ECount");
    auto* name = new TextEdit("EName");
    bool accepted = false;
    Command* ok = form.AddAcceptCommand();
    form.OnClose += [&] { accepted = form.result() == QDialog::Accepted; };
    form.SetLayout(Row{Column{count, name, Buttons{ok}}, new TouchKeypad});
    UseTouchType(&form);
    Show(form);

    Focus(form, "EName");
    for (const char* key : {"Key1", "Key2", "KeyComma", "Key5", "KeyBack", "Key7"})
        Click(form, key);
    EXPECT_EQ(TextOf(form, "EName"), "12,7");
    EXPECT_EQ(FocusedName(form), "EName");

    Focus(form, "ECount");
    for (const char* key : {"Key3", "KeyComma", "Key2", "Key5"})
        Click(form, key);
    EXPECT_EQ(count->Value(), 3'250);
    EXPECT_EQ(FocusedName(form), "ECount");

    const auto& back = Find<QToolButton>(form, "KeyBack");
    EXPECT_EQ(back.text(), QString(QChar(0x2190)));
    for (const QToolButton* key : form.findChildren<QToolButton*>())
        EXPECT_EQ(key->focusPolicy(), Qt::NoFocus) << key->objectName().toStdString();
    EXPECT_EQ(Find<QWidget>(form, "EName").font().pixelSize(), 21);
    Shot(form, "touch_keypad");

    Click(form, "KeyEnter");
    EXPECT_TRUE(accepted);
}

} // namespace
