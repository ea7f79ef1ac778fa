/*
 * Supplies palettes as test rows and checks a field's colour against them. addDesktopPalettes
 * belongs in a _data function, since it adds a column and rows to the current test's table, and it
 * reads QApplication's palette, so the application must exist.
 */
#include "runtime/testing/desktoppalettes.h"

#include <QApplication>
#include <QPalette>
#include <QTest>
#include <QVariant>
#include <QWidget>

namespace rt::testing {

void addDesktopPalettes()
{
    QTest::addColumn<QPalette>("desktop");
    const QPalette plain = QApplication::palette();
    QTest::newRow("the desktop's palette") << plain;
    QPalette ownDisabledBase = plain;
    // Without a group, setColor changes the role in all groups; the next call changes Disabled
    // alone, so active and inactive fields keep the desktop's base.
    ownDisabledBase.setColor(QPalette::Window, QColor(0xe0, 0xd0, 0xc0));
    ownDisabledBase.setColor(QPalette::Disabled, QPalette::Base, QColor(0x20, 0x40, 0x60));
    QTest::newRow("disabled fields of their own colour") << ownDisabledBase;
}

bool fieldHasColour(const QWidget& field, const QColor& colour)
{
    bool has = field.property("BackColor").value<QColor>() == colour;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        has = has && field.palette().color(group, QPalette::Base) == colour;
    // The names leave out alpha, so colours that differ only there print alike. A missing
    // BackColor gives an invalid colour, printed as #000000.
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
