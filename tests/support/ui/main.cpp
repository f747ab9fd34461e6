// The entry point of the tests that need widgets. Their windows open off the screen.
#include "support/lock_modes.h"
#include "ui/application.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace {

// Every window has to fit a screen of this size.
constexpr auto SmallestScreen = R"({"screens": [{"name": "test", "width": 1366, "height": 768,
    "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform complains of every wish for a window manager.
void SkipPlatformComplaints(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR"))
        defaultHandler(type, context, text);
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    CheckLockModesAtTheEnd();
    QTemporaryFile screen;
    screen.open();
    screen.write(SmallestScreen);
    screen.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
    defaultHandler = qInstallMessageHandler(SkipPlatformComplaints);
    const Application application(argc, argv);
    return RUN_ALL_TESTS();
}
