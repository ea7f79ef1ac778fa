#include "runtime/host/application.h"

#include "runtime/host/form.h"

#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace rt {

Application::Application(int& argc, char** argv, const QString& programName)
    : QApplication(argc, argv)
{
    // No display name: Qt would add it to every window title, and a form's title is its
    // Caption alone.
    setApplicationName(programName);
    setApplicationVersion(QStringLiteral("1.00"));
    setQuitOnLastWindowClosed(false);
    // Every window of the program, its boxes too, carries the program's icon, for window
    // managers that do not find it through the desktop entry.
    QIcon icon;
    for (const QFileInfo& file : QDir(QStringLiteral(":/program-icon")).entryInfoList(QDir::Files))
        icon.addFile(file.filePath());
    if (!icon.isNull())
        setWindowIcon(icon);

    auto* translator = new QTranslator(this);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
}

namespace {

// For start-up benchmarks: ends the program right after the first paint of any of its
// top-level windows, the form or a box that its Load shows before it.
class ExitWhenShown : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !exiting_ && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow()) {
            exiting_ = true;
            // Queued, so that the window's children are painted and the whole is flushed to
            // the screen first. A box runs an event loop of its own, which quit() does not
            // end, so the process ends here directly; this path is the benchmark probe's
            // alone, and nothing in it needs the destructors that it skips.
            QMetaObject::invokeMethod(
                this,
                [] {
                    std::fflush(nullptr);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool exiting_ = false;
};

} // namespace

int Application::run(Form& form)
{
    connect(&form, &Form::unloaded, this, &QCoreApplication::quit, Qt::QueuedConnection);
    if (qEnvironmentVariableIsSet("SUITE_EXIT_WHEN_SHOWN"))
        installEventFilter(new ExitWhenShown(this));
    form.start();
    if (form.isUnloaded())
        return 0;
    return exec();
}

} // namespace rt
