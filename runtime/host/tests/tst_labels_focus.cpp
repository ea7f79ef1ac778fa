// What the labels of a form do for its fields (their names to a screen reader, their
// accelerators), and where Tab stops in a set of option buttons.
#include "components/updown/updown.h"
#include "runtime/host/commandbutton.h"
#include "runtime/host/form.h"
#include "runtime/host/frame.h"
#include "runtime/host/label.h"
#include "runtime/host/optionbutton.h"
#include "runtime/host/textbox.h"
#include "runtime/testing/scripteddialogs.h"

#include <QAccessible>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QTest>
#include <QTextItem>

using namespace Qt::StringLiterals;

// A form that a test lays out control by control, as a form description does.
class LayoutForm : public rt::Form {
    Q_OBJECT
public:
    // The size is in twips, like the rectangles that the tests pass to place().
    LayoutForm() : rt::Form(6000, 4000) {}
    template <class Windowed>
    Windowed* place(const char* name, QWidget* container, QRectF twips, int tabIndex)
    {
        // The rectangle goes on as left, top, width and height, so a right edge is left plus
        // width: {0, 1080, 2655, 375} ends at 2655. The control comes back typed, so a test can
        // set its caption or state before open(). A null container puts the control on the form
        // itself.
        return add<Windowed>(name, container, twips.left(), twips.top(), twips.width(), twips.height(), tabIndex);
    }
    bool open()
    {
        // start() comes before the wait for exposure. Tests place their controls and give the
        // first captions before this call, and read buddies, names and focus after it.
        start();
        return QTest::qWaitForWindowExposed(this);
    }
};

using Rects = QList<QRectF>;

// Alt with a letter key, as the keyboard reports it on a layout that has the letter.
void altWith(QWidget* widget, QChar letter)
{
    // A Qt key code for a letter is the Unicode value of its capital, Cyrillic included: 'и'
    // becomes 'И', U+0418, and that number is the key.
    const auto key = Qt::Key(letter.toUpper().unicode());
    // The lower-case text goes along with the key, so a letter that no accelerator takes still
    // reaches the widget as something it could type. That is what makes the later checks that
    // Text1 kept its text meaningful.
    QTest::sendKeyEvent(QTest::Press, widget, key, QString(letter.toLower()), Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Release, widget, key, QString(letter.toLower()), Qt::AltModifier);
}

// The text a widget draws, the part of it underlined, and the lines it takes.
struct Drawn {
    // Runs are joined in the order they are painted, with nothing put between lines.
    QString text;
    QString underlined;
    // Counts changes of baseline, so several runs side by side make one line.
    int lines = 0;
};

// A paint device that keeps the text items painted on it and nothing else.
class TextRecorder : public QPaintDevice {
public:
    explicit TextRecorder(QSize size) : size_(size) {}
    Drawn drawn;
    // The function is const but has to hand out a non-const engine, which is why engine_ is
    // mutable.
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        // One dot density for logical and physical queries; the millimetre sizes below are worked
        // out from the same 96.
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        // Pixels at 96 per inch times 25.4 mm, kept in integers: 133 px gives 133 * 254 / 960 = 35
        // mm, rounded down.
        case PdmWidthMM: return size_.width() * 254 / 960;
        case PdmHeightMM: return size_.height() * 254 / 960;
        case PdmDevicePixelRatio: return 1;
        // Qt asks for this ratio multiplied by a fixed scale and divides by it again, so returning
        // the bare scale means a ratio of 1.
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    // Receives the painter's calls and writes into the recorder's Drawn. Shapes and pixmaps are
    // dropped by empty overrides; text items are what it keeps.
    class Engine : public QPaintEngine {
    public:
        explicit Engine(Drawn* drawn) : drawn_(drawn) {}
        // QPainter refuses to paint on a device whose engine returns false here.
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& at, const QTextItem& item) override
        {
            // A new line starts when the baseline differs from that of the run before. The test
            // for zero lines covers the first run, whose baseline could equal the initial 0. If
            // "Цена & налог" arrives as "Цена & ", "н" and "алог" on one baseline, it counts as
            // one line.
            if (drawn_->lines == 0 || at.y() != lastBaseline_)
                ++drawn_->lines;
            lastBaseline_ = at.y();
            drawn_->text += item.text();
            // An underline can come with the font or as a flag of the text item, depending on how
            // the caption was laid out, so both are looked at.
            if (item.font().underline() || (item.renderFlags() & QTextItem::Underline))
                drawn_->underlined += item.text();
        }
        Type type() const override { return User; }

