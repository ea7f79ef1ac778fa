#include "raised.h"
#include "runtime/lib/conversion.h"
#include "runtime/lib/error.h"

#include <QLocale>
#include <QTest>

// How a run-time error report quotes what the user typed.
class ErrorTest : public QObject {
    Q_OBJECT
private slots:
    void quoted_data();
    void quoted();
    void reportOfTypedText();
    void message();
};

namespace {

QString repeated(const QString& piece, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

} // namespace

void ErrorTest::quoted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const QString forty = repeated(QStringLiteral("ab%1"), 10);
    QTest::newRow("short text with placeholders") << "x%1y%0z%2" << "«x%1y%0z%2»";
    QTest::newRow("exactly forty characters") << forty << "«" + forty + "»";
    QTest::newRow("long text with %1 and %0")
        << forty + QStringLiteral("%0%1%2") << "«" + forty + "…» (46 знаков)";
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    QTest::newRow("emoji sequences are whole characters")
        << repeated(family, 45) << "«" + repeated(family, 40) + "…» (45 знаков)";
    QTest::newRow("thirty emoji sequences are not cut") << repeated(family, 30) << "«" + repeated(family, 30) + "»";
    const QString shortI = QStringLiteral("\u0438\u0306");
    QTest::newRow("letters with marks are whole characters")
        << repeated(shortI, 50) << "«" + repeated(shortI, 40) + "…» (50 знаков)";
    const QString flag = QStringLiteral("\U0001F1F7\U0001F1FA");
    QTest::newRow("a flag after 39 letters is kept whole")
        << QString(39, u'a') + flag + QStringLiteral("bc") << "«" + QString(39, u'a') + flag + "…» (42 знаков)";
}

void ErrorTest::quoted()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(rt::quoted(text), expected);
}

void ErrorTest::reportOfTypedText()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const QString typed = QStringLiteral("%1") + QString(50, u'x');
    const auto error = raised([&] { rt::toDouble(typed); });
    QVERIFY(error);
    QCOMPARE(error->message(),
             QStringLiteral("Ошибка выполнения 13: Несоответствие типа.\nТекст «%1")
                 + QString(38, u'x') + QStringLiteral("…» (52 знаков) не является числом"));
}

void ErrorTest::message()
{
    const rt::RuntimeError error(1004, QStringLiteral("Сервер: %1 и %0"), QStringLiteral("%2"));
    QCOMPARE(error.message(), QStringLiteral("Ошибка выполнения 1004: Сервер: %1 и %0.\n%2"));
}

QTEST_APPLESS_MAIN(ErrorTest)
#include "tst_error.moc"
