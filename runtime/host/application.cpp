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

int Application::run(Form& form)
{
    connect(&form, &Form::unloaded, this, &QCoreApplication::quit, Qt::QueuedConnection);
    form.start();
    if (form.isUnloaded())
        return 0;
    return exec();
}

} // namespace rt
