// The entry point of the program.
#include "core/allocator.h"
#include "report/logos.h"
#include "shell/all_entries.h"
#include "shell/start_up/start_up_chain.h"
#include "ui/application.h"

int main(int argc, char** argv)
{
    KeepLargeBlocksForReuse();
    // The main window and the screen blocker place themselves, which Wayland does not allow.
    if (qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");

    const Application application(argc, argv);
    Application::setQuitOnLastWindowClosed(false);
    Application::setDesktopFileName("varnel");
    Application::setWindowIcon(QPixmap::fromImage(LoadFirmMark()));
    BindAllEntries();

    StartUpChain chain(Application::arguments().mid(1));
    chain.OnEnd += [] { Application::exit(); };
    return Application::exec();
}