    private:
        // Points at the recorder's public member and is not owned; the engine is itself a member
        // of that recorder, so the two live equally long.
        Drawn* drawn_;
        qreal lastBaseline_ = 0;
    };
    QSize size_;
    mutable Engine engine_{&drawn};
};

// What `widget` draws of its caption.
Drawn drawnText(QWidget* widget)
{
    // The device is as large as the widget, in pixels.
    TextRecorder recorder(widget->size());
    // Passing DrawChildren alone leaves out DrawWindowBackground, which is on by default. Text
    // drawn by child widgets is recorded too.
    widget->render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
    return recorder.drawn;
}

// Where a test has a _data function, QTest runs it once for each row that function adds. The tests
// build their own LayoutForm on the stack, place controls with explicit tab indexes and open the
// form before they look at it, so no layout or focus carries over from one row to the next.
class LabelsFocusTest : public QObject {
    Q_OBJECT
private slots:
    void fieldNamedByItsLabel_data();
    void fieldNamedByItsLabel();
    void tiesGoByTabOrder_data();
    void tiesGoByTabOrder();
    void nameFollowsTheCaption();
    void labelAccelerator_data();
    void labelAccelerator();
    void acceleratorTakesNoRoom();
    void captionsWrap_data();
    void captionsWrap();
    void literalAmpersand_data();
    void literalAmpersand();
    void tabStopsAtSelectedOption_data();
    void tabStopsAtSelectedOption();

private:
    rt::testing::ScriptedDialogs dialogs;
};

// Each row gives the label rectangles, whether they lie in a frame, the field, a name set by the
// program (empty if none) and the name expected from a screen reader. An empty expected name means
// that no label may be taken.
void LabelsFocusTest::fieldNamedByItsLabel_data()
{
    QTest::addColumn<Rects>("labels");  // captioned L0, L1, ...
    QTest::addColumn<bool>("labelsInFrame");
    QTest::addColumn<QRectF>("field");
    QTest::addColumn<QString>("ownName");
    QTest::addColumn<QString>("name");

    // The field reaches from 2760 to 4335 across and from 1080 to 1455 down; the rows below are
    // placed against these edges.
    const QRectF field(2760, 1080, 1575, 375);
    // The label ends at 2655, 105 twips before the field, and has the same top and height.
    QTest::newRow("label on the left") << Rects{{0, 1080, 2655, 375}} << false << field << QString() << u"L0"_s;
    QTest::newRow("label above") << Rects{{2760, 600, 1575, 255}} << false << field << QString() << u"L0"_s;
    // The label above is placed first and has the lower tab index, so L1 can win by its position
    // alone.
    QTest::newRow("the left one before the one above")
        << Rects{{2760, 600, 1575, 255}, {0, 1080, 2655, 375}} << false << field << QString() << u"L1"_s;
    // The labels end at 255 and 855, which leaves gaps of 825 and 225 twips above the field.
    QTest::newRow("the nearer of two above")
        << Rects{{2760, 0, 1575, 255}, {2760, 600, 1575, 255}} << false << field << QString() << u"L1"_s;
    // The first label spans 960 to 1335 and shares 255 twips of height with the field; the second
    // starts at 1440 and shares 15.
    QTest::newRow("of two on the left, the one most on the field's line")
        << Rects{{0, 960, 2655, 375}, {0, 1440, 2655, 375}} << false << field << QString() << u"L0"_s;
    QTest::newRow("a label on the right names nothing")
        << Rects{{4500, 1080, 1000, 375}} << false << field << QString() << QString();
    // The label ends at 2775, 15 twips past the field's left edge at 2760, and 15 twips are one
    // pixel at 96 dpi.
    QTest::newRow("a label reaching a pixel into the field names nothing")
        << Rects{{0, 1080, 2775, 375}} << false << field << QString() << QString();
    QTest::newRow("a label below names nothing")
        << Rects{{2760, 1600, 1575, 375}} << false << field << QString() << QString();
    // The frame stands at 0, 0, so by its numbers the label would lie to the left of the field;
    // what rules it out is its parent.
    QTest::newRow("a label in another container names nothing")
        << Rects{{0, 1080, 2000, 375}} << true << field << QString() << QString();
    QTest::newRow("a name the program gives is kept")
        << Rects{{0, 1080, 2655, 375}} << false << field << u"Своё имя"_s << u"Своё имя"_s;
}

