// The yardstick for start-up time and memory: a bare Qt window of a form's size and font,
// no runtime.
// With --text it also paints one line of text, so that it pays for the font system as
// every window with a caption does. The other modes add what some forms hold, on Qt
// alone, to tell what Qt costs from what the runtime adds: --calendar a month calendar,
// --box a Yes/No/Cancel question box shown before the window, --input an input box
// shown before it, and --hold KIND:COUNT[+KIND:COUNT...] the standard widgets that stand
// for a form's controls: label, edit (a line edit), button, radio, group (a group box),
// updown (two arrow buttons), boxed (a label in a box frame), lines (lines of fmtgallery's formats,
// formatted by Qt and painted on the window). --clock paints a clock face on the window, a
// dashed oval and three hands one, two and three pixels wide, antialiased, as daycount's
// shapes and lines draw them at its first paint.
// With --captions PROGRAM the labels (word-wrapped, as a form's are), buttons, option buttons
// and group boxes show that program's own captions at its first paint, in the order its form
// makes them, so that Qt alone lays out and draws the same glyphs; else one caption each.
// With --places PROGRAM the widgets and the window take the sizes and places of that
// program's form, where its form has no control smaller than the grid's cells.
// The window takes the form's font before its widgets are made; --font-after sets it once they
// exist instead, as the older, looser yardstick did. With --icon-of PROGRAM every window carries
// that program's icon, drawn from its icon.svg at the sizes it compiles in and set as it sets
// it: once the first window has had its first paint.
//
// Run with the start-up probe preloaded, as the programs are, it ends right after the first
// paint of its first top-level window.
#include <QApplication>
#include <QCalendarWidget>
#include <QDateTime>
#include <QDir>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QGroupBox>
#include <QHash>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextOption>
#include <QToolButton>
#include <QWidget>
#include <cstdio>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

class BareWindow : public QWidget {
public:
    int lines = 0;
    bool clock = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (clock) {
            // daycount's face and hands at its first paint, antialiased as a form draws its
            // shapes and lines: the oval inscribed in (-0.9, -0.9)-(0.9, 0.9) of its units,
            // its one-pixel border within it, and the hands where its description puts them.
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DashLine));
            const double across = width() * 3 / 13.0;
            const double down = height() / 2.0;
            painter.drawEllipse(QRectF(0.1 * across, 0.1 * down, 1.8 * across, 1.8 * down).adjusted(0.5, 0.5, -0.5, -0.5));
            const QPoint centre(64, 80);
            for (const auto& [width, end] : {std::pair{3, QPoint(96, 112)}, {2, QPoint(88, 32)}, {1, QPoint(64, 16)}}) {
                painter.setPen(QPen(palette().color(QPalette::WindowText), width, Qt::SolidLine, Qt::RoundCap));
                painter.drawLine(centre, end);
            }
        }
        if (lines == 0)
            return;
        QPainter painter(this);
        if (lines == 1) {
            painter.drawText(10, 20, QStringLiteral("Начальная стоимость"));
            return;
        }
        // Lines of a format's name, a tab and a figure in it, as fmtgallery prints them,
        // formatted by Qt alone; the tab stops every 6.8 digit widths.
        const QLocale locale;
        const double number = 4654646.544564;
        const QDateTime now = QDateTime::currentDateTime();
        const QStringList gallery = {
            u"General Number\t"_s + locale.toString(number, 'g', 15),
            u"Currency\t"_s + locale.toCurrencyString(number, QString(), 2),
            u"Fixed\t\t"_s + locale.toString(number, 'f', 2),
            u"Standard\t"_s + locale.toString(number, 'f', 2),
            u"Percent\t\t"_s + locale.toString(number * 100, 'f', 2) + locale.percent(),
            u"Scientific\t"_s + locale.toString(number, 'E', 2),
            u"Yes/No\t\tДа"_s,
            u"True/False\tИстина"_s,
            u"On/Off\t\tВкл"_s,
            u"General Date\t"_s + locale.toString(now, QLocale::ShortFormat),
            u"Long Date\t"_s + locale.toString(now.date(), QLocale::LongFormat),
            u"Medium Date\t"_s + locale.toString(now.date(), u"dd-MMM-yy"),
            u"Short Date\t"_s + locale.toString(now.date(), QLocale::ShortFormat),
            u"Long Time\t"_s + locale.toString(now.time(), u"H:mm:ss"),
            u"Medium Time\t"_s + locale.toString(now.time(), u"hh:mm AP"),
            u"Short Time\t"_s + locale.toString(now.time(), QLocale::ShortFormat),
        };
        QTextOption tabbed;
        tabbed.setTabStopDistance(fontMetrics().horizontalAdvance(u'0') * 6.8);
        const int spacing = fontMetrics().lineSpacing();
        for (int i = 0; i < lines; ++i)
            painter.drawText(QRectF(0, spacing * i, width(), spacing), gallery[i % gallery.size()], tabbed);
    }
};

