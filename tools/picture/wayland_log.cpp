/*
 * Rebuilds the state of a client's windows from the text of its Wayland protocol log. Each line is
 * matched against a few message patterns and updates maps that lead from toplevel to xdg_surface
 * to wl_surface, and from those to sizes and the keyboard's surface. The log is replayed from its
 * start on every read, as later lines refer to objects named earlier; the mark limits only which
 * key presses are counted. A caller takes the mark with sizeOf() before typing and passes it to
 * read() afterwards.
 */
#include "tools/picture/wayland_log.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QRegularExpression getXdgSurface(QStringLiteral(R"(get_xdg_surface\(new id (xdg_surface@\d+), (wl_surface@\d+)\))"));
const QRegularExpression getToplevel(QStringLiteral(R"((xdg_surface@\d+)\.get_toplevel\(new id (xdg_toplevel@\d+)\))"));
const QRegularExpression regionAdd(QStringLiteral(R"((wl_region@\d+)\.add\((-?\d+), (-?\d+), (\d+), (\d+)\))"));
const QRegularExpression opaqueRegion(QStringLiteral(R"((wl_surface@\d+)\.set_opaque_region\((wl_region@\d+)\))"));
const QRegularExpression windowGeometry(QStringLiteral(R"((xdg_surface@\d+)\.set_window_geometry\((-?\d+), (-?\d+), (\d+), (\d+)\))"));
const QRegularExpression keyboardEnter(QStringLiteral(R"(wl_keyboard@\d+\.enter\(\d+, (wl_surface@\d+),)"));
const QRegularExpression keyboardLeave(QStringLiteral(R"(wl_keyboard@\d+\.leave\(\d+, )"));
// The final 1 is the pressed state; releases end in 0 and do not match.
const QRegularExpression keyPress(QStringLiteral(R"(wl_keyboard@\d+\.key\(\d+, \d+, (\d+), 1\))"));

// Linux input codes of the modifiers and locks: a typed capital is Shift and a letter.
bool isModifier(int code)
{
    switch (code) {
    case 29: case 42: case 54: case 56: case 58: case 69: case 97: case 100: case 125: case 126:
        return true;
    default:
        return false;
    }
}

QRect rectOf(const QRegularExpressionMatch &m, int first)
{
    return QRect(m.captured(first).toInt(), m.captured(first + 1).toInt(),
                 m.captured(first + 2).toInt(), m.captured(first + 3).toInt());
}

} // namespace

// Offsets are in bytes, and a key counts only if its line starts at or after keysFrom. Earlier
// lines are still taken, for the surfaces and the keyboard focus they set up.
WaylandLog::WaylandLog(const QByteArray &text, qint64 keysFrom)
{
    qint64 offset = 0;
    for (const QByteArray &line : text.split('\n')) {
        take(line, offset >= keysFrom);
        // The 1 is the newline that split() removed; without it the offsets would drift from the
        // file's.
        offset += line.size() + 1;
    }
}

WaylandLog WaylandLog::read(const QString &path, qint64 keysFrom)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return WaylandLog(QByteArray());
    // With no newline in the text, lastIndexOf() gives -1 and left(0) an empty log.
    const QByteArray text = file.readAll();
    // The last line may be half written: only whole lines are read.
    return WaylandLog(text.left(text.lastIndexOf('\n') + 1), keysFrom);
}

qint64 WaylandLog::sizeOf(const QString &path)
{
    return QFileInfo(path).size();
}

void WaylandLog::take(const QByteArray &bytes, bool countKeys)
{
    // Every pattern needs an object id with '@', so other lines can skip the decoding and the
    // matching.
    if (!bytes.contains('@'))
        return;
    const QString line = QString::fromUtf8(bytes);
    QRegularExpressionMatch m;
    if ((m = keyPress.match(line)).hasMatch()) {
        if (countKeys && !isModifier(m.captured(1).toInt()))
            ++m_keyPresses;
    } else if ((m = keyboardEnter.match(line)).hasMatch()) {
        m_keyboardSurface = m.captured(1);
    } else if (keyboardLeave.match(line).hasMatch()) {
        m_keyboardSurface.clear();
    } else if ((m = getXdgSurface.match(line)).hasMatch()) {
        m_surfaceOfXdg.insert(m.captured(1), m.captured(2));
    } else if ((m = getToplevel.match(line)).hasMatch()) {
        m_xdgOfToplevel.insert(m.captured(2), m.captured(1));
    } else if ((m = regionAdd.match(line)).hasMatch()) {
        m_regions.insert(m.captured(1), rectOf(m, 2));
    } else if ((m = opaqueRegion.match(line)).hasMatch()) {
        // The rectangle is copied now, so a later change to the region, or reuse of its id, does
        // not alter the surface's size.
        m_opaque.insert(m.captured(1), m_regions.value(m.captured(2)));
    } else if ((m = windowGeometry.match(line)).hasMatch()) {
        m_geometry.insert(m.captured(1), rectOf(m, 2));
    }
}

QString WaylandLog::surfaceOf(const QString &toplevel) const
{
    // An unknown toplevel falls through both lookups to an empty string.
    return m_surfaceOfXdg.value(m_xdgOfToplevel.value(toplevel));
}

bool WaylandLog::hasKeyboard(const QString &toplevel) const
{
    const QString surface = surfaceOf(toplevel);
    // Without the empty check, an unknown toplevel would seem to have the keyboard whenever no
    // surface has it.
    return !surface.isEmpty() && surface == m_keyboardSurface;
}

QSize WaylandLog::outerSize(const QString &toplevel) const
{
    return m_geometry.value(m_xdgOfToplevel.value(toplevel)).size();
}

QSize WaylandLog::clientSize(const QString &toplevel) const
{
    // The opaque region is taken as the client area, which leaves out the frame that the window
    // geometry includes.
    return m_opaque.value(surfaceOf(toplevel)).size();
}