void LabelsFocusTest::fieldNamedByItsLabel()
{
    QFETCH(Rects, labels);
    QFETCH(bool, labelsInFrame);
    QFETCH(QRectF, field);
    QFETCH(QString, ownName);
    QFETCH(QString, name);

    LayoutForm form;
    // Tab index 10 keeps the frame clear of the field at 0 and of the labels, which count up from
    // 5.
    QWidget* container = labelsInFrame ? form.place<rt::Frame>("Frame1", nullptr, {0, 0, 2700, 3000}, 10) : nullptr;
    for (int i = 0; i < labels.size(); ++i) {
        // Control names count from 1 and captions from 0: Label1 is captioned L0.
        const QByteArray control = "Label" + QByteArray::number(i + 1);
        form.place<rt::Label>(control.constData(), container, labels[i], 5 + i)
            ->setCaption(u"L"_s + QString::number(i));
    }
    auto* text = form.place<rt::TextBox>("Text1", nullptr, field, 0);
    // Set before the form opens, so the label's name has the chance to overwrite it and must not.
    if (!ownName.isEmpty())
        text->setAccessibleName(ownName);
    QVERIFY(form.open());
    QCOMPARE(QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name), name);
}

using Tabs = QList<int>;

// Positions here are equally good, so the tab index has to decide. Rows come in pairs with the
// same geometry and swapped tab indexes, which shows that neither creation order nor position
// settles the tie.
void LabelsFocusTest::tiesGoByTabOrder_data()
{
    QTest::addColumn<Rects>("labels");  // Label1, Label2, ... captioned L1, L2, ...
    QTest::addColumn<Tabs>("labelTabs");
    QTest::addColumn<Rects>("fields");  // Text1, Text2, ...
    QTest::addColumn<Tabs>("fieldTabs");
    QTest::addColumn<QStringList>("buddies");  // of each label
    QTest::addColumn<QStringList>("names");    // of each field, as a screen reader reads it

    // On the left, as much on the field's line above its middle as below, as near.
    const Rects left{{0, 960, 2655, 375}, {0, 1200, 2655, 375}};
    // Above, side by side, as near.
    const Rects above{{2760, 600, 700, 255}, {3600, 600, 700, 255}};
    const Rects field{{2760, 1080, 1575, 375}};
    // The labels span 960 to 1335 and 1200 to 1575. Each shares 255 twips of height with the field
    // at 1080 to 1455, and both end at 2655. The label that loses is still expected to have a
    // buddy, the object named Form1.
    QTest::newRow("two on the left: the first in tab order")
        << left << Tabs{1, 2} << field << Tabs{3} << QStringList{u"Text1"_s, u"Form1"_s} << QStringList{u"L1"_s};
    QTest::newRow("two on the left, the second first in tab order")
        << left << Tabs{2, 1} << field << Tabs{3} << QStringList{u"Form1"_s, u"Text1"_s} << QStringList{u"L2"_s};
    // Both labels end at 855, 225 twips above the field, and both lie within its width.
    QTest::newRow("two above: the first in tab order")
        << above << Tabs{1, 2} << field << Tabs{3} << QStringList{u"Text1"_s, u"Form1"_s} << QStringList{u"L1"_s};
    QTest::newRow("two above, the second first in tab order")
        << above << Tabs{2, 1} << field << Tabs{3} << QStringList{u"Form1"_s, u"Text1"_s} << QStringList{u"L2"_s};

    // One label above two fields, as near to each.
    const Rects wide{{0, 600, 4500, 255}};
    // Both fields start 225 twips below the label's lower edge at 855. A label has one buddy, so
    // the tab index picks it, yet the label is expected to name both fields.
    const Rects fields{{0, 1080, 2000, 375}, {2500, 1080, 2000, 375}};
    QTest::newRow("two fields below one: the first in tab order")
        << wide << Tabs{1} << fields << Tabs{2, 3} << QStringList{u"Text1"_s} << QStringList{u"L1"_s, u"L1"_s};
    QTest::newRow("two fields below one, the second first in tab order")
        << wide << Tabs{1} << fields << Tabs{3, 2} << QStringList{u"Text2"_s} << QStringList{u"L1"_s, u"L1"_s};
}

