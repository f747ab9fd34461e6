#include "support/ui/edits.h"

#include "core/dates.h"
#include "support/items.h"
#include "support/ui/dialog_script.h"
#include "support/ui/lists.h"
#include "ui/edits/lookup_edit.h"

#include <QCalendarWidget>
#include <QListView>
#include <QMenu>
#include <QTest>

namespace {

[[noreturn]] void NotOffered(const QString& name, const QString& what)
{
    throw std::runtime_error((name + " does not offer " + what).toStdString());
}

} // namespace

void ChooseEntry(QWidget& window, const QString& name, const QString& shortText)
{
    Focus(window, name);
    auto& edit = Find<TAutoAdjust>(window, name);
    edit.DropDown();
    const qsizetype row = EntriesOf(window, name).indexOf(shortText);
    auto* list = edit.findChild<QListView*>();
    if (row < 0 || !list || !list->isVisible())
        NotOffered(name, shortText);

    const QModelIndex entry = list->model()->index(int(row), 0);
    list->scrollTo(entry);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
    edit.CloseUp();
    Settle();
}

QStringList EntriesOf(const QWidget& window, const QString& name)
{
    QStringList entries;
    for (const LookupItem& item : Find<TAutoAdjust>(window, name).List())
        entries << item.Short;
    return entries;
}

void PickDate(QWidget& window, const QString& name, TDay day)
{
    Focus(window, name);
    Press(window, Qt::Key_F2);
    for (auto* calendar : Find(window, name).findChildren<QCalendarWidget*>()) {
        if (!calendar->isVisible())
            continue;
        calendar->setSelectedDate(ToDate(day));
        QTest::keyClick(calendar->findChild<QAbstractItemView*>(), Qt::Key_Return);
        return Settle();
    }
    NotOffered(name, "a calendar");
}

void ChooseMode(QWidget& window, const QString& name, const QString& caption)
{
    Focus(window, name);
    const EditButton* button = Find<TPanelEdit>(window, name).Button();
    for (QAction* mode : button && button->menu() ? button->menu()->actions() : QList<QAction*>()) {
        if (!mode->isEnabled() || mode->text().remove('&') != QString(caption).remove('&'))
            continue;
        mode->trigger();
        return Settle();
    }
    NotOffered(name, caption);
}

void AddItemsByMask(QWidget& window, const QString& mask)
{
    ExpectDialog("TAIndexWildCard", [mask](QWidget& dialog) {
        Type(dialog, "EItem", mask);
        Click(dialog, "BtnOk");
    });
    ExpectDialog("TAIndexWildCard", [](QWidget&) {});
    Press(window, Qt::Key_Insert);
}

void ChooseAnItemAddedWhileTheChooserWasOpen(QWidget& window, const QString& name)
{
    ExpectDialog("TAIndexes", [](QWidget& picker) {
        AddItem({.Kind = TIndexKind::Goods, .Code = "NOWY", .Name = "Nowy"});
        Press(picker, Qt::Key_Escape);
    });
    Focus(window, name);
    Press(window, Qt::Key_F2);
    ChooseEntry(window, name, "03-01-01-NOWY");
    EXPECT_EQ(TextOf(window, name), "03-01-01-NOWY");
}

void ExpectF2Shows(QWidget& window, const QString& edit, const QString& dialog, const QString& field,
                   const QString& text)
{
    ExpectDialog(dialog, [field, text](QWidget& shown) {
        EXPECT_EQ(TextOf(shown, field), text);
        Press(shown, Qt::Key_Escape);
    });
    Focus(window, edit);
    Press(window, Qt::Key_F2);
}

void TakeFromTheSuppliersTerms(QWidget& editor, const QString& item)
{
    ExpectDialog("TAExKwant", [item](QWidget& terms) {
        FocusRow(terms, item);
        Press(terms, Qt::Key_Return);
    });
    Click(editor, "BtnKwant");
}
