#include "runtime/host/application.h"

#include "runtime/host/form.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace rt {

Application::Application(int& argc, char** argv, const QString& programName)
    : QApplication(argc, argv)
{
    // No display name: Qt would add it to every window title, and a form's title is its
    // Caption alone.
    setApplicationName(programName);
    setApplicationVersion(QStringLiteral("1.00"));
    setQuitOnLastWindowClosed(false);

    auto* translator = new QTranslator(this);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
}

namespace {

// For start-up benchmarks: ends the program once its form has been painted for the first time.
class ExitWhenShown : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return false;
    }
};

} // namespace

int Application::run(Form& form)
{
    connect(&form, &Form::unloaded, this, &QCoreApplication::quit, Qt::QueuedConnection);
    if (qEnvironmentVariableIsSet("SUITE_EXIT_WHEN_SHOWN"))
        form.installEventFilter(new ExitWhenShown(&form));
    form.start();
    if (form.isUnloaded())
        return 0;
    return exec();
}

} // namespace rt
