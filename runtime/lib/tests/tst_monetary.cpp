#include "runtime/lib/conversion.h"
#include "runtime/lib/format.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

// A desktop whose monetary and numeric settings differ (LANG=ru_RU.UTF-8
// LC_NUMERIC=en_US.UTF-8, set before Qt reads them): currency takes its signs, symbol and
// placement from the monetary settings alone, the other number formats from the numeric ones.
class MonetaryTest : public QObject {
    Q_OBJECT
private slots:
    void currency_data();
    void currency();
};

void MonetaryTest::currency_data()
{
    QTest::addColumn<QByteArray>("monetary");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    constexpr double sample = 4654646.544564;
    QTest::newRow("Currency from LANG") << QByteArray() << sample << "Currency" << u"4\u00a0654\u00a0646,54\u00a0₽"_s;
    QTest::newRow("negative Currency from LANG") << QByteArray() << -sample << "Currency" << u"-4\u00a0654\u00a0646,54\u00a0₽"_s;
    QTest::newRow("Currency from LC_MONETARY") << "de_DE.UTF-8"_ba << sample << "Currency" << u"4.654.646,54\u00a0€"_s;
    QTest::newRow("Standard from LC_NUMERIC") << QByteArray() << sample << "Standard" << u"4,654,646.54"_s;
    QTest::newRow("Fixed from LC_NUMERIC") << "de_DE.UTF-8"_ba << sample << "Fixed" << u"4654646.54"_s;
}

void MonetaryTest::currency()
{
    QFETCH(QByteArray, monetary);
    QFETCH(double, value);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    if (monetary.isEmpty())
        qunsetenv("LC_MONETARY");
    else
        qputenv("LC_MONETARY", monetary);
    // The settings are read again when the default locale changes.
    QLocale::setDefault(QLocale::c());
    rt::format(0.0, u"Fixed");
    QLocale::setDefault(QLocale::system());

    const QString text = rt::format(value, name);
    QCOMPARE(text, expected);
    // What the format wrote reads back, currency with the monetary signs.
    QCOMPARE(rt::toDouble(text), std::round(value * 100) / 100);
}

int main(int argc, char** argv)
{
    qunsetenv("LC_ALL");
    qunsetenv("LC_MONETARY");
    qputenv("LANG", "ru_RU.UTF-8");
    qputenv("LC_NUMERIC", "en_US.UTF-8");
    MonetaryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_monetary.moc"