// What each program's form shows at its first paint, by kind of widget, in the order made.
using Captions = QHash<QString, QStringList>;
Captions captionsOf(const QString& program)
{
    static const QHash<QString, Captions> captions = {
        {u"deprecalc"_s,
         {{u"label"_s, {u"Начальная стоимость"_s, u"Остаточная стоимость"_s, u"Время полной амортизации"_s,
                        u"Период для которого рассчитывается амортизация"_s, u"Величина амортизации"_s,
                        u"Кратность метода"_s}},
          {u"group"_s, {u"Тип амортизации"_s}},
          {u"radio"_s, {u"Равномерный метод"_s, u"Стандартный метод"_s, u"Метод k-кратного учета"_s}},
          {u"button"_s, {u"&Вычислить"_s, u"&Отмена"_s}}}},
        {u"marginrate"_s,
         {{u"label"_s, {u"Число выплат"_s, u"Размер ссуды"_s, u"Размер одной выплаты"_s, u"Процентная ставка, %"_s,
                        u"Текущий объем ссуды"_s, u"Маргинальная процентная ставка, %"_s}},
          {u"button"_s, {u"&Вычислить"_s, u"&Отмена"_s}}}},
        {u"strshift"_s,
         {{u"label"_s, {u"Первоначальная строка"_s, u"Преобразованная строка"_s}},
          {u"button"_s, {u"&Задом наперед"_s, u"&По кругу"_s, u"&Сдвиг по алфавиту"_s}}}},
        {u"weekspin"_s, {{u"label"_s, {u"Понедельник"_s}}}},
        {u"daycount"_s, {{u"boxed"_s, {u"Label1"_s}}}},
    };
    return captions.value(program);
}

// Where a program's form places its controls, in pixels, by kind in the order made, and the
// size of its client area: the widgets of --hold take these places with --places PROGRAM,
// else a grid of 130 x 22 px cells in a window of 290 x 324 px. Given for a form all of whose
// controls are at least as large as a cell, so that Qt alone paints no less than it would in
// the grid.
struct Places {
    QSize window;
    QHash<QString, QList<QRect>> widgets;
};
Places placesOf(const QString& program)
{
    static const QHash<QString, Places> places = {
        {u"strshift"_s,
         {QSize(312, 213),
          {{u"label"_s, {QRect(8, 0, 209, 17), QRect(8, 88, 201, 17)}},
           {u"edit"_s, {QRect(8, 24, 209, 57), QRect(8, 112, 209, 65)}},
           {u"button"_s, {QRect(224, 24, 81, 57), QRect(224, 80, 81, 57), QRect(224, 136, 81, 57)}}}}},
    };
    return places.value(program);
}

// The caption of the index-th widget of a kind: the program's, else the one every such
// widget shows.
QString captionFor(const Captions& captions, const QString& kind, int index, const QString& fallback)
{
    const QStringList own = captions.value(kind);
    return index < own.size() ? own[index] : fallback;
}

// Places the widgets of --hold where `places` puts them, else in two columns; false, with a
// message, on a kind unknown.
bool hold(BareWindow& window, const QString& spec, const Captions& captions, const Places& places)
{
    const bool own = !captions.isEmpty();
    int placed = 0;
    QHash<QString, int> made;
    QString kind;
    const auto place = [&](QWidget* widget) {
        const int index = made[kind]++;
        const QList<QRect> given = places.widgets.value(kind);
        if (index < given.size())
            widget->setGeometry(given[index]);
        else
            widget->setGeometry(8 + 140 * (placed % 2), 8 + 26 * (placed / 2), 130, 22);
        ++placed;
    };
    for (const QString& item : spec.split(u'+')) {
        kind = item.section(u':', 0, 0);
        bool ok = false;
        const int count = item.section(u':', 1, 1).toInt(&ok);
        if (!ok || count < 1 || count > 100) {
            std::fprintf(stderr, "--hold: expected KIND:COUNT, got \"%s\"\n", qPrintable(item));
            return false;
        }
        for (int i = 0; i < count; ++i) {
            if (kind == u"label") {
                auto* label = new QLabel(captionFor(captions, kind, i, u"Начальная стоимость"_s), &window);
                label->setWordWrap(own);
                place(label);
            } else if (kind == u"boxed") {
                auto* label = new QLabel(captionFor(captions, kind, i, u"Label1"_s), &window);
                label->setWordWrap(own);
                label->setFrameShape(QFrame::Box);
                label->setGeometry(200, 147 + 27 * i, 257, 25);  // below the calendar, as daycount's
            } else if (kind == u"edit") {
                place(new QLineEdit(&window));
            } else if (kind == u"button") {
                place(new QPushButton(captionFor(captions, kind, i, u"&Вычислить"_s), &window));
            } else if (kind == u"radio") {
                place(new QRadioButton(captionFor(captions, kind, i, u"Равномерная"_s), &window));
            } else if (kind == u"group") {
                place(new QGroupBox(captionFor(captions, kind, i, u"Метод"_s), &window));
            } else if (kind == u"updown") {
                for (Qt::ArrowType arrow : {Qt::UpArrow, Qt::DownArrow}) {
                    auto* button = new QToolButton(&window);
                    button->setArrowType(arrow);
                    place(button);
                }
            } else if (kind == u"lines") {
                window.lines = count;
                break;
            } else {
                std::fprintf(stderr, "--hold: no widget of the kind \"%s\"\n", qPrintable(kind));
                return false;
            }
        }
    }
    return true;
}

