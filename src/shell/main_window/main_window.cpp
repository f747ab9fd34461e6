#include "shell/main_window/main_window.h"

#include "core/dates.h"
#include "core/session.h"
#include "data/admin/state.h"
#include "shell/admin/change_date.h"
#include "shell/admin/change_password.h"
#include "shell/admin/firm_data.h"
#include "shell/admin/user_list.h"
#include "shell/database/maintenance.h"
#include "shell/main_window/about.h"
#include "shell/main_window/speed_bar.h"
#include "shell/main_window/speed_bar_customize.h"
#include "shell/messages/message_list.h"
#include "shell/messages/text_message.h"
#include "shell/start_up/login_shortcut.h"
#include "ui/application.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/desktop.h"
#include "ui/fonts.h"
#include "ui/message_dialog.h"
#include "ui/window.h"

#include <QCloseEvent>
#include <QDir>
#include <QMenuBar>
#include <QScreen>
#include <QToolTip>

namespace {

constexpr int PollMs = 30'000;
// The window manager's answers to one request come in several steps.
constexpr int PlacingMs = 50;
constexpr int DatePanelWidth = 84;
constexpr int StripMargin = 2;
constexpr auto WallpaperKey = "MnuHideBlocker.Checked";

class StatusPanel : public TLabel {
public:
    explicit StatusPanel(const QString& name) : TLabel(name)
    {
        QFont face = font();
        SetCourierFont(face);
        face.setBold(true);
        setFont(face);
        SetTextColor(this, Qt::red);
        setFrameShape(QFrame::StyledPanel);
    }

    Event<> OnClick;
    Event<> OnDoubleClick;

protected:
    void enterEvent(QEnterEvent*) override { QToolTip::showText(QCursor::pos(), toolTip(), this); }
    void mousePressEvent(QMouseEvent*) override { OnClick(); }
    void mouseDoubleClickEvent(QMouseEvent*) override { OnDoubleClick(); }
};

// For what nobody has asked for: a lost server is reported by the user's next action.
void IgnoringErrors(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception&) {
    }
}

// A desktop without a viewer refuses the file itself, which is then still there to be read by other means.
void OpenFirstSteps()
{
    const QString guide = QDir(QApplication::applicationDirPath()).filePath("pierwsze_kroki.pdf");
    if (!QFile::exists(guide))
        return ShowError(QString("Brak pliku \"%1\"").arg(guide));
    if (!OpenUrl(QUrl::fromLocalFile(guide)))
        ShowError(QString("Na tym komputerze nie zainstalowano programu do wyświetlania plików PDF.\r\n"
                          "Przewodnik \"Pierwsze kroki\" jest w pliku \"%1\".")
                      .arg(guide));
}

FormItem Packed(const FormItem& form)
{
    form.Widget()->layout()->setSpacing(StripMargin);
    return form;
}

} // namespace

MainWindow::MainWindow()
    : m_speedBar(new SpeedBar(Commands, m_stored)),
      BtnReceive(
          MakeSpeedButton("BtnReceive", "Odbierz wiadomości", Icon::Receive, TShellItem::ReceiveMessages, Commands)),
      m_messages(BtnReceive), m_showsWallpaper(m_stored.Value(WallpaperKey, true).toBool())
{
    SetDesktopStrip(this);
    setObjectName("MainWindow");
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    BindCommands();

    auto* registerDate = new TLabel("LRegDate", "Data systemu");
    registerDate->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    registerDate->setFixedWidth(DatePanelWidth);
    const Row buttons{
        FormItem(m_speedBar).Grow(),
        MakeSpeedButton("BtnSend", "Wyślij wiadomość tekstową", Icon::Send, TShellItem::SendMessage, Commands),
        BtnReceive, registerDate};
    FillWidget(this, Packed(Column{Packed(buttons).Name("PMsgControl"), StatusBar()}), StripMargin);

    auto* menuBar = new QMenuBar;
    menuBar->setObjectName("MainMenu");
    for (const MenuNode& menu : MainMenu())
        Commands.Fill(menuBar->addMenu(menu.Caption), menu.Items);
    layout()->setMenuBar(menuBar);

    auto* barMenu = new QMenu(this);
    barMenu->setObjectName("PopupBar");
    Commands.Fill(barMenu, {{"Dostosuj", TShellItem::Customize}});
    m_speedBar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_speedBar, &QWidget::customContextMenuRequested, barMenu, [barMenu] { barMenu->popup(QCursor::pos()); });

    connect(screen(), &QScreen::availableGeometryChanged, this, [this] { m_placing->Start(PlacingMs); });
    ShowTitle();
    KeepInPlace();
}

MainWindow::~MainWindow()
{
    SetStatusDisplay({});
    SetDesktopTop(0);
}

