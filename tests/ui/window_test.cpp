#include "core/busy_state.h"
#include "support/ui/harness.h"
#include "ui/application.h"
#include "ui/containers.h"
#include "ui/controls.h"
#include "ui/desktop.h"
#include "ui/progress.h"
#include "ui/window.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include <functional>
#include <set>

namespace {

template <class T>
T* Named(const QString& name)
{
    auto* control = new T;
    control->setObjectName(name);
    return control;
}

class SampleWindow : public Window {
public:
    SampleWindow() : Window("SampleWindow", "Próba ...", {640, 420})
    {
        SetLayout(Column{
            Row{IconImage(Icon::Document), Captioned("&Szukaj", EText).Width(20), Captioned("&W", Remember(EMode)),
                ELocked, Stretch{}},
            Row{Framed("&Filtry", Grid{{EBuyers, ESuppliers}, {"&Rodzaj", new TRadioGroup("EKind", {"A", "B"})}}),
                Framed("Postęp", Progress)},
            Split(Qt::Vertical, {Captioned("&Lista", VList).Grow(), Captioned("&Opis", EInfo).MinLines(2)}),
            Buttons{BtnAdd, BtnDelete, Stretch{}, AddAcceptCommand(), AddCancelCommand()},
        });
        SetPopupMenu(VList, {BtnAdd, nullptr, BtnDelete});
        KeepOneChecked(EBuyers, ESuppliers);
        EMode->OnChange += [this] { Reload->Start(60'000); };
        Progress->SetValue(50);
    }

    QLineEdit* EText = Named<QLineEdit>("EText");
    QPlainTextEdit* EInfo = Named<QPlainTextEdit>("EInfo");
    QListWidget* VList = Named<QListWidget>("VList");
    TComboBox* EMode = new TComboBox("EMode", {"Symbolu", "Nazwie"});
    TCheckBox* ELocked = new TCheckBox("ELocked", "Zablokowane");
    TCheckBox* EBuyers = new TCheckBox("EBuyers", "Odbiorcy", true);
    TCheckBox* ESuppliers = new TCheckBox("ESuppliers", "Dostawcy");
    TProgress* Progress = new TProgress("Progress");
    Command* BtnAdd = AddCommand({.Name = "BtnAdd",
                                  .Caption = "Nowy",
                                  .Key = Qt::Key_Insert,
                                  .Icon = Icon::Add,
                                  .MenuCaption = "Dodaj",
                                  .Run = [this] { Log << "add"; }});
    Command* BtnDelete = AddCommand({.Name = "BtnDelete",
                                     .Caption = "Usuń",
                                     .Key = Qt::Key_Delete,
                                     .Icon = Icon::Delete,
                                     .Enabled = [this] { return !ELocked->Value(); },
                                     .Run = [this] { Log << "delete"; }});
    Timer* Reload = AddTimer([this] { Log << "reload"; });

    QStringList Log;
    bool MayClose = true;

protected:
    bool CanClose() override { return MayClose; }
};

using WindowBase = UiTest;

TEST_F(WindowBase, ACommandIsAButtonAMenuItemAndAKeyUnderOneRule)
{
    SampleWindow window;
    Show(window);
    Shot(window, "sample_window");
    EXPECT_EQ(TextOf(window, "GBtnAdd"), "<Ins>");

    Click(window, "BtnAdd");
    ChooseMenu(window, "Dodaj");
    Focus(window, "VList");
    Press(window, Qt::Key_Delete);
    EXPECT_EQ(window.Log, (QStringList{"add", "add", "delete"}));

    Click(window, "ELocked");
    Press(window, Qt::Key_Delete);
    EXPECT_FALSE(IsEnabled(window, "BtnDelete"));
    EXPECT_THROW(ChooseMenu(window, "Usuń"), std::runtime_error);
    EXPECT_EQ(window.Log.size(), 3);
}

TEST_F(WindowBase, ControlsKeepTheKeysTheyNeed)
{
    SampleWindow window;
    window.AddCommand({.Key = Qt::Key_Space, .Run = [&] { window.Log << "edit"; }});
    window.AddCommand({.Key = Qt::Key_F5, .Scope = window.VList, .Run = [&] { window.Log << "refresh"; }});
    Show(window);

    Type(window, "EText", "żółta łódź");
    Press(window, Qt::Key_Home);
    Press(window, Qt::Key_Delete);
    Press(window, Qt::Key_F5);
    Focus(window, "ELocked");
    Press(window, Qt::Key_Space);
    EXPECT_EQ(TextOf(window, "EText"), "ółta łódź");
    EXPECT_TRUE(IsChecked(window, "ELocked"));
    EXPECT_TRUE(window.Log.isEmpty());

    Focus(window, "VList");
    Press(window, Qt::Key_Space);
    Press(window, Qt::Key_F5);
    EXPECT_EQ(window.Log, (QStringList{"edit", "refresh"}));

    Type(window, "EInfo", "a\nb");
    EXPECT_EQ(TextOf(window, "EInfo"), "a\nb");
    EXPECT_EQ(TextOf(window, "GBtnOk"), "<Ctrl+Enter>");
    Press(window, Qt::CTRL | Qt::Key_Return);
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST_F(WindowBase, TabFollowsTheFormAndACaptionKeyFocusesItsControl)
{
    SampleWindow window;
    Show(window);
    QStringList order;
    for (int i = 0; i < 8; ++i) {
        order << FocusedName(window);
        Press(window, Qt::Key_Tab);
    }
    EXPECT_EQ(order.join(' '), "EText EMode ELocked EBuyers ESuppliers EKind VList EInfo");
    Press(window, Qt::ALT | Qt::Key_L);
    EXPECT_EQ(FocusedName(window), "VList");

    Click(window, "EBuyers");
    EXPECT_TRUE(IsChecked(window, "ESuppliers"));
}

// A caption stands on an etched rule across its control, a shadow line over a light one, which ends in short strokes
// down at both sides; the text interrupts it five pixels in, with a pixel of room on either side.
TEST_F(WindowBase, ACaptionStandsOnAnEtchedRule)
{
    auto* caption = new TGroupCaption("&Nazwa", new QLineEdit);
    Window window("Captions", "Podpisy");
    window.SetLayout(Column{caption});
    window.resize(300, 100);
    Show(window);
    QLabel& label = *caption->Label();
    const QImage image = label.grab().toImage();
    const int h = label.fontMetrics().height();
    const int rule = (h - 1) / 2;
    const int textEnd = 5 + label.fontMetrics().horizontalAdvance("Nazwa") + 2;
    const QRgb shadow = label.palette().color(QPalette::Dark).rgb();
    const QRgb light = label.palette().color(QPalette::Light).rgb();
    const QRgb ground = label.palette().color(QPalette::Window).rgb();
    ASSERT_GE(label.width(), textEnd + 20);
    for (const int x : {2, 4, textEnd, textEnd + 10, label.width() - 2}) {
        EXPECT_EQ(image.pixel(x, rule), shadow) << x;
        EXPECT_EQ(image.pixel(x, rule + 1), light) << x;
    }
    EXPECT_EQ(image.pixel(0, h - 1), shadow);
    EXPECT_EQ(image.pixel(1, h - 1), light);
    EXPECT_EQ(image.pixel(label.width() - 1, h - 1), shadow);
    EXPECT_EQ(image.pixel(textEnd - 1, rule), ground) << "the room after the text";
    EXPECT_EQ(image.pixel(10, h - 1), ground) << "nothing below the rule but the strokes";
    Shot(window, "caption_rule");
}

TEST_F(WindowBase, SizeAndRememberedValuesReturnWithTheNextWindowOfTheClass)
{
    {
        SampleWindow window;
        Show(window);
        window.resize(700, 600);
        Choose(window, "EMode", "Nazwie");
        Press(window, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
        EXPECT_FALSE(window.Reload->IsPending());
    }
    SampleWindow window;
    Show(window);
    EXPECT_EQ(window.size(), QSize(700, 600));
    EXPECT_EQ(TextOf(window, "EMode"), "Nazwie");
}

TEST_F(WindowBase, AWindowGrowsRatherThanClipWhatARuleShows)
{
    bool wide = false;
    Window window("Growing", "Próba ...", {200, 100});
    window.SetLayout(Row{Captioned("A", Named<QLineEdit>("EFirst")).Width(10),
                         Captioned("B", Named<QLineEdit>("ESecond")).Width(60).Visible([&] { return wide; })});
    Show(window);
    EXPECT_EQ(window.width(), 200);
    wide = true;
    ScheduleRules();
    EXPECT_TRUE(IsShown(window, "ESecond"));
    EXPECT_GT(window.width(), Find(window, "GSecond").geometry().right());
    EXPECT_GT(Find(window, "ESecond").width(), 400);
}

// Below a strip 98 px tall on a 1366 x 768 screen, under a window manager whose frames are 40 px above and 8 below.
TEST_F(WindowBase, AFirstPlacementKeepsTheWholeFrameOnTheScreen)
{
    const QMargins frame(4, 40, 4, 8);
    SetDesktopTop(98);
    SetWindowFrame(frame);
    for (const int height : {300, 638}) {
        SCOPED_TRACE(height);
        Window window(QString("Tall%1").arg(height), "Próba ...", {400, height});
        window.SetLayout(Column{Named<QListWidget>("VList")});
        Show(window);
        // Where a window is moved is where its frame begins.
        const QRect outer(window.pos(), window.size().grownBy(frame));
        EXPECT_GE(outer.top(), 0);
        EXPECT_LE(outer.bottom(), 767);
        EXPECT_EQ(outer.top() >= 98, height == 300);
        EXPECT_EQ(window.height(), height);
    }
    SetDesktopTop(0);
    SetWindowFrame({2, 26, 2, 6});
}

// A text filled in after the form was laid out widens the window before it is placed, so that it is centred below the
// strip (as above) at the width it is shown with.
TEST_F(WindowBase, AFirstPlacementCentresTheWidthOfWhatWasFilledIn)
{
    const QMargins frame(4, 40, 4, 8);
    SetDesktopTop(98);
    SetWindowFrame(frame);
    Window window("Filled", "Próba ...");
    auto* label = Named<QLabel>("CInfo");
    window.SetLayout(Column{Captioned("A", Row{Named<QLineEdit>("EFirst"), label})});
    window.sizeHint();
    label->setText(QString(50, 'N'));
    Show(window);
    const QRect outer(window.pos(), window.size().grownBy(frame));
    EXPECT_GE(window.width(), label->sizeHint().width());
    EXPECT_LE(std::abs(outer.center().x() - 683), 1);
    SetDesktopTop(0);
    SetWindowFrame({2, 26, 2, 6});
}

TEST_F(WindowBase, ADelayedTimerRunsOnceForManyChanges)
{
    SampleWindow window;
    Show(window);
    Choose(window, "EMode", "Nazwie");
    Choose(window, "EMode", "Symbolu");
    EXPECT_TRUE(window.Log.isEmpty());
    FlushTimers();
    EXPECT_EQ(window.Log, QStringList{"reload"});
}

TEST_F(WindowBase, ASingleWindowIsBuiltOnceAndFreedWhenItAgreesToClose)
{
    const auto build = [] { return std::make_unique<SampleWindow>(); };
    const QPointer window = static_cast<SampleWindow*>(ShowSingleWindow("sample", build));
    EXPECT_EQ(ShowSingleWindow("sample", build), window.data());

    window->MayClose = false;
    EXPECT_FALSE(CloseSingleWindows());
    EXPECT_TRUE(IsWindowShown("SampleWindow"));

    window->MayClose = true;
    EXPECT_TRUE(CloseSingleWindows());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(WindowBase, AWindowClosedBeforeItsFirstShowNeverAppears)
{
    SampleWindow window;
    window.OnFirstShow += [&] { window.accept(); };
    EXPECT_TRUE(window.ShowModal());
}

TEST_F(WindowBase, AnUncaughtErrorIsShownAndTheProgramGoesOn)
{
    QString status;
    SetStatusDisplay([&](const QString& text) { status = text; });
    SampleWindow window;
    window.AddCommand({.Key = Qt::Key_F7, .Run = [&] {
                           const BusyState busy("Liczę");
                           throw Error("Awaria: " + status);
                       }});
    window.AddCommand({.Key = Qt::Key_F8, .Run = [&] { window.Log << "alive"; }});
    window.ELocked->OnChange += [] { throw Error("Druga awaria"); };
    Show(window);

    ExpectMessage("Awaria: Liczę");
    Press(window, Qt::Key_F7);
    EXPECT_EQ(status, "");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    SetStatusDisplay({});

    ExpectMessage("Druga awaria");
    Focus(window, "ELocked");
    Press(window, Qt::Key_Space);
    Press(window, Qt::Key_F8);
    EXPECT_EQ(window.Log, QStringList{"alive"});

    ExpectMessage("Zła reguła");
    AddRule(&window, [] { throw Error("Zła reguła"); });
    Settle();
    Focus(window, "VList");
}

TEST_F(WindowBase, TheSettingsFileIsForItsOwnerAlone)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("new/varnel.ini");
    UseSettingsFile(path);
    Settings("Profiles/Biuro").Set("Port", 3307);
    EXPECT_EQ(Settings("Profiles").Subsections(), QStringList{"Biuro"});
    EXPECT_EQ(Settings("Profiles/Biuro").Number("Port"), 3307);
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(WindowBase, EveryIconIsInTheTheme)
{
    for (int icon = static_cast<int>(Icon::Add); icon <= static_cast<int>(Icon::FlagGreen); ++icon)
        EXPECT_FALSE(LoadIcon(static_cast<Icon>(icon)).pixmap(16).isNull()) << icon;
}

TEST_F(WindowBase, AProgressBarKeepsWithinItsRangeAndFillsInItsDirection)
{
    TProgress bar("Progress");
    bar.resize(150, 21);
    bar.SetValue(50);
    const auto isFilled = [&](int x) { return bar.grab().toImage().pixelColor(x, 0) == QColor(0, 0x80, 0); };
    EXPECT_TRUE(isFilled(74) && !isFilled(75));
    bar.SetKind(TProgressKind::ToLeft);
    EXPECT_TRUE(!isFilled(74) && isFilled(75));

    bar.SetValue(200);
    EXPECT_EQ(bar.Value(), 100);
    bar.SetMaxValue(-5);
    EXPECT_EQ(bar.Value(), 1);
    bar.SetMaxValue(0);
    EXPECT_EQ(bar.GetPercent(), 100);
    EXPECT_FALSE(isFilled(149));
}

// The text is white XORed onto the bar, so that each of its pixels is the inverse of the colour beneath: at full
// strength "50%" is (255, 127, 255) over the green and black over the white, and its softened edges are a grey XORed
// into every channel alike.
TEST_F(WindowBase, TheProgressTextInvertsTheBarBeneathIt)
{
    TProgress bar("Progress");
    bar.resize(150, 21);
    bar.SetValue(50);
    const QColor filled(0, 0x80, 0);
    const QColor empty = bar.palette().base().color();
    const QImage image = bar.grab().toImage();
    int strays = 0;
    std::set<QRgb> overFilled;
    int darkestOverEmpty = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor beneath = x < 75 ? filled : empty;
            const QColor pixel = image.pixelColor(x, y);
            const int red = pixel.red() ^ beneath.red();
            strays += (pixel.green() ^ beneath.green()) != red || (pixel.blue() ^ beneath.blue()) != red;
            if (x < 75 && red == 255)
                overFilled.insert(pixel.rgb() & 0xFFFFFF);
            else if (x >= 75)
                darkestOverEmpty = std::min(darkestOverEmpty, pixel.red());
        }
    }
    EXPECT_EQ(strays, 0);
    EXPECT_EQ(overFilled, std::set<QRgb>{0xFF7FFF});
    EXPECT_LT(darkestOverEmpty, 128) << "the text goes on over the empty part, dark on white";
}

// A setter that changes nothing leaves the bar as it is painted.
TEST_F(WindowBase, TheProgressBarRepaintsOnlyForAChange)
{
    struct PaintCount : QObject {
        int Paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            Paints += event->type() == QEvent::Paint;
            return false;
        }
    } count;
    TProgress bar("Progress");
    Show(bar);
    bar.installEventFilter(&count);
    const auto paintsAfter = [&](const std::function<void()>& change) {
        Settle();
        count.Paints = 0;
        change();
        Settle();
        return count.Paints;
    };
    EXPECT_EQ(paintsAfter([&] {
                  bar.SetValue(0);
                  bar.SetMinValue(0);
                  bar.SetMaxValue(100);
                  bar.SetKind(TProgressKind::ToRight);
                  bar.SetShowText(true);
                  bar.SetForeColor(QColor(0, 0x80, 0));
              }),
              0);
    EXPECT_GT(paintsAfter([&] { bar.SetMaxValue(200); }), 0);
    EXPECT_GT(paintsAfter([&] { bar.SetMinValue(10); }), 0);
    EXPECT_EQ(bar.Value(), 10);
    EXPECT_GT(paintsAfter([&] { bar.SetKind(TProgressKind::ToTop); }), 0);
    EXPECT_GT(paintsAfter([&] { bar.SetShowText(false); }), 0);
    EXPECT_GT(paintsAfter([&] { bar.SetForeColor(Qt::blue); }), 0);
}

} // namespace
