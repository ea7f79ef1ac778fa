#include "runtime/host/x11keys.h"

#include <QGuiApplication>
#include <X11/XKBlib.h>

namespace rt {

namespace {

// The character of a keysym, for the keysyms that carry letters of the desktops served:
// Latin-1, Unicode keysyms, and the Cyrillic block (in the order of KOI8-R).
QChar characterOf(KeySym keysym)
{
    if ((keysym >= 0x20 && keysym <= 0x7e) || (keysym >= 0xa0 && keysym <= 0xff))
        return QChar(char16_t(keysym));
    if ((keysym & 0xff000000) == 0x01000000 && (keysym & 0x00ffffff) <= 0xffff)
        return QChar(char16_t(keysym & 0xffff));
    static const char16_t cyrillic[] = u"юабцдефгхийклмнопярстужвьызшэщчъЮАБЦДЕФГХИЙКЛМНОПЯРСТУЖВЬЫЗШЭЩЧЪ";
    if (keysym >= 0x6c0 && keysym <= 0x6ff)
        return QChar(cyrillic[keysym - 0x6c0]);
    switch (keysym) {
    case 0x6a3: return QChar(u'ё');
    case 0x6b3: return QChar(u'Ё');
    case 0x6a4: return QChar(u'є');
    case 0x6b4: return QChar(u'Є');
    case 0x6a6: return QChar(u'і');
    case 0x6b6: return QChar(u'І');
    case 0x6a7: return QChar(u'ї');
    case 0x6b7: return QChar(u'Ї');
    case 0x6ad: return QChar(u'ґ');
    case 0x6bd: return QChar(u'Ґ');
    case 0x6ae: return QChar(u'ў');
    case 0x6be: return QChar(u'Ў');
    default: return {};
    }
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