void MainWindow::BindCommands()
{
    using enum TShellItem;
    const MessageListHooks hooks{[this](bool waiting) { m_messages.SetMessageBlink(waiting); },
                                 [this] { CheckMessagesQuietly(); }};
    Commands.Bind(ChangePassword, {[] { ExecuteChangePassword(CurrentUserId); }});
    Commands.Bind(Backup, {ExecuteBackup});
    Commands.Bind(ChangeDate, {[this] { MoveWorkingDate(TDateChange::Date); }});
    Commands.Bind(CloseMonth, {[this] { MoveWorkingDate(TDateChange::MonthClose); }});
    Commands.Bind(OpenYear, {[this] { MoveWorkingDate(TDateChange::OpeningBalance); }});
    Commands.Bind(SendMessage, {[] { ExecuteMessageTextSend(); }});
    Commands.Bind(ReceiveMessages, {[hooks] { ShowReceivedMessages(hooks); }});
    Commands.Bind(FirmData, {ShowFirmData});
    Commands.Bind(Users, {ShowUsers});
    Commands.Bind(LoginShortcut, {ShowLoginShortcutWindow});
    Commands.Bind(ServiceFile, {ExecuteServiceFile});
    Commands.Bind(Customize, {[this] { CustomizeSpeedBar(*m_speedBar); }});
    Commands.Bind(Exit, {.Run = [this] { close(); }, .NeedsLogin = false});
    Commands.Bind(About, {.Run = [this] { ShowForm(new TAAbout(this, TAAbout::Mode::About)); }, .NeedsLogin = false});
    Commands.Bind(FirstSteps, {.Run = OpenFirstSteps, .NeedsLogin = false});
    Commands.Bind(
        Wallpaper,
        {.Run = [this] { ToggleWallpaper(); }, .NeedsLogin = false, .Checked = [this] { return m_showsWallpaper; }});
}

FormItem MainWindow::StatusBar()
{
    auto* message = new StatusPanel("PStatus");
    message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    SetStatusDisplay([message](const QString& text) {
        message->SetValue(text.isEmpty() ? text : ' ' + text);
        message->repaint();
    });

    auto* date = new StatusPanel("PDate");
    date->setFixedWidth(DatePanelWidth);
    date->setAlignment(Qt::AlignCenter);
    date->setCursor(Qt::PointingHandCursor);
    SetHint(date, "Data systemowa");
    date->OnClick += [this] { ShowWorkingDate(); };
    date->OnDoubleClick += [this] { Commands.Run(TShellItem::ChangeDate); };
    m_datePanel = date;
    return Packed(Row{FormItem(message).Grow(), date}).Name("StatusBar");
}

void MainWindow::ShowTitle()
{
    const QString user = CurrentUserId != 0 ? CurrentUserName + '@' : QString();
    const QString session = QString(" - [%1%2 / %3@%4]").arg(user, CurrentDatabase, CurrentDbUser, CurrentServer);
    setWindowTitle("Varnel:  Zarządzanie produkcją" + (CurrentDatabase.isEmpty() ? QString() : session));
    ScheduleRules();
}

void MainWindow::ShowWorkingDate()
{
    m_datePanel->setText(FormatDate(GetSystemDate()));
}

void MainWindow::StopPolling()
{
    m_poll->Stop();
    m_messages.SetMessageBlink(false);
    m_datePanel->clear();
}

void MainWindow::Poll()
{
    IgnoringErrors([this] { ShowWorkingDate(); });
    CheckMessagesQuietly();
    m_poll->Start(PollMs);
}

void MainWindow::CheckMessagesQuietly()
{
    IgnoringErrors([this] { m_messages.CheckMessages(); });
}

void MainWindow::MoveWorkingDate(TDateChange mode)
{
    if (ChangeWorkingDate(mode))
        ShowWorkingDate();
}

void MainWindow::ToggleWallpaper()
{
    m_showsWallpaper = !m_showsWallpaper;
    m_stored.Set(WallpaperKey, m_showsWallpaper);
    KeepInPlace();
}

void MainWindow::KeepInPlace()
{
    const QRect desktop = screen()->availableGeometry();
    const QSize frame = frameSize() - size();
    const QRect wanted(desktop.topLeft(), QSize(desktop.width(), sizeHint().height() + frame.height()));
    // A window manager that insists on another place is not asked again and again.
    if (std::exchange(m_lastFrame, frameGeometry()) != frameGeometry() || desktop.width() != frameSize().width()) {
        setFixedSize(wanted.size() - frame);
        if (pos() != wanted.topLeft())
            move(wanted.topLeft());
    }

    if (isVisible())
        NoteWindowFrame(this);
    SetDesktopTop(isVisible() ? wanted.bottom() + 1 : 0);
    m_blocker.PlaceAt(desktop.adjusted(0, wanted.height(), 0, 0));
    m_blocker.setVisible(m_showsWallpaper && isVisible() && !isMinimized());
}

bool MainWindow::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowStateChange)
        m_placing->Start(PlacingMs);
    return QWidget::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->setAccepted(CloseSingleWindows());
    if (!event->isAccepted())
        return;
    StopPolling();
    m_blocker.hide();
    OnClose();
}
