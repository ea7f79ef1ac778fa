#include "runtime/host/textbox.h"

#include "runtime/host/announcement.h"
#include "runtime/host/applicationhooks.h"
#include "runtime/host/contrast.h"
#include "runtime/host/textboxaccessible.h"

#include <QApplication>

namespace rt {

namespace {

QAccessibleInterface* accessibleTextBox(const QString&, QObject* object)
{
    if (auto* box = qobject_cast<TextBox*>(object))
        return textBoxAccessible(box);
    return nullptr;
}
[[maybe_unused]] const bool accessible = registerAccessibleFactory(accessibleTextBox);

// A disabled field still shows a result the user has to read: its text is a dark grey,
// not the style's faint one.
QColor disabledText(const QPalette& colors)
{
    const QColor text = colors.color(QPalette::Active, QPalette::Text);
    const QColor window = colors.color(QPalette::Active, QPalette::Window);
    return QColor::fromRgbF(text.redF() * 0.7f + window.redF() * 0.3f, text.greenF() * 0.7f + window.greenF() * 0.3f,
                            text.blueF() * 0.7f + window.blueF() * 0.3f);
}

} // namespace

TextBox::TextBox(QWidget* container) : WindowedControl<QLineEdit>(container)
{
    installApplicationHooks();
    setMaxLength(MaximumLength);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QPalette colors = palette();
    colors.setColor(QPalette::Disabled, QPalette::Text, disabledText(colors));
    setPalette(colors);
    connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
}

void TextBox::describeDefaults()
{
    const QSignalBlocker quiet(this);
    QLineEdit::setText(objectName());
}

QString TextBox::Text() const
{
    touch();
    return text();
}

void TextBox::setText(const QString& text)
{
    touch();
    const bool changed = text != this->text();
    if (changed)
        QLineEdit::setText(text);
    // A result written by a handler would go unheard, or unheard when it is the same again: a
    // screen reader speaks what the user types, not what code writes.
    if (QAccessible::isActive() && !text.isEmpty()) {
        const QString name = QAccessible::queryAccessibleInterface(this)->text(QAccessible::Name);
        announceAnswer(this, name.isEmpty() ? text : name + u' ' + text, changed);
    }
}

QColor TextBox::BackColor() const
{
    touch();
    return palette().color(QPalette::Base);
}

void TextBox::setBackColor(const QColor& color)
{
    touch();
    QPalette colors = palette();
    const QPalette desktop = parentWidget() ? parentWidget()->palette() : QApplication::palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colors.setColor(group, QPalette::Base, color);
        // The desktop's text colour where it reads on this background (a light text on a
        // dark desktop does not on white), black or white where it does not.
        const QColor text = group == QPalette::Disabled ? disabledText(desktop) : desktop.color(group, QPalette::Text);
        colors.setColor(group, QPalette::Text, contrastRatio(text, color) >= TextContrast ? text : strongestOn(color));
    }
    setPalette(colors);
}

} // namespace rt
