// The yardstick for start-up time and memory: a bare Qt window of a form's size and font,
// no runtime.
// With --text it also paints one line of text, so that it pays for the font system as
// every window with a caption does. The other modes add what some forms hold, on Qt
// alone, to tell what Qt costs from what the runtime adds: --box a Yes/No/Cancel question
// box shown before the window, --input an input box shown before it, and --form PROGRAM what
// that program's form shows at its first paint (bench/formplaces.h, which a test checks
// against the forms): a window of its client size holding, for each windowed control in the
// order its form makes it, the standard widget that stands for it (a label, word-wrapped as a
// form's are, in a box frame where the form's has one; a line edit; a push button; a radio
// button; a group box; two arrow buttons for an up/down; a month calendar) at the control's
// own size and place, with its caption, hidden where the form hides it; the lines it prints
// (fmtgallery's formats, formatted by Qt); and daycount's clock face, a dashed oval and three
// hands one, two and three pixels wide, antialiased, as daycount's shapes and lines draw them
// at its first paint.
// The window takes the form's font before its widgets are made; --font-after sets it once they
// exist instead, as the older, looser yardstick did. With --icon-of PROGRAM every window carries
// that program's icon, drawn from its icon.svg at the sizes it compiles in and set as it sets
// it: once the first window has had its first paint.
//
// Run with the start-up probe preloaded, as the programs are, it ends right after the first
// paint of its first top-level window.
#include "formplaces.h"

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

// Makes the widgets of a form's table on the window; false, with a message, on a kind unknown.
bool hold(BareWindow& window, const formplaces::Form& form)
{
    QHash<QString, QWidget*> containers;
    for (const formplaces::Widget& held : form.widgets) {
        QWidget* container = held.container.isEmpty() ? &window : containers.value(held.container);
        if (!container) {
            std::fprintf(stderr, "--form: no container \"%s\"\n", qPrintable(held.container));
            return false;
        }
        QList<QWidget*> made;
        if (held.kind == u"label" || held.kind == u"boxed") {
            auto* label = new QLabel(held.caption, container);
            label->setWordWrap(true);
            if (held.kind == u"boxed")
                label->setFrameShape(QFrame::Box);
            made = {label};
        } else if (held.kind == u"edit") {
            made = {new QLineEdit(held.caption, container)};
        } else if (held.kind == u"button") {
            made = {new QPushButton(held.caption, container)};
        } else if (held.kind == u"radio") {
            made = {new QRadioButton(held.caption, container)};
        } else if (held.kind == u"group") {
            auto* group = new QGroupBox(held.caption, container);
            containers.insert(held.name, group);
            made = {group};
        } else if (held.kind == u"calendar") {
            made = {new QCalendarWidget(container)};
        } else if (held.kind == u"updown") {
            // The upper and the lower half, as the form's up/down paints its arrows.
            for (Qt::ArrowType arrow : {Qt::UpArrow, Qt::DownArrow}) {
                auto* button = new QToolButton(container);
                button->setArrowType(arrow);
                made.append(button);
            }
            const QRect place = held.place;
            made[0]->setGeometry(place.x(), place.y(), place.width(), place.height() / 2);
            made[1]->setGeometry(place.x(), place.y() + place.height() / 2, place.width(), place.height() - place.height() / 2);
        } else {
            std::fprintf(stderr, "--form: no widget of the kind \"%s\"\n", qPrintable(held.kind));
            return false;
        }
        for (QWidget* widget : made) {
            if (made.size() == 1)
                widget->setGeometry(held.place);
            if (!held.shown)
                widget->hide();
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
    QSize client(290, 324);
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--form")); at > 0) {
        const QString program = at + 1 < arguments.size() ? arguments[at + 1] : QString();
        const auto form = formplaces::forms().constFind(program);
        if (form == formplaces::forms().cend()) {
            std::fprintf(stderr, "--form: no form of \"%s\"\n", qPrintable(program));
            return 2;
        }
        if (!hold(window, *form))
            return 2;
        window.lines = form->lines;
        window.clock = form->clock;
        client = form->client;
    }
    if (fontAfter)
        window.setFont(font);
    window.setWindowTitle(QStringLiteral("Form1"));
    window.resize(client);
    window.show();
    return application.exec();
}
