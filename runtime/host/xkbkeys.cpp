#include "runtime/host/xkbkeys.h"

#include "runtime/host/waylandkeys.h"
#include "runtime/host/x11keys.h"
#include "runtime/host/xkbcontext.h"

#include <QGuiApplication>
#include <algorithm>

namespace rt {

namespace {

// The character a keysym types, where it is one character of the basic plane and no control.
QChar characterOf(xkb_keysym_t keysym)
{
    const char32_t code = xkb()->keysymToUtf32(keysym);
    if (code == 0 || code > 0xffff)
        return {};
    const QChar character{char16_t(code)};
    return character.category() == QChar::Other_Control ? QChar() : character;
}

} // namespace

QList<QChar> charactersOfKey(xkb_keymap* keymap, quint32 keycode)
{
    QList<QChar> characters;
    // A keymap is made by the library, so its functions are there.
    if (!keymap || keycode < xkb()->keymapMinKeycode(keymap) || keycode > xkb()->keymapMaxKeycode(keymap))
        return characters;
    const xkb_layout_index_t layouts = xkb()->keymapNumLayoutsForKey(keymap, keycode);
    for (xkb_layout_index_t layout = 0; layout < layouts; ++layout) {
        const xkb_level_index_t levels = std::min(2u, xkb()->keymapNumLevelsForKey(keymap, keycode, layout));
        for (xkb_level_index_t level = 0; level < levels; ++level) {
            const xkb_keysym_t* keysyms = nullptr;
            const int count = xkb()->keymapKeyGetSymsByLevel(keymap, keycode, layout, level, &keysyms);
            for (int i = 0; i < count; ++i) {
                const QChar character = characterOf(keysyms[i]);
                if (!character.isNull() && !characters.contains(character))
                    characters.append(character);
            }
        }
    }
    return characters;
}

QList<QChar> charactersOfKey(quint32 keycode)
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
        // Read afresh: the layouts may have changed since the program started.
        xkb_keymap* keymap = x11Keymap();
        const QList<QChar> characters = charactersOfKey(keymap, keycode);
        if (keymap)
            xkb()->keymapUnref(keymap);
        return characters;
    }
    if (platform.startsWith(QLatin1String("wayland")))
        return charactersOfKey(waylandKeymap(), keycode);
    return {};
}

} // namespace rt
