#include "runtime/host/application.h"

#include "runtime/host/form.h"
#include "runtime/host/qttranslation.h"

#include <QDir>
#include <QIcon>

namespace rt {

Application::Application(int& argc, char** argv, const QString& programName)
    : QApplication(argc, argv)
{
    // No display name: Qt would add it to every window title, and a form's title is its
    // Caption alone.
    setApplicationName(programName);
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

int Application::run(Form& form)
{
    connect(&form, &Form::unloaded, this, &QCoreApplication::quit, Qt::QueuedConnection);
    form.start();
    if (form.isUnloaded())
        return 0;
    return exec();
}

} // namespace rt
