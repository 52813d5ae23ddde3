// vamoru, the client: start-up, login, then the main window until it closes.
#include "app/uAppMain.h"
#include "platform/os/VersionStamp.h"

#include <QMainWindow>
#include <memory>

int main(int argc, char** argv)
{
    std::unique_ptr<QMainWindow> mainWindow;
    return AppMain(argc, argv, [&mainWindow] {
        mainWindow = std::make_unique<QMainWindow>();
        mainWindow->resize(1024, 700);
        mainWindow->show();
    });
}
