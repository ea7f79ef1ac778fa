#include "runtime/host/application.h"

#include "runtime/host/qttranslation.h"

#include <QDir>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>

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
    // managers that do not find it through the desktop entry; Wayland compositors take it
    // from the entry by the app id. Decoding it costs the first paint nothing once that
    // paint is done, and setting the application's icon then gives it to the windows shown.
    iconPending_ = !platformName().startsWith(u"wayland");

    translateQtBeforeContextMenu(*this);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    const bool handled = QApplication::notify(receiver, event);
    if (iconPending_ && event->type() == QEvent::Paint && receiver->isWidgetType()
        && static_cast<QWidget*>(receiver)->isWindow()) {
        iconPending_ = false;
        // Queued: the paint is flushed to the screen first.
        QMetaObject::invokeMethod(this, &Application::setProgramIcon, Qt::QueuedConnection);
    }
    return handled;
}

// The PNGs compiled in (cmake/Suite.cmake), read as PNG without asking the image plugins.
void Application::setProgramIcon()
{
    QIcon icon;
    for (const QFileInfo& file : QDir(QStringLiteral(":/program-icon")).entryInfoList(QDir::Files)) {
        QImageReader reader(file.filePath(), "png");
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    if (!icon.isNull())
        setWindowIcon(icon);
}

} // namespace rt
