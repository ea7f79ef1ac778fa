// The day-count label's narrowed font: for each desktop font, size, text and width, the
// narrowing is the one the search by single steps of stretch finds (kept here as the
// reference), and the text fits within the width wherever a stretch can make it.
#include "daycount/labelfit.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int narrowest = 50;

// The reference: from the stretch that scales the natural width to the width, one step down
// at a time until the text fits, no narrower than 50.
QFont bySingleSteps(QFont font, const QString& text, int width)
{
    const int natural = QFontMetrics(font).horizontalAdvance(text);
    if (natural <= width)
        return font;
    for (int stretch = std::max(narrowest, 100 * width / natural); stretch >= narrowest; --stretch) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            break;
    }
    return font;
}

} // namespace

class LabelFitTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void asTheSearchBySingleSteps_data();
    void asTheSearchBySingleSteps();
};

void LabelFitTest::initTestCase()
{
    QLocale::setDefault(QLocale(u"ru_RU"_s));
}

void LabelFitTest::asTheSearchBySingleSteps_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    const QStringList texts = {
        daycount::widestDayCount(),
        u"От 17.05.1960 до 21.12.2024 прошло 23594 дней"_s,
        u"От 21.12.2024 до 31.12.9999 осталось 2913535 дней"_s,
    };
    for (const char* family : {"DejaVu Sans", "Liberation Sans", "PT Sans", "Nimbus Sans", "URW Bookman"}) {
        for (const double points : {8.0, 9.0, 10.0, 12.0}) {
            QFont font(QString::fromLatin1(family));
            font.setPointSizeF(points);
            for (int t = 0; t < texts.size(); ++t) {
                const int natural = QFontMetrics(font).horizontalAdvance(texts[t]);
                // From no narrowing through the narrowest stretch, and past it.
                for (int percent = 105; percent >= 40; percent -= 3) {
                    const int width = natural * percent / 100;
                    QTest::addRow("%s %g pt, text %d, %d px", family, points, t, width) << font << texts[t] << width;
                }
            }
        }
    }
}

void LabelFitTest::asTheSearchBySingleSteps()
{
    QFETCH(QFont, font);
    QFETCH(QString, text);
    QFETCH(int, width);
    QVERIFY2(QFontInfo(font).family().startsWith(font.family()),
             qPrintable(u"%1 is not installed (tools/deps.sh installs it)"_s.arg(font.family())));
    const QFont expected = bySingleSteps(font, text, width);
    const QFont fitted = daycount::narrowedToFit(font, text, width);
    QCOMPARE(fitted.stretch(), expected.stretch());
    QCOMPARE(fitted, expected);
    if (fitted.stretch() != narrowest)
        QVERIFY(QFontMetrics(fitted).horizontalAdvance(text) <= width);
}

QTEST_MAIN(LabelFitTest)
#include "tst_daycount_labelfit.moc"