void LabelsFocusTest::tiesGoByTabOrder()
{
    QFETCH(Rects, labels);
    QFETCH(Tabs, labelTabs);
    QFETCH(Rects, fields);
    QFETCH(Tabs, fieldTabs);
    QFETCH(QStringList, buddies);
    QFETCH(QStringList, names);

    LayoutForm form;
    QList<QLabel*> placedLabels;
    for (int i = 0; i < labels.size(); ++i) {
        const QByteArray name = "Label" + QByteArray::number(i + 1);
        auto* label = form.place<rt::Label>(name.constData(), nullptr, labels[i], labelTabs[i]);
        label->setCaption(u"L"_s + QString::number(i + 1));
        placedLabels << label;
    }
    QList<QWidget*> placedFields;
    for (int i = 0; i < fields.size(); ++i) {
        const QByteArray name = "Text" + QByteArray::number(i + 1);
        placedFields << form.place<rt::TextBox>(name.constData(), nullptr, fields[i], fieldTabs[i]);
    }
    QVERIFY(form.open());
    // Gathered in order of placement, not of tab index, to match the expected lists. A label
    // without a buddy would add an empty string, which no row expects.
    QStringList seenBuddies, seenNames;
    for (const QLabel* label : placedLabels)
        seenBuddies << (label->buddy() ? label->buddy()->objectName() : QString());
    for (QWidget* field : placedFields)
        seenNames << QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name);
    QCOMPARE(seenBuddies, buddies);
    QCOMPARE(seenNames, names);
}

// The accelerator mark must drop out of the name, a doubled "&" must be read as one, and a caption
// changed while the form is open must show in the name.
void LabelsFocusTest::nameFollowsTheCaption()
{
    LayoutForm form;
    auto* label = form.place<rt::Label>("Label1", nullptr, {0, 0, 2000, 375}, 1);
    auto* text = form.place<rt::TextBox>("Text1", nullptr, {2100, 0, 2000, 375}, 0);
    label->setCaption(u"Пер&вый"_s);
    QVERIFY(form.open());
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(text);
    QCOMPARE(view->text(QAccessible::Name), u"Первый"_s);
    // No events are processed between this call and the next read, so the name has to be right at
    // once, through the interface obtained earlier.
    label->setCaption(u"Второй && третий"_s);
    QCOMPARE(view->text(QAccessible::Name), u"Второй & третий"_s);
}

void LabelsFocusTest::labelAccelerator_data()
{
    QTest::addColumn<bool>("nextEnabled");
    QTest::addColumn<int>("labelTab");  // -1: outside the tab order
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("focused");
    QTest::newRow("to the next control in tab order") << true << 1 << u"Text1"_s << u"Text2"_s;
    // Text2, at tab index 2, is disabled, so the focus goes on to Command1 at 3.
    QTest::newRow("past one that cannot take the focus") << false << 1 << u"Text1"_s << u"Command1"_s;
    // Starts from Command1 because the expected target is Text1, which has the focus when the form
    // opens; otherwise a dead accelerator would pass.
    QTest::newRow("a label outside the tab order: to the first control")
        << true << -1 << u"Command1"_s << u"Text1"_s;
}

