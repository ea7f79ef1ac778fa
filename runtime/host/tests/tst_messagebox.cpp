#include "runtime/host/dialogs.h"
#include "runtime/testing/modalanswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <algorithm>

using namespace Qt::StringLiterals;

// The real message box, read from inside its own event loop.
class MessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    void staysOnScreen_data();
    void staysOnScreen();
};

static QString sentences(int count)
{
    QStringList text;
    for (int i = 0; i < count; ++i)
        text << u"Это предложение номер %1 сообщения, которое растет без конца."_s.arg(i + 1);
    return text.join(u' ');
}

// Whether what shows the box's text shows all of it: a label as tall as its wrapped text with
// no word running past its edge, or a view that wraps anywhere and scrolls.
static bool shownWhole(const QMessageBox* box, QString* why)
{
    for (const QTextEdit* view : box->findChildren<QTextEdit*>()) {
        if (!view->isVisible())
            continue;
        if (view->toPlainText() != box->text())
            return *why = u"the view holds another text"_s, false;
        if (view->horizontalScrollBar()->maximum() > 0 || view->document()->size().width() > view->viewport()->width())
            return *why = u"the view's text is wider than the view"_s, false;
        // It looks like the label it stands for: on the box's background, in its text colour,
        // from its edge.
        if (view->palette().color(QPalette::Base) != box->palette().color(QPalette::Window)
            || view->palette().color(QPalette::Text) != box->palette().color(QPalette::WindowText))
            return *why = u"the view is not in the box's colours"_s, false;
        if (view->document()->documentMargin() != 0 || view->frameShape() != QFrame::NoFrame)
            return *why = u"the view's text is inset from its edge"_s, false;
        const QRect placed(view->mapTo(box, QPoint(0, 0)), view->size());
        if (!box->rect().contains(placed))
            return *why = u"the view runs past the box"_s, false;
        for (const QAbstractButton* button : box->buttons()) {
            if (placed.intersects(QRect(button->mapTo(box, QPoint(0, 0)), button->size())))
                return *why = u"the view covers a button"_s, false;
        }
        return true;
    }
    const auto* label = box->findChild<QLabel*>(u"qt_msgbox_label"_s);
    if (!label || !label->isVisible())
        return *why = u"nothing shows the text"_s, false;
    const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 1 << 24),
                                                           Qt::TextWordWrap, label->text());
    if (needed.width() > label->width())
        return *why = u"a word of %1 px runs past the label's %2 px"_s.arg(needed.width()).arg(label->width()), false;
    if (label->height() < label->heightForWidth(label->width()))
        return *why = u"the label is shorter than its text"_s, false;
    return true;
}

void MessageBoxTest::staysOnScreen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPalette>("desktop");
    const QPalette own = QApplication::palette();
    QTest::newRow("a short text") << u"Привет, Вася"_s << own;
    QTest::newRow("a paragraph of 60 sentences") << sentences(60) << own;
    QTest::newRow("600 sentences, taller than the screen") << sentences(600) << own;
    QTest::newRow("a greeting of a 40,000-character name") << u"Привет, "_s + QString(40000, u'я') << own;
    QTest::newRow("one word of 5,000 letters") << QString(5000, u'ж') << own;
    // Light text on dark windows, dark text in white fields.
    QPalette darkWindows = own;
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        darkWindows.setColor(group, QPalette::Window, QColor(40, 40, 48));
        darkWindows.setColor(group, QPalette::WindowText, QColor(230, 230, 230));
        darkWindows.setColor(group, QPalette::Base, Qt::white);
        darkWindows.setColor(group, QPalette::Text, Qt::black);
    }
    QTest::newRow("one word of 5,000 letters, on dark windows with white fields")
        << QString(5000, u'ж') << darkWindows;
}

// The box lies within the screen's available area, its OK button inside it; the whole text
// can be read and is still the box's text.
void MessageBoxTest::staysOnScreen()
{
    QFETCH(QString, text);
    QFETCH(QPalette, desktop);
    const QPalette before = QApplication::palette();
    QApplication::setPalette(desktop);
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    QRect screen, box;
    int clientWidth = 0;
    QList<QRect> buttons;
    QString seen, why;
    bool whole = false, inView = false;
    rt::testing::whenModalShown([&](QWidget* modal) {
        auto* dialog = qobject_cast<QMessageBox*>(modal);
        if (!dialog)
            return;
        screen = dialog->screen()->availableGeometry();
        box = dialog->frameGeometry();
        clientWidth = dialog->width();
        seen = dialog->text();
        whole = shownWhole(dialog, &why);
        const QList<QTextEdit*> views = dialog->findChildren<QTextEdit*>();
        inView = std::any_of(views.cbegin(), views.cend(), [](const QTextEdit* view) { return view->isVisible(); });
        for (const QAbstractButton* button : dialog->buttons())
            buttons << QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
        dialog->buttons().first()->click();
    });
    QCOMPARE(rt::msgBox(text, rt::MsgBoxInformation, u"Пример окна сообщения"_s), int(rt::MsgBoxOk));
    QCOMPARE(seen, text);
    QVERIFY2(whole, qPrintable(why));
    QVERIFY2(screen.contains(box), qPrintable(u"the box is %1 x %2 px at %5, %6 on a screen of %3 x %4"_s.arg(box.width())
                                                  .arg(box.height()).arg(screen.width()).arg(screen.height()).arg(box.x()).arg(box.y())));
    QCOMPARE(buttons.size(), 1);
    for (const QRect& button : buttons)
        QVERIFY(box.contains(button));
    // No wider than the widest of the other boxes: the whole screen up to 1024 px, 480 px
    // less above, at most 1000 px.
    const int widest = screen.width() <= 1024 ? screen.width() : std::min(screen.width() - 480, 1000);
    QVERIFY2(clientWidth <= widest, qPrintable(u"%1 px wide, the widest %2"_s.arg(clientWidth).arg(widest)));
    // A text that needs a view takes the box to two thirds of the screen, or to the widest.
    if (inView) {
        const int least = std::min(screen.width() * 2 / 3, widest);
        QVERIFY2(clientWidth >= least, qPrintable(u"%1 px wide, at least %2"_s.arg(clientWidth).arg(least)));
    }
}

#ifdef WIDE_SCREEN
// The same on a screen of 1920 x 1080 pixels, where a box is narrower than two thirds of it.
int main(int argc, char** argv)
{
    QTemporaryDir dir;
    QFile screens(dir.filePath(u"screens.json"_s));
    if (!dir.isValid() || !screens.open(QIODevice::WriteOnly))
        return 1;
    screens.write(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1920, "height": 1080,
                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    QApplication application(argc, argv);
    MessageBoxTest test;
    return QTest::qExec(&test, argc, argv);
}
#else
QTEST_MAIN(MessageBoxTest)
#endif
#include "tst_messagebox.moc"
