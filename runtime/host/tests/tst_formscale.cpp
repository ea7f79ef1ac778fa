#include "runtime/host/formscale.h"

#include <QTest>

class FormScaleTest : public QObject {
    Q_OBJECT
private slots:
    void cornersAndRoundTrip_data();
    void cornersAndRoundTrip();
};

void FormScaleTest::cornersAndRoundTrip_data()
{
    QTest::addColumn<QPointF>("topLeft");  // in the form's units
    QTest::addColumn<QPointF>("bottomRight");
    QTest::addColumn<QSizeF>("client");  // twips
    QTest::newRow("unit square") << QPointF(0, 0) << QPointF(1, 1) << QSizeF(6000, 3000);
    QTest::newRow("origin inside, as the clock face has it") << QPointF(-1, -1) << QPointF(10.0 / 3, 1)
                                                             << QSizeF(7000, 2600);
    QTest::newRow("y running upwards") << QPointF(0, 100) << QPointF(200, 0) << QSizeF(3000, 1500);
    QTest::newRow("both axes backwards") << QPointF(5, 5) << QPointF(-5, -5) << QSizeF(1500, 1500);
}

void FormScaleTest::cornersAndRoundTrip()
{
    QFETCH(QPointF, topLeft);
    QFETCH(QPointF, bottomRight);
    QFETCH(QSizeF, client);
    const rt::FormScale scale(topLeft, bottomRight, client);
    QCOMPARE(scale.toTwips(topLeft), QPointF(0, 0));
    QCOMPARE(scale.toTwips(bottomRight), QPointF(client.width(), client.height()));
    QCOMPARE(scale.toUnits(QPointF(client.width(), client.height())), bottomRight);
    const QPointF middle((topLeft + bottomRight) / 2);
    QCOMPARE(scale.toUnits(scale.toTwips(middle)), middle);
    // A size is a distance: the whole extent is the client area's, whichever way an axis runs.
    const QSizeF extent(std::abs(bottomRight.x() - topLeft.x()), std::abs(bottomRight.y() - topLeft.y()));
    QCOMPARE(scale.toTwips(extent), client);
    QCOMPARE(scale.toUnits(client), extent);
    // The same units over a client area twice the size.
    const rt::FormScale wider = scale.over(client * 2);
    QCOMPARE(wider.toTwips(bottomRight), QPointF(client.width() * 2, client.height() * 2));
    QCOMPARE(wider.toTwips(extent), client * 2);
    // Without a scale of its own, a form's units are twips.
    QCOMPARE(rt::FormScale().toTwips(middle), middle);
    QCOMPARE(rt::FormScale().toUnits(extent), extent);
}

QTEST_MAIN(FormScaleTest)
#include "tst_formscale.moc"
