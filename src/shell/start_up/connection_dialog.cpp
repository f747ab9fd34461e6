#include "shell/start_up/connection_dialog.h"

#include "core/busy_state.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/edits/text_edit.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"

#include <QApplication>
#include <QPainter>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// A profile shows only its name: a built-in one bold and centred, a saved one a little in from the left.
void DrawProfileName(QPainter& painter, const QRect& room, bool builtIn, const QString& name, const QColor& color)
{
    constexpr int Indent = 3;
    QFont font = painter.font();
    font.setBold(builtIn);
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(room.adjusted(Indent, 0, -Indent, 0),
                     Qt::TextSingleLine | (builtIn ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter), name);
    painter.restore();
}

// Built-in names are navy, but for the selection's own colour, in which they stay readable.
QColor ProfileNameColor(bool builtIn, const QPalette& palette, bool selected)
{
    if (selected)
        return palette.color(QPalette::HighlightedText);
    return builtIn ? HeadingColor : palette.color(QPalette::Text);
}

class ProfileNameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // As high as the rows of the program's other drop-down lists.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        constexpr int Room = 8;
        const QSize hint = QStyledItemDelegate::sizeHint(option, index);
        return {hint.width(), std::max(hint.height(), option.fontMetrics.height() + Room)};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString name = item.text;
        item.text.clear();
        const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
        const bool builtIn = index.row() < BuiltInProfileCount;
        painter->setFont(item.font);
        DrawProfileName(*painter, item.rect, builtIn, name,
                        ProfileNameColor(builtIn, item.palette, item.state & QStyle::State_Selected));
    }
};

class ProfileList : public TComboBox {
public:
    explicit ProfileList(const QString& name) : TComboBox(name) { setItemDelegate(new ProfileNameDelegate(this)); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        option.currentText.clear();
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        const bool builtIn = currentIndex() >= 0 && currentIndex() < BuiltInProfileCount;
        DrawProfileName(painter, field, builtIn, currentText(), ProfileNameColor(builtIn, palette(), false));
    }
};

Result<Connection> TryConnect(const ConnectionProfile& profile)
{
    const BusyState busy("Łączenie z serwerem ...");
    return OpenConnection(profile);
}

// The message dialog never breaks a line at a no-break space; a long reason is left to wrap, or it would not fit.
QString RefusalText(const QString& reason)
{
    constexpr int LongestWholeLine = 100;
    const auto unbroken = [](QString text) { return text.replace(u' ', QChar::Nbsp); };
    return unbroken("Brak połączenia z bazą danych na serwerze MySQL, przyczyna:\r") +
           (reason.size() > LongestWholeLine ? reason : unbroken(reason));
}

class TAConnection : public Window {
public:
    TAConnection() : Window("TAConnection", "Połączenie z bazą ...", {400, 0})
    {
        SetLayout(Column{
            Captioned("&Serwer", EServer),
            Row{Captioned("&Login", EUser), Captioned("&Hasło", EPassword)},
            Captioned("&Nazwa bazy danych", EName),
            Captioned("&Zapisz parametry połączenia pod nazwą", Row{ESaveAs, BtnSaveAs}),
            Captioned("&Wybierz nazwę połączenia", Row{FormItem(ESaved).Grow(), BtnSavedDelete}),
            Buttons{Stretch{}, BtnOk, AddCancelCommand()},
        });
        ShowFields(LoadLastConnection());
        ListProfiles(-1);
        ESaved->OnChange += [this] { ChooseProfile(ESaved->Value()); };
        OnClose += [this] { StoreLastConnection(Fields()); };
    }

    Connection Opened;

private:
    ConnectionProfile Fields() const
    {
        return {ESaveAs->Value(), EServer->Value(), EUser->Value(), EPassword->Value(), EName->Value()};
    }

    void ShowFields(const ConnectionProfile& profile)
    {
        ESaveAs->SetValue(profile.Name);
        EServer->SetValue(profile.Server);
        EUser->SetValue(profile.User);
        EPassword->SetValue(profile.Password);
        EName->SetValue(profile.Database);
    }

    void ListProfiles(int chosen)
    {
        const QSignalBlocker quiet(ESaved);
        ESaved->clear();
        for (const ConnectionProfile& profile : m_profiles)
            ESaved->addItem(profile.Name);
        ESaved->SetValue(chosen);
    }

    void ChooseProfile(int index)
    {
        ShowFields(m_profiles[index]);
        if (index >= BuiltInProfileCount)
            return;
        ESaveAs->SetValue({});
        BtnOk->Execute();
    }

    bool CanSaveProfile() const
    {
        const auto named = [this](const ConnectionProfile& profile) { return profile.Name == ESaveAs->Value(); };
        return !ESaveAs->Value().isEmpty() &&
               std::none_of(m_profiles.begin(), m_profiles.begin() + BuiltInProfileCount, named);
    }

    void KeepProfiles(const ConnectionProfiles& profiles, int chosen)
    {
        StoreProfiles(profiles);
        m_profiles = profiles;
        ListProfiles(chosen);
    }

    void DeleteProfile()
    {
        ConnectionProfiles profiles = m_profiles;
        profiles.erase(profiles.begin() + ESaved->Value());
        KeepProfiles(profiles, -1);
    }

    void Connect()
    {
        Result<Connection> connection = TryConnect(Fields());
        if (!connection)
            return ShowError(RefusalText(connection.error()));
        Opened = std::move(*connection);
        accept();
    }

    ConnectionProfiles m_profiles = LoadProfiles();

    TextEdit* EServer = new TextEdit("EServer");
    TextEdit* EUser = new TextEdit("EUser");
    TextEdit* EPassword = new TextEdit("EPassword", {.Password = true});
    TextEdit* EName = new TextEdit("EName");
    TextEdit* ESaveAs = new TextEdit("ESaveAs");
    TComboBox* ESaved = new ProfileList("ESaved");
    Command* BtnSaveAs =
        AddCommand({.Name = "BtnSaveAs",
                    .Icon = Icon::Save,
                    .Hint = "Zapisz",
                    .Enabled = [this] { return CanSaveProfile(); },
                    .Run = [this] { KeepProfiles(WithProfileSaved(m_profiles, Fields()), BuiltInProfileCount); }});
    Command* BtnSavedDelete = AddCommand({.Name = "BtnSavedDelete",
                                          .Icon = Icon::Delete,
                                          .Hint = "Usuń zapisane połączenie",
                                          .Enabled = [this] { return ESaved->Value() >= BuiltInProfileCount; },
                                          .Run = [this] { DeleteProfile(); }});
    Command* BtnOk = AddCommand(
        {.Name = "BtnOk", .Caption = "Akceptuj", .Key = Qt::Key_Return, .Icon = Icon::Connect, .Run = [this] {
             Connect();
         }});
};

} // namespace

Connection ShowConnectionDialog()
{
    const auto dialog = RunModal<TAConnection>();
    return dialog ? std::move(dialog->Opened) : nullptr;
}

Connection AutoConnect()
{
    const ConnectionProfile last = LoadLastConnection();
    Result<Connection> connection = TryConnect(last);
    if (!connection)
        return ShowConnectionDialog();
    StoreLastConnection(last);
    return std::move(*connection);
}
