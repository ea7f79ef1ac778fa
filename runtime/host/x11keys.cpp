#include "runtime/host/x11keys.h"

#include <QGuiApplication>
#include <X11/XKBlib.h>
#include <xkbcommon/xkbcommon.h>

namespace rt {

namespace {

// The character a keysym types, where it is one character of the basic plane and no control.
QChar characterOf(KeySym keysym)
{
    const char32_t code = xkb_keysym_to_utf32(xkb_keysym_t(keysym));
    if (code == 0 || code > 0xffff)
        return {};
    const QChar character{char16_t(code)};
    return character.category() == QChar::Other_Control ? QChar() : character;
}

} // namespace

QList<QChar> x11CharactersOfKey(quint32 keycode)
{
    QList<QChar> characters;
    if (QGuiApplication::platformName() != QLatin1String("xcb") || keycode < 8 || keycode > 255)
        return characters;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return characters;
    // Read afresh: the layouts may have changed since the program started.
    XkbDescPtr keyboard = XkbGetMap(display, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
    if (!keyboard)
        return characters;
    const auto key = KeyCode(keycode);
    if (key >= keyboard->min_key_code && key <= keyboard->max_key_code) {
        for (int group = 0; group < XkbKeyNumGroups(keyboard, key); ++group) {
            const int levels = std::min(2, int(XkbKeyGroupWidth(keyboard, key, group)));
            for (int level = 0; level < levels; ++level) {
                const QChar character = characterOf(XkbKeySymEntry(keyboard, key, level, group));
                if (!character.isNull() && !characters.contains(character))
                    characters.append(character);
            }
        }
    }
    XkbFreeKeyboard(keyboard, 0, True);
    return characters;
}

} // namespace rt
