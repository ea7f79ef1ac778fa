// picture_check COMMAND WINDOW OPTIONS... — what the real-window check and the screenshots
// read of a real window, and the keys they type into it.
//
// WINDOW is --window ID (an X11 window), --root (the X screen), or --log FILE --toplevel
// xdg_toplevel@N [--compositor ID] (a Wayland toplevel, known from its client's protocol log,
// on a Weston whose output is the X window ID; its pictures are of the whole output).
//
//   shot WINDOW --out FILE.png [--plain] [--frame] [--crop] [--pid PID] [--wait S]
//       saves the picture once two captures a moment apart agree (after S seconds, default
//       20, the last: a clock keeps moving); unless --plain, a blank picture is a fault.
//       --frame: with the window manager's frame; --crop: to what is drawn on a black screen;
//       --pid: the program whose window it is, which must not end meanwhile.
//   contrast WINDOW --field LEFT TOP WIDTH HEIGHT [--scale F] [--min R]
//       the contrast of the text of a field (twips on the form) to its background, at least
//       R (default 4.5).
//   shows WINDOW --field LEFT TOP WIDTH HEIGHT [--scale F] [--wait S]
//       waits until the field shows something.
//   size WINDOW --expect WIDTH HEIGHT client|outer [--scale F]
//       waits until the window has that size (twips on the form, as the form sets its client
//       or its outer size), or has kept another for 5 s.
//   type WINDOW TEXT [--tries N] [--wait S]
//       types TEXT once the window has the keyboard and checks that its keys arrived; keys
//       lost are typed again, the field cleared first, up to N tries (default 3).
//   keys WINDOW KEY... [--wait S]
//       presses the keys (xdotool's names) once the window has the keyboard.
//
// Exit status: 0 the check holds; 1 it does not; 2 usage; 3 no picture or no keyboard;
// 4 the program ended. What went wrong is one line on standard output.
#include "tools/picture/picture.h"
#include "tools/picture/wayland_log.h"
#include "tools/picture/x11_window.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <cmath>
#include <optional>

namespace {

struct Options
{
    QString command;
    unsigned long window = 0;
    bool root = false;
    QString log, toplevel;
    unsigned long compositor = 0;
    QString out;
    bool plain = false, frame = false, crop = false;
    qint64 pid = 0;
    std::optional<int> wait;
    double scale = 1.0, min = 4.5;
    int tries = 3;
    QList<double> numbers;  // --field or --expect
    QString kind;
    QStringList words;      // TEXT or KEY...

