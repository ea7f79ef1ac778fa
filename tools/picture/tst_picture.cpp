#include "tools/picture/picture.h"
#include "tools/picture/wayland_log.h"

#include <QPainter>
#include <QTest>

class TestPicture : public QObject
{
    Q_OBJECT

private slots:
    void textContrast_data();
    void textContrast();
    void blank();
    void drawnArea();
    void pixelsOfTwips_data();
    void pixelsOfTwips();
    void fieldInterior_data();
    void fieldInterior();
    void waylandSizes();
    void waylandKeyboard();
    void waylandKeysAfterMark();
};

namespace {

// A field of BACK with a stroke of TEXT across it, as a digit draws.
QImage field(QColor back, QColor text)
{
    QImage image(60, 20, QImage::Format_RGB32);
    image.fill(back);
    QPainter painter(&image);
    // The stroke covers 80 of the 1200 pixels, so BACK stays the most common colour and is taken
    // for the background.
    painter.fillRect(10, 5, 8, 10, text);
    return image;
}

// A protocol log of a box that was given the keyboard and typed into, the Return at its end.
const QByteArray boxLog = R"([1.000]  -> wl_compositor@4.create_region(new id wl_region@17)
[1.001]  -> xdg_wm_base@19.get_xdg_surface(new id xdg_surface@20, wl_surface@16)
[1.002]  -> xdg_surface@20.get_toplevel(new id xdg_toplevel@21)
[1.003]  -> xdg_toplevel@21.set_title("Пример окна ввода")
[1.004]  -> wl_region@18.add(3, 30, 200, 94)
[1.005]  -> wl_surface@16.set_opaque_region(wl_region@18)
[1.006] xdg_surface@20.configure(2)
[1.007]  -> xdg_surface@20.set_window_geometry(0, 0, 206, 127)
[1.008] wl_keyboard@7.enter(3, wl_surface@16, array[0])
[1.009] wl_keyboard@7.key(5, 10, 42, 1)
[1.010] wl_keyboard@7.key(7, 10, 23, 1)
[1.011] wl_keyboard@7.key(8, 18, 42, 0)
[1.012] wl_keyboard@7.key(10, 18, 23, 0)
[1.013] wl_keyboard@7.key(11, 26, 47, 1)
)";

} // namespace

void TestPicture::textContrast_data()
{
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("grey text of a disabled field") << QColor(239, 239, 239) << QColor(160, 160, 160) << 2.27;
    QTest::newRow("light text on a dark palette") << QColor(49, 54, 59) << QColor(161, 169, 177) << 5.13;
    // With one colour the farthest luminance is the background's own, and the ratio falls to 1.
    QTest::newRow("nothing written") << QColor(Qt::white) << QColor(Qt::white) << 1.0;
}

void TestPicture::textContrast()
{
    QFETCH(QColor, back);
    QFETCH(QColor, text);
    QFETCH(double, ratio);
    // Rounded to two decimals, as the expected ratios are written.
    QCOMPARE(std::round(picture::textContrast(field(back, text)) * 100) / 100, ratio);
}

void TestPicture::blank()
{
    QVERIFY(picture::isBlank(field(Qt::white, Qt::white)));
    // One level of difference is enough: the check counts exact colours and has no tolerance.
    QVERIFY(!picture::isBlank(field(Qt::white, QColor(254, 254, 254))));
}

void TestPicture::drawnArea()
{
    QImage screen(100, 80, QImage::Format_RGB32);
    screen.fill(Qt::black);
    // The painter is a temporary, so painting has ended before the image is read. The colour is
    // one step from black, which must still count as drawn.
    QPainter(&screen).fillRect(20, 10, 30, 40, QColor(1, 0, 0));
    QCOMPARE(picture::drawnArea(screen), QRect(20, 10, 30, 40));
    screen.fill(Qt::black);
    QCOMPARE(picture::drawnArea(screen), screen.rect());
}

void TestPicture::pixelsOfTwips_data()
{
    QTest::addColumn<double>("twips");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("pixels");
    QTest::newRow("deprecalc's width") << 4350.0 << 1.0 << 290;
    QTest::newRow("weekspin's width at 1.5") << 4605.0 << 1.5 << 461;
    QTest::newRow("under half a pixel") << 7.0 << 1.0 << 0;
    QTest::newRow("over half a pixel") << 8.0 << 1.0 << 1;
    // The form is laid out in whole pixels, which Qt then scales.
    QTest::newRow("rounded before it is scaled") << 7.0 << 2.0 << 0;
}

void TestPicture::pixelsOfTwips()
{
    QFETCH(double, twips);
    QFETCH(double, scale);
    QFETCH(int, pixels);
    QCOMPARE(picture::pixelsOfTwips(twips, scale), pixels);
}

void TestPicture::fieldInterior_data()
{
    QTest::addColumn<QRectF>("field");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QRect>("interior");
    const QRectF text5(2760, 2040, 1575, 375);  // Text5 of deprecalc
    QTest::newRow("scale 1") << text5 << 1.0 << QRect(187, 139, 99, 19);
    QTest::newRow("scale 1.5") << text5 << 1.5 << QRect(281, 209, 148, 28);
    QTest::newRow("scale 2") << text5 << 2.0 << QRect(374, 278, 198, 38);
    // Placed as the runtime places it: on the same pixels as Text5.
    QTest::newRow("off the pixel grid") << QRectF(2767, 2047, 1575, 375) << 2.0 << QRect(374, 278, 198, 38);
}

void TestPicture::fieldInterior()
{
    QFETCH(QRectF, field);
    QFETCH(double, scale);
    QFETCH(QRect, interior);
    QCOMPARE(picture::fieldInterior(field.left(), field.top(), field.width(), field.height(), scale), interior);
}

void TestPicture::waylandSizes()
{
    const WaylandLog log(boxLog);
    QCOMPARE(log.surfaceOf("xdg_toplevel@21"), QString("wl_surface@16"));
    // The outer size comes from set_window_geometry, the client size from the region that was made
    // opaque, 200 x 94 at (3, 30) inside it.
    QCOMPARE(log.outerSize("xdg_toplevel@21"), QSize(206, 127));
    QCOMPARE(log.clientSize("xdg_toplevel@21"), QSize(200, 94));
    // A toplevel the log does not mention has an empty size, not an error.
    QVERIFY(log.outerSize("xdg_toplevel@33").isEmpty());
}

void TestPicture::waylandKeyboard()
{
    QVERIFY(WaylandLog(boxLog).hasKeyboard("xdg_toplevel@21"));
    // After a leave no surface has the keyboard, though the earlier enter is still in the log.
    QVERIFY(!WaylandLog(boxLog + "[1.014] wl_keyboard@7.leave(18, wl_surface@16)\n").hasKeyboard("xdg_toplevel@21"));
    const QByteArray beforeEnter = boxLog.left(boxLog.indexOf("[1.008]"));
    QVERIFY(!WaylandLog(beforeEnter).hasKeyboard("xdg_toplevel@21"));
}

void TestPicture::waylandKeysAfterMark()
{
    // Shift is no key of its own: "Iv" is two presses.
    QCOMPARE(WaylandLog(boxLog).keyPresses(), 2);
    // From this mark on the log has two releases and one press, code 47, so only that press
    // counts.
    QCOMPARE(WaylandLog(boxLog, boxLog.indexOf("[1.011]")).keyPresses(), 1);
    // A mark at the end of the log leaves nothing to count.
    QCOMPARE(WaylandLog(boxLog, boxLog.size()).keyPresses(), 0);
}

QTEST_GUILESS_MAIN(TestPicture)
#include "tst_picture.moc"