// The application that sets the window icon of --icon-of once a window has been painted.
class Application : public QApplication {
public:
    using QApplication::QApplication;
    QString icon;

protected:
    bool notify(QObject* receiver, QEvent* event) override
    {
        const bool handled = QApplication::notify(receiver, event);
        if (!icon.isEmpty() && event->type() == QEvent::Paint && receiver->isWidgetType()
            && static_cast<QWidget*>(receiver)->isWindow()) {
            QMetaObject::invokeMethod(this, [this, folder = icon] { setIconFrom(folder); }, Qt::QueuedConnection);
            icon.clear();
        }
        return handled;
    }

private:
    void setIconFrom(const QString& folder)
    {
        QIcon icon;
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            QImageReader reader(file.filePath(), "png");
            const QImage image = reader.read();
            if (!image.isNull())
                icon.addPixmap(QPixmap::fromImage(image));
        }
        setWindowIcon(icon);
    }
};

} // namespace

int main(int argc, char** argv)
{
    Application application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--icon-of")); at > 0) {
        const QString folder = u":/icon/"_s + (at + 1 < arguments.size() ? arguments[at + 1] : QString());
        if (!QDir(folder).exists()) {
            std::fprintf(stderr, "--icon-of: no icon of \"%s\"\n", at + 1 < arguments.size() ? qPrintable(arguments[at + 1]) : "");
            return 2;
        }
        application.icon = folder;
    }
    if (arguments.contains(QStringLiteral("--box")))
        QMessageBox(QMessageBox::Question, QStringLiteral("Еще пример"), QStringLiteral("Выбираете Да, Нет или Отмена?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
            .exec();
    if (arguments.contains(QStringLiteral("--input")))
        QInputDialog::getText(nullptr, QStringLiteral("Пример окна ввода"), QStringLiteral("Введите ваше имя"));
    // A form's own font: 8 points of the desktop's family, set once before the widgets are
    // made, so that each is polished in it once; --font-after sets it on the window after
    // its widgets exist, which polishes every one again (the older, looser yardstick).
    const bool fontAfter = arguments.contains(QStringLiteral("--font-after"));
    QFont font = QApplication::font();
    font.setPointSizeF(8);
    BareWindow window;
    if (!fontAfter)
        window.setFont(font);
    window.lines = arguments.contains(QStringLiteral("--text")) ? 1 : 0;
    Places places;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--hold")); at > 0) {
        const qsizetype named = arguments.indexOf(QStringLiteral("--captions"));
        const Captions captions = named > 0 && named + 1 < arguments.size() ? captionsOf(arguments[named + 1]) : Captions();
        if (named > 0 && captions.isEmpty()) {
            std::fprintf(stderr, "--captions: no captions for \"%s\"\n",
                         named + 1 < arguments.size() ? qPrintable(arguments[named + 1]) : "");
            return 2;
        }
        const qsizetype placing = arguments.indexOf(QStringLiteral("--places"));
        places = placing > 0 && placing + 1 < arguments.size() ? placesOf(arguments[placing + 1]) : Places();
        if (placing > 0 && places.window.isEmpty()) {
            std::fprintf(stderr, "--places: no places for \"%s\"\n",
                         placing + 1 < arguments.size() ? qPrintable(arguments[placing + 1]) : "");
            return 2;
        }
        if (at + 1 >= arguments.size() || !hold(window, arguments[at + 1], captions, places))
            return 2;
    }
    window.clock = arguments.contains(QStringLiteral("--clock"));
    if (arguments.contains(QStringLiteral("--calendar")))
        (new QCalendarWidget(&window))->setGeometry(200, 0, 273, 145);  // beside the clock, as daycount's
    if (fontAfter)
        window.setFont(font);
    window.setWindowTitle(QStringLiteral("Form1"));
    if (window.clock)
        window.resize(463, 196);  // daycount's
    else if (!places.window.isEmpty())
        window.resize(places.window);
    else
        window.resize(290, 324);
    window.show();
    return application.exec();
}
