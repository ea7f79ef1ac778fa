// The day-count label, drawn: for each desktop font, size and width, the widest count stands
// on its one line within the width it is fitted to, narrowed no more than it takes, and a
// label it fits unnarrowed is drawn as any label.
#include "daycount/daycountlabel.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int labelHeight = 25;  // 375 twips, as the form gives it

// A framed label as the form's, `width` pixels wide, showing `text`.
void describe(rt::Label& label, const QFont& font, int width, const QString& text)
{
    label.setFont(font);
    label.setBorderStyle(1);
    label.resize(width, labelHeight);
    label.setCaption(text);
}

QImage drawn(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    widget.render(&image);
    return image;
}

// The columns and rows that the text inks within the frame: what differs from the
// background by more than antialiasing's faintest.
QRect inked(const QImage& image, int frame)
{
    const QRgb background = image.pixel(frame + 1, image.height() - frame - 1);
    QRect ink;
    for (int y = frame; y < image.height() - frame; ++y) {
        for (int x = frame; x < image.width() - frame; ++x) {
            if (std::abs(qGray(image.pixel(x, y)) - qGray(background)) > 48)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

} // namespace

class LabelFitTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void fitsNarrowedAsLittleAsNeeded_data();
    void fitsNarrowedAsLittleAsNeeded();
    void refitsToANewFont();
};

void LabelFitTest::initTestCase()
{
    QLocale::setDefault(QLocale(u"ru_RU"_s));
}

void LabelFitTest::fitsNarrowedAsLittleAsNeeded_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("width");
    const QString widest = daycount::widestDayCount();
    for (const char* family : {"DejaVu Sans", "Liberation Sans", "PT Sans", "Nimbus Sans", "URW Bookman"}) {
        // To past the form font's largest, 10 px; a line of 12 px no longer fits the height.
        for (const int pixels : {8, 10, 11}) {
            QFont font(QString::fromLatin1(family));
            font.setPixelSize(pixels);
            // The frame, the margins and an "x" beside the text.
            const QFontMetrics metrics(font);
            const int beside = 2 + metrics.horizontalAdvance(u'x');
            const int natural = metrics.horizontalAdvance(widest);
            // From no narrowing to half the width.
            for (int percent = 110; percent >= 50; percent -= 6) {
                const int width = beside + natural * percent / 100;
                QTest::addRow("%s %d px, %d%% of the count's width", family, pixels, percent) << font << width;
            }
        }
    }
}

void LabelFitTest::fitsNarrowedAsLittleAsNeeded()
{
    QFETCH(QFont, font);
    QFETCH(int, width);
    QVERIFY2(QFontInfo(font).family().startsWith(font.family()),
             qPrintable(u"%1 is not installed (tools/deps.sh installs it)"_s.arg(font.family())));
    const QString widest = daycount::widestDayCount();
    daycount::DayCountLabel label(nullptr);
    describe(label, font, width, widest);
    label.fitToWidestDayCount();
    QCOMPARE(label.text(), widest);
    QCOMPARE(label.font(), font);
    const QImage image = drawn(label);
    const QRect ink = inked(image, label.frameWidth());

    // Within the frame less an "x", from half an "x" in, where the label sets its text, and
    // on one line.
    const QFontMetrics metrics(font);
    const int x = metrics.horizontalAdvance(u'x');
    const int room = width - 2 * label.frameWidth() - x;
    const int end = label.frameWidth() + x / 2 + room;
    QVERIFY2(ink.right() < end + 1, qPrintable(u"the text ends at %1 of %2"_s.arg(ink.right()).arg(end)));
    QVERIFY2(ink.bottom() < ink.top() + metrics.height(), "the text takes more than one line");
    QVERIFY(label.heightForWidth(label.width()) <= label.height());

    // Drawn unnarrowed, in a label wide enough, the text ends as much further on as the
    // label narrows it.
    rt::Label wide(nullptr);
    describe(wide, font, 2 * width + 100, widest);
    const QRect wideInk = inked(drawn(wide), wide.frameWidth());
    QCOMPARE(ink.left(), wideInk.left());
    const double narrowed = ink.left() + (wideInk.right() + 1 - ink.left()) * label.narrowing();
    QVERIFY2(std::abs(ink.right() + 1 - narrowed) <= 1.5,
             qPrintable(u"the text ends at %1, narrowed %2 it would end at %3"_s.arg(ink.right() + 1)
                            .arg(label.narrowing()).arg(narrowed)));
    // The text's advance reaches to within a pixel of the end.
    const double natural = QFontMetricsF(font).horizontalAdvance(widest);
    if (natural <= room) {
        QCOMPARE(label.narrowing(), 1.0);
        rt::Label plain(nullptr);
        describe(plain, font, width, widest);
        QCOMPARE(image, drawn(plain));
    } else {
        QVERIFY2(natural * label.narrowing() <= room + 1e-9 && natural * label.narrowing() > room - 1,
                 qPrintable(u"narrowed %1, the text's %2 px take %3 of %4"_s.arg(label.narrowing())
                                .arg(natural).arg(natural * label.narrowing()).arg(room)));
    }
}

// A font set later, or a size, narrows the text anew.
void LabelFitTest::refitsToANewFont()
{
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(10);
    const QString widest = daycount::widestDayCount();
    const int width = QFontMetrics(font).horizontalAdvance(widest) * 9 / 10;
    daycount::DayCountLabel label(nullptr);
    describe(label, font, width, widest);
    label.fitToWidestDayCount();
    const double fitted = label.narrowing();
    QVERIFY(fitted < 1);
    font.setPixelSize(12);
    label.setFont(font);
    QVERIFY(label.narrowing() < fitted);
    QVERIFY(label.heightForWidth(label.width()) <= label.height());
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    label.resize(4 * width, labelHeight);
    QTRY_COMPARE(label.narrowing(), 1.0);
}

QTEST_MAIN(LabelFitTest)
#include "tst_daycount_labelfit.moc"
