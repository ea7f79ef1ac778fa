// Qt's own texts in a Russian desktop's language: in boxes and context menus, loaded when
// the first of them shows rather than at start.
#include "runtime/host/application.h"
#include "runtime/host/dialogs.h"
#include "runtime/testing/modalanswer.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <algorithm>

using namespace Qt::StringLiterals;

// Qt Test runs initTestCase first and then the slots in the order declared. notLoadedAtStart
// therefore has to stay ahead of the cases that open a menu or a box. Those end with unload(), so
// that each later case or data row meets untranslated texts again.
class QtTranslationTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void notLoadedAtStart();
    void contextMenu();
    void boxButtons_data();
    void boxButtons();

private:
    // Unloads what an earlier case loaded, so that the next must load it again.
    static void unload();
};

void QtTranslationTest::initTestCase()
{
    // main has already built the application by now, so the Russian default comes after start but
    // before any menu or box has shown.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void QtTranslationTest::unload()
{
    // A QTranslator takes itself out of the application when deleted, so no separate removal is
    // needed.
    qDeleteAll(qApp->findChildren<QTranslator*>());
    // Without a translator, translate() hands back its source text, so the English word proves
    // that nothing is still installed.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s);
}

void QtTranslationTest::notLoadedAtStart()
{
    // The first check sees only translators owned by the application; the second would also notice
    // one installed from elsewhere.
    QVERIFY(qApp->findChildren<QTranslator*>().isEmpty());
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s);
}

void QtTranslationTest::contextMenu()
{
    QLineEdit field;
    field.setText(u"текст"_s);
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    QStringList entries;
    // The menu may run its own loop: it is read and closed from inside it.
    QTimer::singleShot(0, this, [&] {
        // Without an open popup the list stays empty, and the wait below fails instead of this
        // callback crashing.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction* action : menu->actions()) {
            // An entry's text may carry a mnemonic and, after a tab, its shortcut:
            // "&Копировать\tCtrl+C" becomes "Копировать".
            if (!action->isSeparator())
                entries << action->text().section(u'\t', 0, 0).remove(u'&');
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), field.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&field, &event);
    // If the menu opened without a loop of its own, the timer has not fired when sendEvent
    // returns. The wait runs the event loop until it has.
    QTRY_VERIFY(!entries.isEmpty());
    const QStringList russian = {u"Отменить действие"_s, u"Повторить действие"_s, u"Вырезать"_s, u"Копировать"_s,
                                 u"Вставить"_s, u"Удалить"_s, u"Выделить всё"_s};
    QCOMPARE(entries, russian);
    unload();
}

void QtTranslationTest::boxButtons_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("yes, no, cancel") << int(rt::MsgBoxYesNoCancel) << QStringList{u"Да"_s, u"Нет"_s, u"Отмена"_s};
    QTest::newRow("OK, cancel") << int(rt::MsgBoxOkCancel) << QStringList{u"OK"_s, u"Отмена"_s};
    QTest::newRow("abort, retry, ignore") << int(rt::MsgBoxAbortRetryIgnore)
                                          << QStringList{u"Прервать"_s, u"Повторить"_s, u"Пропустить"_s};
    // The style -1 stands for no message box at all: boxButtons() opens the input box for a
    // negative style.
    QTest::newRow("input box") << -1 << QStringList{u"OK"_s, u"Отмена"_s};
}

void QtTranslationTest::boxButtons()
{
    QFETCH(int, style);
    QFETCH(QStringList, buttons);
    QStringList shown;
    // The callback has to be registered before the box opens, because the call that opens it
    // returns only after the click made here.
    rt::testing::whenModalShown([&](QWidget* modal) {
        QList<QAbstractButton*> found;
        if (auto* box = modal->findChild<QDialogButtonBox*>())
            found = box->buttons();
        for (const QAbstractButton* button : found)
            shown << button->text().remove(u'&');
        found.last()->click();
    });
    if (style < 0)
        rt::inputBox(u"Введите ваше имя"_s, u"Пример"_s);
    else
        rt::msgBox(u"Выбираете?"_s, style, u"Пример"_s);
    // Both lists are sorted, so the check is on the texts and not on the order in which the button
    // box returns them.
    std::sort(shown.begin(), shown.end());
    std::sort(buttons.begin(), buttons.end());
    QCOMPARE(shown, buttons);
    unload();
}

int main(int argc, char** argv)
{
    // QTEST_MAIN would create a plain Qt application; these cases need the runtime's own, built
    // before the test object.
    rt::Application application(argc, argv, u"tst_host_qttranslation"_s);
    QtTranslationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qttranslation.moc"
