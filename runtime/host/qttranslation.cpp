#include "runtime/host/qttranslation.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace rt {

namespace {

// Sees the context menu event before the widget that makes the menu from it, and so
// translates first; then leaves.
class BeforeContextMenu : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ContextMenu) {
            translateQt();
            QCoreApplication::instance()->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void translateQt()
{
    static QPointer<QTranslator> installed;
    static bool missing = false;
    if (installed || missing || !QCoreApplication::instance())
        return;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        installed = translator;
    } else {
        // No translation for the desktop's language: Qt's English stands.
        missing = true;
        delete translator;
    }
}

void translateQtBeforeContextMenu(QCoreApplication& application)
{
    application.installEventFilter(new BeforeContextMenu(&application));
}

} // namespace rt