// The label's accelerator goes by tab order, not by where the label stands: here the label
// comes after Text1 in tab order and sits beside Text1.
void LabelsFocusTest::labelAccelerator()
{
    QFETCH(bool, nextEnabled);
    QFETCH(int, labelTab);
    QFETCH(QString, from);
    QFETCH(QString, focused);
    LayoutForm form;
    form.place<rt::TextBox>("Text1", nullptr, {2100, 0, 2000, 375}, 0);
    auto* label = form.place<rt::Label>("Label1", nullptr, {0, 0, 2000, 375}, labelTab);
    auto* next = form.place<rt::TextBox>("Text2", nullptr, {2100, 600, 2000, 375}, 2);
    form.place<rt::CommandButton>("Command1", nullptr, {2100, 1200, 2000, 375}, 3);
    label->setCaption(u"&Имя"_s);
    next->setEnabled(nextEnabled);
    QVERIFY(form.open());
    // Text1 has tab index 0 and so holds the focus on opening.
    QCOMPARE(form.focusWidget()->objectName(), u"Text1"_s);
    form.findChild<QWidget*>(from)->setFocus();
    altWith(form.focusWidget(), u'И');
    QCOMPARE(form.focusWidget()->objectName(), focused);
    // The field still holds the text it started with, its own name, so the letter was not typed
    // into it.
    QCOMPARE(form.findChild<QLineEdit*>(u"Text1"_s)->text(), u"Text1"_s);
}

// The "&" is drawn as an underline beneath its letter, not as a character of its own.
void LabelsFocusTest::acceleratorTakesNoRoom()
{
    LayoutForm form;
    auto* marked = form.place<rt::Label>("Label1", nullptr, {0, 0, 2000, 375}, 0);
    auto* plain = form.place<rt::Label>("Label2", nullptr, {0, 600, 2000, 375}, 1);
    // Stands beside the marked label to serve as its field: a QLabel treats "&" as a mnemonic
    // while it has a buddy.
    form.place<rt::TextBox>("Text1", nullptr, {2100, 0, 2000, 375}, 2);
    marked->setCaption(u"&Имя"_s);
    plain->setCaption(u"Имя"_s);
    QVERIFY(form.open());
    // Without wrapping, the size hint is the width of the caption on one line. A "&" that took
    // room would make the marked label wider than the plain one.
    marked->setWordWrap(false);
    plain->setWordWrap(false);
    QCOMPARE(marked->sizeHint().width(), plain->sizeHint().width());
}

// The control whose caption a test sets: a label before a text box or a spin control (its
// buddy), a label above a text box (its buddy) and a spin control (which it describes), or a
// button.
enum class Captioned { LabelOfTextBox, LabelOfSpin, LabelAboveTwo, Button };
// Lets the enum travel in a QVariant, which is how QTest carries column values to QFETCH.
Q_DECLARE_METATYPE(Captioned)

void LabelsFocusTest::literalAmpersand_data()
{
    QTest::addColumn<Captioned>("captioned");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");       // drawn, and read as the name
    QTest::addColumn<QString>("accelerator");  // the letter underlined and fired by Alt; none if empty

    // A pair "&&" stands for one literal "&", and a single "&" marks the letter after it. Read
    // from the left, "&&&Да" is a pair and then a mark on "Д", so "&Да" is shown.
    const struct {
        const char* row;
        QString caption, shown, accelerator;
    } captions[] = {
        {"&& at the start", u"&&Итог"_s, u"&Итог"_s, QString()},
        {"&& in the middle, the accelerator after it", u"Цена && &налог"_s, u"Цена & налог"_s, u"н"_s},
        {"&& at the end", u"&Сумма &&"_s, u"Сумма &"_s, u"С"_s},
        {"&& just before the accelerator", u"&&&Да"_s, u"&Да"_s, u"Д"_s},
    };
    const struct {
        const char* row;
        Captioned captioned;
    } kinds[] = {
        {"label of a text box", Captioned::LabelOfTextBox},
        {"label of a spin control", Captioned::LabelOfSpin},
        {"label above a text box and a spin control", Captioned::LabelAboveTwo},
        {"button", Captioned::Button},
    };
    // Four kinds by four captions give 16 rows, named like "button: && at the end".
    for (const auto& kind : kinds) {
        for (const auto& c : captions)
            QTest::addRow("%s: %s", kind.row, c.row) << kind.captioned << c.caption << c.shown << c.accelerator;
    }
}

