// Lays out one program's form (FORM_HEADER, built once for each program by
// suite_form_fonts_test) under the desktop fonts of common Linux desktops and checks that what
// its description gives fits: every label's caption, word-wrapped, within its box, every
// option button's on its line, and the printed lines within the client area, each name clear
// of its value. What the program's form shows beyond its first captions is its FORM_FONTS
// header's (runtime/testing/formfonts.h).
#include FORM_HEADER
#include FORM_FONTS

#include "runtime/host/label.h"
#include "runtime/host/optionbutton.h"
#include "runtime/host/printlayout.h"
#include "runtime/testing/fixedclock.h"
#include "runtime/testing/scripteddialogs.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QTest>

using namespace Qt::StringLiterals;

// The family that draws a font, without the foundry that Qt adds where two give one name.
static QString familyOf(const QFont& font)
{
    const QString family = QFontInfo(font).family();
    return family.left(family.indexOf(u" ["_s));
}

class FormFontsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void fits_data();
    void fits();

private:
    [[nodiscard]] static bool labelFits(const rt::Label* label);
    [[nodiscard]] static bool printedLinesFit(const Form1& form);

    QFont desktop;
};

void FormFontsTest::initTestCase()
{
    desktop = QApplication::font();
    QLocale::setDefault(QLocale(u"ru_RU"_s));
}

void FormFontsTest::cleanup()
{
    QApplication::setFont(desktop);
}

void FormFontsTest::fits_data()
{
    QTest::addColumn<QString>("family");
    for (const char* family : {"DejaVu Sans", "Liberation Sans", "PT Sans", "Nimbus Sans", "URW Bookman"})
        QTest::newRow(family) << QString::fromLatin1(family);
}

void FormFontsTest::fits()
{
    QFETCH(QString, family);
    const QFont font(family, 10);
    QVERIFY2(familyOf(font) == family,
             qPrintable(u"%1 is not installed (tools/deps.sh installs it)"_s.arg(family)));
    QApplication::setFont(font);

    // A Sunday in September: the longest day and month names.
    rt::testing::FixedClock clock(QDateTime(QDate(2024, 9, 29), QTime(22, 58, 58)));
    rt::testing::ScriptedDialogs dialogs;
    Form1 form;
    QCOMPARE(familyOf(form.font()), family);
    form.start();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(FormFonts::settle(form));

    const QList<rt::Label*> labels = form.findChildren<rt::Label*>();
    for (rt::Label* label : labels) {
        for (const QString& caption : FormFonts::captionsOf(form, label)) {
            label->setCaption(caption);
            QVERIFY(labelFits(label));
        }
    }
    // An option button's caption stays on its one line.
    for (const rt::OptionButton* option : form.findChildren<rt::OptionButton*>())
        QVERIFY2(option->sizeHint().width() <= option->width(),
                 qPrintable(u"%1 \"%2\" takes %3 of %4 px"_s.arg(option->objectName(), option->text())
                                .arg(option->sizeHint().width()).arg(option->width())));
    QVERIFY(printedLinesFit(form));
}

// The label draws its text in its contents less its margin, and a framed one sets it in
// further by its indent, half an "x", at the aligned edges; narrowed, it lays the text out
// in a box as much wider.
bool FormFontsTest::labelFits(const rt::Label* label)
{
    const double narrowing = FormFonts::narrowingOf(label);
    const QFontMetricsF metrics(label->font());
    const int margin = label->margin();
    QRectF box = QRectF(label->contentsRect().adjusted(margin, margin, -margin, -margin));
    if (label->indent() < 0 && label->frameWidth() > 0) {
        const double indent = QFontMetrics(label->font()).horizontalAdvance(u'x') / 2;
        box.adjust(indent, indent, 0, 0);
    }
    QRectF text = metrics.boundingRect(QRectF(box.topLeft(), QSizeF(box.width() / narrowing, 100000)),
                                       int(label->alignment()) | Qt::TextWordWrap, label->text());
    text.setWidth(text.width() * narrowing);
    if (text.width() <= box.width() && text.height() <= box.height())
        return true;
    qWarning("%s", qPrintable(u"%1 \"%2\" takes %3 x %4 px of %5 x %6"_s.arg(label->objectName(), label->text())
                                  .arg(text.width()).arg(text.height()).arg(box.width()).arg(box.height())));
    return false;
}

bool FormFontsTest::printedLinesFit(const Form1& form)
{
    const QStringList lines = form.printedLines();
    if (lines.isEmpty())
        return true;
    const QFontMetricsF metrics(form.font());
    const double bottom = (lines.size() - 1) * metrics.lineSpacing() + metrics.height();
    if (!(bottom <= form.height())) {
        qWarning("%s", qPrintable(u"%1 lines take %2 of %3 px"_s.arg(lines.size()).arg(bottom).arg(form.height())));
        return false;
    }
    const double gap = metrics.horizontalAdvance(u' ');
    std::optional<double> column;
    for (const QString& line : lines) {
        const QList<rt::PrintedPiece> pieces = rt::layoutPrintedLine(line, 0, metrics, form.tabStopWidth());
        const rt::PrintedPiece& name = pieces.first();
        const rt::PrintedPiece& value = pieces.last();
        const double nameEnd = name.x + metrics.horizontalAdvance(name.text);
        if (!(nameEnd + gap <= value.x)) {
            qWarning("%s", qPrintable(u"\"%1\" ends at %2, its value starts at %3"_s.arg(name.text).arg(nameEnd).arg(value.x)));
            return false;
        }
        const double valueEnd = value.x + metrics.horizontalAdvance(value.text);
        if (!(valueEnd <= form.width())) {
            qWarning("%s", qPrintable(u"\"%1\" ends at %2 of %3 px"_s.arg(value.text).arg(valueEnd).arg(form.width())));
            return false;
        }
        if (!column)
            column = value.x;
        // Fuzzy, as QCOMPARE compares doubles away from 0; a value starts well after it.
        if (!qFuzzyCompare(value.x, *column)) {
            qWarning("%s", qPrintable(u"\"%1\" starts at %2, the column of values at %3"_s.arg(value.text).arg(value.x).arg(*column)));
            return false;
        }
    }
    return true;
}

QTEST_MAIN(FormFontsTest)
#include "tst_formfonts.moc"
