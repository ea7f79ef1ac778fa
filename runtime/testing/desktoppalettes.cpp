/*
 * Supplies palettes for tests that run under different desktop colours, and a check of the
 * background of a field. addDesktopPalettes() writes rows into the data table of the current test,
 * while looks() returns named palettes, two of them built by the local helpers. Both read from
 * QApplication, so the application object should exist before they are called.
 */
#include "runtime/testing/desktoppalettes.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QTest>
#include <QVariant>
#include <QWidget>

namespace rt::testing {

void addDesktopPalettes()
{
    QTest::addColumn<QPalette>("desktop");
    const QPalette plain = QApplication::palette();
    QTest::newRow("the desktop's palette") << plain;
    // setColor() without a group sets all the groups, so the window colour changes everywhere, but
    // the base changes for disabled fields alone.
    QPalette ownDisabledBase = plain;
    ownDisabledBase.setColor(QPalette::Window, QColor(0xe0, 0xd0, 0xc0));
    ownDisabledBase.setColor(QPalette::Disabled, QPalette::Base, QColor(0x20, 0x40, 0x60));
    QTest::newRow("disabled fields of their own colour") << ownDisabledBase;
}

namespace {

QColor between(const QColor& one, const QColor& other)
{
    // The average is taken per channel in whole numbers: (35, 38, 41) and (49, 54, 59) give (42,
    // 46, 50). Alpha is not carried over, so the result is opaque.
    return QColor((one.red() + other.red()) / 2, (one.green() + other.green()) / 2, (one.blue() + other.blue()) / 2);
}

// A palette of one text colour and a window, a field and a button background; disabled text
// is `greyed`.
QPalette look(QColor text, QColor window, QColor field, QColor button, QColor highlight, QColor highlighted,
              QColor greyed)
{
    QPalette colours(text, button, button.lighter(130), button.darker(130), button.darker(115), text,
                     QColor(255, 255, 255), field, window);
    // The constructor has no parameters for these roles, so they are set here for each group.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Highlight, highlight);
        colours.setColor(group, QPalette::HighlightedText, highlighted);
        colours.setColor(group, QPalette::AlternateBase, between(field, window));
        colours.setColor(group, QPalette::ToolTipBase, window);
        colours.setColor(group, QPalette::ToolTipText, text);
        colours.setColor(group, QPalette::PlaceholderText, greyed);
    }
    // The constructor gave the disabled group the normal text colour, so this has to follow it.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colours.setColor(QPalette::Disabled, role, greyed);
    return colours;
}

} // namespace

QList<Look> looks()
{
    const QColor breezeText(239, 240, 241);
    const QColor breezeWindow(49, 54, 59);
    return {
        {"light", QApplication::style()->standardPalette()},
        {"dark", look(breezeText, breezeWindow, QColor(35, 38, 41), breezeWindow, QColor(61, 174, 233), breezeText,
                      between(breezeText, breezeWindow))},
        {"high contrast", look(Qt::white, Qt::black, Qt::black, Qt::black, QColor(0x1a, 0xeb, 0xff), Qt::black,
                               QColor(0x3f, 0xf2, 0x3f))},
    };
}

bool fieldHasColour(const QWidget& field, const QColor& colour)
{
    // A property that is not set gives an invalid QColor, which equals no valid colour.
    bool has = field.property("BackColor").value<QColor>() == colour;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        has = has && field.palette().color(group, QPalette::Base) == colour;
    // The caller gets only a bool, so the warning lists the values. name() omits alpha: colours
    // that differ in it alone print alike.
    if (!has)
        qWarning("%s has BackColor %s and bases %s, %s, %s, not %s", qPrintable(field.objectName()),
                 qPrintable(field.property("BackColor").value<QColor>().name()),
                 qPrintable(field.palette().color(QPalette::Active, QPalette::Base).name()),
                 qPrintable(field.palette().color(QPalette::Inactive, QPalette::Base).name()),
                 qPrintable(field.palette().color(QPalette::Disabled, QPalette::Base).name()),
                 qPrintable(colour.name()));
    return has;
}

} // namespace rt::testing