void LabelsFocusTest::literalAmpersand()
{
    QFETCH(Captioned, captioned);
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QFETCH(QString, accelerator);

    LayoutForm form;
    // Lies below the other controls and comes first in tab order, so it holds the focus from which
    // the accelerators are tried.
    auto* start = form.place<rt::TextBox>("Text1", nullptr, {0, 1200, 2000, 375}, 0);
    QWidget* control = nullptr;  // the one whose caption it is
    QWidget* named = nullptr;    // the one read by that caption
    QWidget* target = nullptr;   // where its accelerator sends the focus
    int clicks = 0;
    if (captioned == Captioned::Button) {
        auto* button = form.place<rt::CommandButton>("Command1", nullptr, {0, 0, 2000, 375}, 1);
        button->setCaption(caption);
        connect(button, &rt::CommandButton::Click, &form, [&clicks] { ++clicks; });
        // target stays null for a button, whose accelerator is judged by its clicks and not by
        // where the focus goes.
        control = named = button;
    } else {
        const bool above = captioned == Captioned::LabelAboveTwo;
        // The wide label spans 0 to 3000 and so covers both controls placed 225 twips below it,
        // Text2 up to 1500 and UpDown1 from 1800.
        auto* label = form.place<rt::Label>("Label1", nullptr, {0, 0, above ? 3000.0 : 2000.0, 375}, 1);
        label->setCaption(caption);
        control = label;
        if (captioned == Captioned::LabelOfSpin) {
            named = target = form.place<rt::UpDown>("UpDown1", nullptr, {2100, 0, 255, 375}, 2);
        } else if (above) {
            // The lower tab index makes Text2 the buddy, while the caption must still be read as
            // the name of UpDown1.
            target = form.place<rt::TextBox>("Text2", nullptr, {0, 600, 1500, 375}, 2);
            named = form.place<rt::UpDown>("UpDown1", nullptr, {1800, 600, 255, 375}, 3);
        } else {
            named = target = form.place<rt::TextBox>("Text2", nullptr, {2100, 0, 2000, 375}, 2);
        }
    }
    QVERIFY(form.open());
    QCOMPARE(form.focusWidget(), start);

    const Drawn drawn = drawnText(control);
    QCOMPARE(drawn.text, shown);
    QCOMPARE(drawn.underlined, accelerator);
    QCOMPARE(QAccessible::queryAccessibleInterface(named)->text(QAccessible::Name), shown);
    // The caption belongs in the name and must not be given a second time as a description.
    QCOMPARE(QAccessible::queryAccessibleInterface(named)->text(QAccessible::Description), QString());
    if (named != control)
        QCOMPARE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name), shown);

    // Alt with each letter shown: only the accelerator fires, and none types into the field.
    QString fired;
    for (QChar letter : shown) {
        // A letter that has fired is not tried again, or a repeat would be recorded twice. In
        // "Цена & налог" the "н" of "Цена" already fires the accelerator, and the "н" of "налог"
        // is then skipped, leaving "н".
        if (!letter.isLetter() || fired.contains(letter, Qt::CaseInsensitive))
            continue;
        const int before = clicks;
        altWith(start, letter);
        if (captioned == Captioned::Button) {
            // An accelerator shows the button pressed for a moment and clicks on release, so the
            // count is read after the button is up again. If nothing fired, the button is not down
            // and this passes at once.
            QTRY_VERIFY(!static_cast<QAbstractButton*>(control)->isDown());
            if (clicks != before)
                fired += letter;
        } else if (form.focusWidget() != start) {
            QCOMPARE(form.focusWidget(), target);
            fired += letter;
            // Puts the focus back so that the next letter is tried from the same field.
            start->setFocus();
        }
    }
    QCOMPARE(fired, accelerator);
    // Covers the letters that fired nothing as well: none of them may have been typed.
    QCOMPARE(start->text(), u"Text1"_s);
    QCOMPARE(form.focusWidget(), start);
}

void LabelsFocusTest::captionsWrap_data()
{
    QTest::addColumn<bool>("button");
    QTest::newRow("label") << false;
    QTest::newRow("button") << true;
}

// A caption wider than its control goes on at blanks on the next lines, whole.
void LabelsFocusTest::captionsWrap()
{
    QFETCH(bool, button);
    LayoutForm form;
    form.place<rt::TextBox>("Text1", nullptr, {2000, 0, 2000, 375}, 0);
    const QRectF place(0, 0, 1200, 1200);
    // The cast gives both branches of the conditional one type. The caption is then set through
    // the "Caption" property, since a QWidget pointer has no setCaption.
    QWidget* control = button ? static_cast<QWidget*>(form.place<rt::CommandButton>("Command1", nullptr, place, 1))
                              : form.place<rt::Label>("Label1", nullptr, place, 1);
    control->setProperty("Caption", u"Дата начала расчётного периода"_s);
    QVERIFY(form.open());
    const Drawn drawn = drawnText(control);
    // Blanks are left out of the comparison because a blank at a line break may or may not be
    // drawn; the letters must be complete and in order.
    QCOMPARE(drawn.text.simplified().remove(u' '), u"Датаначаларасчётногопериода"_s);
    // The control is 80 px wide at 96 dpi, and the four words have to take three lines or more.
    QVERIFY2(drawn.lines >= 3, qPrintable(QString::number(drawn.lines)));
}