    bool wayland() const { return !log.isEmpty(); }
    QString name() const { return wayland() ? toplevel : QString::number(window); }
};

void say(const QString &line)
{
    QTextStream(stdout) << line << '\n';
}

std::optional<Options> parse(const QStringList &args)
{
    Options o;
    if (args.size() < 2)
        return std::nullopt;
    o.command = args[1];
    bool ok = true;
    auto next = [&](int &i) -> QString {
        if (i + 1 >= args.size()) {
            ok = false;
            return {};
        }
        return args[++i];
    };
    auto numbers = [&](int &i, int n) {
        for (int k = 0; k < n && ok; ++k) {
            bool isNumber = false;
            o.numbers.append(next(i).toDouble(&isNumber));
            ok = ok && isNumber;
        }
    };
    for (int i = 2; i < args.size() && ok; ++i) {
        const QString &a = args[i];
        if (a == "--window") o.window = next(i).toULong(&ok, 0);
        else if (a == "--root") o.root = true;
        else if (a == "--log") o.log = next(i);
        else if (a == "--toplevel") o.toplevel = next(i);
        else if (a == "--compositor") o.compositor = next(i).toULong(&ok, 0);
        else if (a == "--out") o.out = next(i);
        else if (a == "--plain") o.plain = true;
        else if (a == "--frame") o.frame = true;
        else if (a == "--crop") o.crop = true;
        else if (a == "--pid") o.pid = next(i).toLongLong(&ok);
        else if (a == "--wait") o.wait = next(i).toInt(&ok);
        else if (a == "--scale") o.scale = next(i).toDouble(&ok);
        else if (a == "--min") o.min = next(i).toDouble(&ok);
        else if (a == "--tries") o.tries = next(i).toInt(&ok);
        else if (a == "--field") numbers(i, 4);
        else if (a == "--expect") { numbers(i, 2); o.kind = next(i); }
        else if (a.startsWith("--")) ok = false;
        else o.words.append(a);
    }
    const bool target = o.root || o.window || (o.wayland() && !o.toplevel.isEmpty());
    if (!ok || !target)
        return std::nullopt;
    return o;
}

void pause(int ms)
{
    QThread::msleep(ms);
}

bool alive(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> fields = stat.readAll().split(' ');
    return fields.size() > 2 && fields[2] != "Z";
}

bool run(const QString &program, const QStringList &args, int seconds, const QString &dir = {})
{
    QProcess process;
    process.setWorkingDirectory(dir);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, args);
    if (!process.waitForFinished(seconds * 1000)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QImage capture(const Options &o, bool withFrame = false)
{
    if (o.wayland()) {
        // Weston's own screenshooter (it needs Weston's --debug) writes the output to a file.
        QTemporaryDir dir;
        if (!dir.isValid() || !run("weston-screenshooter", {}, 30, dir.path()))
            return {};
        const QStringList shots = QDir(dir.path()).entryList({"*.png"}, QDir::Files);
        return shots.isEmpty() ? QImage() : QImage(dir.filePath(shots.first()));
    }
    if (o.root) {
        const QImage screen = X11Window().capture();
        return o.crop && !screen.isNull() ? screen.copy(picture::drawnArea(screen)) : screen;
    }
    if (withFrame)
        return X11Window(X11Window(o.window).frame()).capture();
    return X11Window(o.window).capture();
}

int shot(const Options &o)
{
    if (o.out.isEmpty())
        return 2;
    QDeadlineTimer deadline(o.wait.value_or(20) * 1000);
    QImage previous, current;
    for (;;) {
        if (o.pid && !alive(o.pid)) {
            say("the program ended before its picture settled");
            return 4;
        }
        current = capture(o, o.frame);
        if (!current.isNull() && current == previous && (o.plain || !picture::isBlank(current)))
            break;
        if (deadline.hasExpired())
            break;
        previous = current;
        pause(200);
    }
    if (current.isNull()) {
        say("no picture of the window");
        return 3;
    }
    QDir().mkpath(QFileInfo(o.out).absolutePath());
    if (!current.save(o.out, "PNG")) {
        say("cannot write " + o.out);
        return 3;
    }
    if (!o.plain && picture::isBlank(current)) {
        say("a blank picture");
        return 1;
    }
    return 0;
}

QImage field(const Options &o)
{
    const QImage window = capture(o);
    const QRect rect = picture::fieldInterior(o.numbers[0], o.numbers[1], o.numbers[2], o.numbers[3], o.scale);
    if (window.isNull() || rect.isEmpty() || !window.rect().contains(rect))
        return {};
    return window.copy(rect);
}

int contrast(const Options &o)
{
    if (o.numbers.size() != 4)
        return 2;
    const QImage picture = field(o);
    if (picture.isNull()) {
        say("no picture of the field");
        return 3;
    }
    // Compared as shown, to two decimals.
    const double ratio = std::round(picture::textContrast(picture) * 100) / 100;
    say(QStringLiteral("contrast %1").arg(ratio, 0, 'f', 2));
    return ratio >= o.min ? 0 : 1;
}

int shows(const Options &o)
{
    if (o.numbers.size() != 4)
        return 2;
    QDeadlineTimer deadline(o.wait.value_or(30) * 1000);
    for (;;) {
        const QImage picture = field(o);
        if (!picture.isNull() && !picture::isBlank(picture))
            return 0;
        if (deadline.hasExpired()) {
            say("the field shows nothing");
            return 1;
        }
        pause(200);
    }
}

QString sizeText(QSize size)
{
    return size.isEmpty() ? QStringLiteral("?x?") : QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

int size(const Options &o)
{
    if (o.numbers.size() != 2 || (o.kind != "client" && o.kind != "outer"))
        return 2;
    const QSize want(picture::pixelsOfTwips(o.numbers[0], o.scale), picture::pixelsOfTwips(o.numbers[1], o.scale));
    // A window manager's frame comes a moment after the window: the wait ends when the size
    // is right, or has stayed the same for 5 s, or after 30 s.
    QDeadlineTimer deadline(30 * 1000), steady(5 * 1000);
    QSize client, outer;
    for (;;) {
        QSize c, w;
        if (o.wayland()) {
            const WaylandLog log = WaylandLog::read(o.log);
            c = log.clientSize(o.toplevel);
            w = log.outerSize(o.toplevel);
        } else {
            const X11Window window(o.window);
            c = window.clientSize();
            w = window.outerSize();
        }
        if ((o.kind == "outer" ? w : c) == want) {
            say(QStringLiteral("size %1 (client %2)").arg(sizeText(w), sizeText(c)));
            return 0;
        }
        if (c != client || w != outer) {
            client = c;
            outer = w;
            steady.setRemainingTime(5 * 1000);
        }
        if (steady.hasExpired() || deadline.hasExpired())
            break;
        pause(200);
    }
    say(QStringLiteral("size %1 (client %2), expected %3 size %4")
            .arg(sizeText(outer), sizeText(client), o.kind, sizeText(want)));
    return 1;
}

// Keys typed before the window has the keyboard are lost; so are keys typed into a window of
// a program too busy to take them before a focus change. The keyboard is asked for again
// every second, and the keys counted as the window (X11) or the client (Wayland) gets them.
class Keyboard
{
public:
    explicit Keyboard(const Options &o) : m_o(o), m_window(o.wayland() ? 0 : o.window) {}

    bool wait(QDeadlineTimer deadline)
    {
        for (int i = 0;; ++i) {
            if (i % 10 == 0)
                ask();
            if (has())
                return true;
            if (deadline.hasExpired())
                return false;
            pause(100);
        }
    }

    void watch()
    {
        if (m_o.wayland())
            m_mark = WaylandLog::sizeOf(m_o.log);
        else
            m_window.watchKeys();
    }

    bool arrived(int count, QDeadlineTimer deadline)
    {
        for (;;) {
            m_seen = m_o.wayland() ? WaylandLog::read(m_o.log, m_mark).keyPresses() : m_window.keyPresses();
            if (m_seen >= count)
                return true;
            if (deadline.hasExpired())
                return false;
            pause(100);
        }
    }

    int seen() const { return m_seen; }

private:
    void ask()
    {
        const unsigned long id = m_o.wayland() ? m_o.compositor : m_o.window;
        if (id)
            run("xdotool", {"windowfocus", "--sync", QString::number(id)}, 2);
    }

    bool has() const
    {
        return m_o.wayland() ? WaylandLog::read(m_o.log).hasKeyboard(m_o.toplevel) : m_window.hasKeyboard();
    }

    const Options &m_o;
    X11Window m_window;
    qint64 m_mark = 0;
    int m_seen = 0;
};

constexpr int keyboardWait = 120;  // seconds; generous for a loaded machine
constexpr int arrivalWait = 30;

int type(const Options &o)
{
    if (o.words.size() != 1)
        return 2;
    const QString text = o.words.first();
    const int count = int(text.toUcs4().size());
    Keyboard keyboard(o);
    for (int attempt = 1; attempt <= o.tries; ++attempt) {
        if (!keyboard.wait(QDeadlineTimer(o.wait.value_or(keyboardWait) * 1000))) {
            say(QStringLiteral("%1 never got the keyboard").arg(o.name()));
            return 3;
        }
        if (attempt > 1)
            run("xdotool", {"key", "--delay", "50", "ctrl+a", "BackSpace"}, arrivalWait);
        keyboard.watch();
        run("xdotool", {"type", "--delay", "30", text}, arrivalWait);
        if (keyboard.arrived(count, QDeadlineTimer(arrivalWait * 1000)))
            return 0;
        QTextStream(stderr) << "picture_check: " << keyboard.seen() << " of the " << count << " keys of '" << text
                            << "' reached " << o.name() << "; typing them again\n";
    }
    say(QStringLiteral("the keys of '%1' did not reach %2 in %3 tries").arg(text, o.name()).arg(o.tries));
    return 1;
}

int keys(const Options &o)
{
    if (o.words.isEmpty())
        return 2;
    Keyboard keyboard(o);
    if (!keyboard.wait(QDeadlineTimer(o.wait.value_or(keyboardWait) * 1000))) {
        say(QStringLiteral("%1 never got the keyboard").arg(o.name()));
        return 3;
    }
    keyboard.watch();
    run("xdotool", QStringList{"key", "--delay", "50"} + o.words, arrivalWait);
    if (!keyboard.arrived(int(o.words.size()), QDeadlineTimer(arrivalWait * 1000))) {
        say(QStringLiteral("the keys %1 did not reach %2").arg(o.words.join(' '), o.name()));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const std::optional<Options> o = parse(app.arguments());
    int status = 2;
    if (o) {
        if (o->command == "shot") status = shot(*o);
        else if (o->command == "contrast") status = contrast(*o);
        else if (o->command == "shows") status = shows(*o);
        else if (o->command == "size") status = size(*o);
        else if (o->command == "type") status = type(*o);
        else if (o->command == "keys") status = keys(*o);
    }
    if (status == 2)
        QTextStream(stderr) << "usage: picture_check shot|contrast|shows|size|type|keys WINDOW OPTIONS... "
                               "(see the head of tools/picture/picture_check.cpp)\n";
    return status;
}
