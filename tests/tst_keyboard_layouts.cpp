// Accelerators from the physical key on an X server with a Russian and a Latin layout,
// whichever is active: the keys are pressed through the server (XTEST), as a user's are.
// Built once for each program (PROGRAM, FORM_HEADER); the table holds the rows of all.
#include FORM_HEADER
#include "runtime/testing/scripteddialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Tells when a key has reached the application.
class KeySeen : public QObject {
public:
    explicit KeySeen(Qt::Key key) : key_(key) { QCoreApplication::instance()->installEventFilter(this); }
    bool seen = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == key_)
            seen = true;
        return false;
    }

private:
    Qt::Key key_;
};

} // namespace

class KeyboardLayoutsTest : public QObject {
    Q_OBJECT
private slots:
    void altChord_data();
    void altChord();
};

void KeyboardLayoutsTest::altChord_data()
{
    QTest::addColumn<QString>("layouts");  // for setxkbmap, the active one first
    QTest::addColumn<QString>("keys");     // for xdotool
    QTest::addColumn<QString>("typed");    // into Text1 first
    QTest::addColumn<QString>("text1");    // afterwards, with the "1" typed after the chord
    QTest::addColumn<QString>("text2");
    QTest::addColumn<int>("boxes");

    struct Row {
        const char* program;
        const char* name;
        const char* layouts;
        const char* keys;
        QString typed, text1, text2;
        int boxes;
    };
    // Whichever layout matched the chord, a button's accelerator leaves the focus in Text1,
    // where the next key typed arrives.
    const Row rows[] = {
        {"strshift", "Latin layout: Alt and the key of З reverses", "us,ru", "alt+p", u"abc"_s, u"abc1"_s, u"cba"_s, 0},
        {"strshift", "Russian layout: Alt+З reverses", "ru,us", "alt+Cyrillic_ze", u"abc"_s, u"abc1"_s, u"cba"_s, 0},
        {"strshift", "Latin layout: Alt and the key of П rotates", "us,ru", "alt+g", u"abcd"_s, u"abcd1"_s, u"cdab"_s, 0},
        {"strshift", "Russian layout: Alt+П rotates", "ru,us", "alt+Cyrillic_pe", u"abcd"_s, u"abcd1"_s, u"cdab"_s, 0},
        {"strshift", "Latin layout: Alt and the key of С shifts", "us,ru", "alt+c", u"abc"_s, u"abc1"_s, u"cde"_s, 0},
        {"strshift", "Russian layout: Alt+С shifts", "ru,us", "alt+Cyrillic_es", u"abc"_s, u"abc1"_s, u"cde"_s, 0},
        {"strshift", "Alt and a key of no accelerator types nothing", "us,ru", "alt+q", u"abc"_s, u"abc1"_s, QString(), 0},
        {"deprecalc", "Latin layout: Alt+D calculates", "us,ru", "alt+d", QString(), u"1"_s, QString(), 1},
        {"deprecalc", "Russian layout: Alt+В calculates", "ru,us", "alt+Cyrillic_ve", QString(), u"1"_s, QString(), 1},
        {"deprecalc", "Alt and a key of no accelerator types nothing", "us,ru", "alt+x", QString(), u"1"_s, QString(), 0},
    };
    for (const Row& row : rows) {
        if (QLatin1String(row.program) != QLatin1String(PROGRAM))
            continue;
        QTest::newRow(row.name) << QString::fromLatin1(row.layouts) << QString::fromLatin1(row.keys) << row.typed
                                << row.text1 << row.text2 << row.boxes;
    }
}

void KeyboardLayoutsTest::altChord()
{
    QFETCH(QString, layouts);
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    QFETCH(QString, text1);
    QFETCH(QString, text2);
    QFETCH(int, boxes);
    QCOMPARE(QGuiApplication::platformName(), u"xcb"_s);
    QVERIFY(run(u"setxkbmap"_s, {u"-layout"_s, layouts}));

    rt::testing::ScriptedDialogs dialogs;
    Form1 form;
    form.start();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* field = form.findChild<QLineEdit*>(u"Text1"_s);
    auto* result = form.findChild<QLineEdit*>(u"Text2"_s);
    field->setText(typed);
    QTRY_VERIFY(field->hasFocus());

    KeySeen after(Qt::Key_F12);
    QVERIFY(run(u"xdotool"_s, {u"key"_s, keys}));
    // The chord has been through the server and back once a key pressed after it arrives;
    // a button that it pressed is seen to click a moment later.
    QVERIFY(run(u"xdotool"_s, {u"key"_s, u"F12"_s}));
    QTRY_VERIFY(after.seen);
    QTRY_COMPARE(dialogs.shown().size(), boxes);
    if (result)
        QTRY_COMPARE(result->text(), text2);
    QCOMPARE(QApplication::focusWidget(), field);
    KeySeen digit(Qt::Key_1);
    QVERIFY(run(u"xdotool"_s, {u"key"_s, u"1"_s}));
    QTRY_VERIFY(digit.seen);
    QCOMPARE(field->text(), text1);
    run(u"setxkbmap"_s, {u"-layout"_s, u"us"_s});
}

QTEST_MAIN(KeyboardLayoutsTest)
#include "tst_keyboard_layouts.moc"
