#include "runtime/host/application.h"

#include "runtime/host/qttranslation.h"

#include <QDir>
#include <QIcon>

namespace rt {

Application::Application(int& argc, char** argv, const QString& programName)
    : QApplication(argc, argv), programName_(programName)
{
    // No display name: Qt would add it to every window title, and a form's title is its
    // Caption alone. The installed name ties the windows to the desktop entry: Qt makes it
    // the X11 window class (WM_CLASS) and, as the desktop file name, the Wayland app id.
    setApplicationName(QStringLiteral(SUITE_INSTALLED_PREFIX) + programName);
    setDesktopFileName(applicationName());
    setApplicationVersion(QStringLiteral(SUITE_VERSION_SHOWN));  // from the build's project version
    setQuitOnLastWindowClosed(false);
    // Every window of the program, its boxes too, carries the program's icon, for window
    // managers that do not find it through the desktop entry.
    QIcon icon;
    for (const QFileInfo& file : QDir(QStringLiteral(":/program-icon")).entryInfoList(QDir::Files))
        icon.addFile(file.filePath());
    if (!icon.isNull())
        setWindowIcon(icon);

    translateQtBeforeContextMenu(*this);
}

} // namespace rt
