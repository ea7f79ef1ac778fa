// What a Wayland client's protocol log (WAYLAND_DEBUG=client on its standard error) tells of
// its windows: which surface a toplevel draws on, its window geometry and the part of it
// the client marks opaque (its content, without the decoration Qt draws around it), whether
// the surface has the keyboard, and the keys the client was sent.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QRect>
#include <QString>

class WaylandLog
{
public:
    // keysFrom: only the keys after that many bytes of the log are counted.
    explicit WaylandLog(const QByteArray &text, qint64 keysFrom = 0);
    // The log as far as it is written.
    static WaylandLog read(const QString &path, qint64 keysFrom = 0);
    static qint64 sizeOf(const QString &path);

    QString surfaceOf(const QString &toplevel) const;
    bool hasKeyboard(const QString &toplevel) const;
    // The outer size (the window geometry) and the content's size; empty when not yet set.
    QSize outerSize(const QString &toplevel) const;
    QSize clientSize(const QString &toplevel) const;
    // Presses of keys that are not modifiers (Shift, Ctrl, Alt, Super, the locks).
    int keyPresses() const { return m_keyPresses; }

private:
    void take(const QByteArray &line, bool countKeys);

    QHash<QString, QString> m_surfaceOfXdg;       // xdg_surface -> wl_surface
    QHash<QString, QString> m_xdgOfToplevel;      // xdg_toplevel -> xdg_surface
    QHash<QString, QRect> m_regions;              // wl_region -> its last rectangle
    QHash<QString, QRect> m_opaque;               // wl_surface -> its opaque region
    QHash<QString, QRect> m_geometry;             // xdg_surface -> its window geometry
    QString m_keyboardSurface;
    int m_keyPresses = 0;
};