// How the selection moves from Option1 to Option3.
enum class Selection { ClickFromCode, ValueFromCode, MouseClick, ArrowKeys, Accelerator };
Q_DECLARE_METATYPE(Selection)

void LabelsFocusTest::tabStopsAtSelectedOption_data()
{
    QTest::addColumn<Selection>("selection");
    QTest::newRow("click() from code") << Selection::ClickFromCode;
    QTest::newRow("Value set by code") << Selection::ValueFromCode;
    QTest::newRow("a mouse click") << Selection::MouseClick;
    QTest::newRow("the arrow keys") << Selection::ArrowKeys;
    QTest::newRow("the accelerator") << Selection::Accelerator;
}

// Option1 is selected when the form opens and Option3 is then selected in one of five ways.
// Whichever it was, Tab must stop in the set at Option3 and pass over the other two.
void LabelsFocusTest::tabStopsAtSelectedOption()
{
    QFETCH(Selection, selection);
    LayoutForm form;
    form.place<rt::TextBox>("Text1", nullptr, {3000, 0, 2000, 375}, 0);
    auto* frame = form.place<rt::Frame>("Frame1", nullptr, {0, 0, 2895, 1695}, 1);
    auto* option1 = form.place<rt::OptionButton>("Option1", frame, {120, 240, 2655, 375}, 2);
    auto* option2 = form.place<rt::OptionButton>("Option2", frame, {120, 600, 2535, 375}, 3);
    // Tab index 6 comes after both buttons, so the set's stop has to move as well: were Option1
    // still the stop, at index 2, it would be reached before Command1.
    auto* option3 = form.place<rt::OptionButton>("Option3", frame, {120, 1080, 2535, 375}, 6);
    form.place<rt::CommandButton>("Command1", nullptr, {3000, 600, 1300, 495}, 4);
    form.place<rt::CommandButton>("Command2", nullptr, {3000, 1200, 1300, 495}, 5);
    option1->setCaption(u"Первый"_s);
    option2->setCaption(u"Второй"_s);
    option3->setCaption(u"&Третий"_s);
    option1->setValue(true);
    QVERIFY(form.open());

    switch (selection) {
    case Selection::ClickFromCode:
        option3->click();
        break;
    case Selection::ValueFromCode:
        option3->setValue(true);
        break;
    case Selection::MouseClick:
        // The point is near the left edge at mid-height, on the option's indicator, because a
        // radio button may ignore clicks beyond its contents.
        QTest::mouseClick(option3, Qt::LeftButton, {}, QPoint(8, option3->height() / 2));
        break;
    case Selection::ArrowKeys:
        option1->setFocus();
        QTest::keyClick(option1, Qt::Key_Down);
        // Sent to the widget that now has the focus, so that the second press goes on from where
        // the first one led.
        QTest::keyClick(form.focusWidget(), Qt::Key_Down);
        break;
    case Selection::Accelerator:
        altWith(form.focusWidget(), u'Т');
        break;
    }
    QTRY_VERIFY(option3->isChecked());  // an accelerator clicks as a button is seen to click

    form.findChild<QWidget*>(u"Text1"_s)->setFocus();
    QStringList stops;
    // Four presses make a full round from Text1 back to Text1, so an extra stop would push the
    // last name out of the list.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
        stops << form.focusWidget()->objectName();
    }
    // The inner parentheses keep the commas of the list from being read as separate macro
    // arguments.
    QCOMPARE(stops, (QStringList{u"Command1"_s, u"Command2"_s, u"Option3"_s, u"Text1"_s}));
}

QTEST_MAIN(LabelsFocusTest)
#include "tst_labels_focus.moc"
