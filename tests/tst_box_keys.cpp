// The runtime's message and input boxes on an X server with a Russian and a Latin layout:
// an Alt chord fires a button's accelerator from its physical key in either layout, and types
// nothing where it fires none. Keys are pressed through the server (XTEST), as a user's are.
#include "runtime/host/dialogs.h"
#include "runtime/testing/modalanswer.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Presses `keys` in the box once it is active; a box they did not close is closed a while
// later, as Esc would.
void pressInBox(const QStringList& keys, const QString& text = QString())
{
    rt::testing::whenModalShown([keys, text](QWidget* box) {
        if (!QTest::qWaitForWindowActive(box))
            qWarning("the box never became active");
        if (auto* field = box->findChild<QLineEdit*>(); field && !text.isNull())
            field->setText(text);
        for (const QString& key : keys)
            run(u"xdotool"_s, {u"key"_s, key});
        if (!QTest::qWaitFor([box] { return !box->isVisible(); }, 3000))
            QMetaObject::invokeMethod(box, "reject");
    });
}

} // namespace

class BoxKeysTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void messageBoxAltChord_data();
    void messageBoxAltChord();
    void inputBoxAltChord_data();
    void inputBoxAltChord();
    void cleanupTestCase();
};

void BoxKeysTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), u"xcb"_s);
    // The buttons as a Russian desktop names them.
    auto* translator = new QTranslator(this);
    QVERIFY(translator->load(QLocale(QLocale::Russian), u"qtbase"_s, u"_"_s,
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(translator);
}

void BoxKeysTest::messageBoxAltChord_data()
{
    QTest::addColumn<QString>("layouts");  // for setxkbmap, the active one first
    QTest::addColumn<QString>("keys");     // for xdotool
    QTest::addColumn<int>("answer");
    QTest::newRow("Latin layout: Alt and the key of Н answers No") << u"us,ru"_s << u"alt+y"_s << int(rt::MsgBoxNo);
    QTest::newRow("Latin layout: Alt and the key of Д answers Yes") << u"us,ru"_s << u"alt+l"_s << int(rt::MsgBoxYes);
    QTest::newRow("Russian layout: Alt+Н answers No") << u"ru,us"_s << u"alt+Cyrillic_en"_s << int(rt::MsgBoxNo);
    QTest::newRow("Alt and a key of no accelerator leaves the box open") << u"us,ru"_s << u"alt+q"_s
                                                                         << int(rt::MsgBoxCancel);
}

void BoxKeysTest::messageBoxAltChord()
{
    QFETCH(QString, layouts);
    QFETCH(QString, keys);
    QFETCH(int, answer);
    QVERIFY(run(u"setxkbmap"_s, {u"-layout"_s, layouts}));
    pressInBox({keys});
    QCOMPARE(rt::msgBox(u"Выбираете Да, Нет или Отмена?"_s, rt::MsgBoxYesNoCancel + rt::MsgBoxQuestion), answer);
}

void BoxKeysTest::inputBoxAltChord_data()
{
    QTest::addColumn<QString>("layouts");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("answer");
    QTest::newRow("Latin layout: Alt+X and Alt and the key of К type nothing")
        << u"us,ru"_s << QStringList{u"alt+x"_s, u"alt+r"_s, u"Return"_s} << u"ab"_s;
    QTest::newRow("Russian layout: Alt+Ч and Alt+К type nothing")
        << u"ru,us"_s << QStringList{u"alt+Cyrillic_che"_s, u"alt+Cyrillic_ka"_s, u"Return"_s} << u"ab"_s;
    QTest::newRow("Plain keys still type") << u"us,ru"_s << QStringList{u"x"_s, u"Return"_s} << u"abx"_s;
}

void BoxKeysTest::inputBoxAltChord()
{
    QFETCH(QString, layouts);
    QFETCH(QStringList, keys);
    QFETCH(QString, answer);
    QVERIFY(run(u"setxkbmap"_s, {u"-layout"_s, layouts}));
    pressInBox(keys, u"ab"_s);
    QCOMPARE(rt::inputBox(u"Введите ваше имя"_s), answer);
}

void BoxKeysTest::cleanupTestCase()
{
    run(u"setxkbmap"_s, {u"-layout"_s, u"us"_s});
}

QTEST_MAIN(BoxKeysTest)
#include "tst_box_keys.moc"
