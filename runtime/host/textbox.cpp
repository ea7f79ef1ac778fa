#include "runtime/host/textbox.h"

#include "runtime/host/announcement.h"
#include "runtime/host/applicationhooks.h"
#include "runtime/host/contrast.h"
#include "runtime/host/textboxaccessible.h"

#include <QApplication>
#include <QValidator>

#include <algorithm>

namespace rt {

namespace {

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\n': case u'\v': case u'\f': case u'\r': case 0x0085: case 0x2028: case 0x2029:
        return true;
    default:
        return false;
    }
}

QString withoutLineBreaks(QString text)
{
    text.removeIf(isLineBreak);
    return text;
}

// A one-line field holds one line: the line breaks that a paste or a drop brings in (a
// spreadsheet cell on the clipboard ends in one, "\r\n" on some desktops) are dropped, so
// that the field reads as the text it shows. QLineEdit keeps them, drawn as nothing.
class OneLine : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override
    {
        if (std::none_of(input.cbegin(), input.cend(), isLineBreak))
            return Acceptable;
        position -= int(std::count_if(input.cbegin(), input.cbegin() + std::min<qsizetype>(position, input.size()),
                                      isLineBreak));
        input.removeIf(isLineBreak);
        return Acceptable;
    }
};

QAccessibleInterface* accessibleTextBox(const QString&, QObject* object)
{
    if (auto* box = qobject_cast<TextBox*>(object))
        return textBoxAccessible(box);
    return nullptr;
}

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
    // Registered by the first field made, not as the program starts: a program without text
    // boxes then links none of their code (nor resolves its symbols as it starts).
    [[maybe_unused]] static const bool accessible = registerAccessibleFactory(accessibleTextBox);
    setMaxLength(MaximumLength);
    setValidator(new OneLine(this));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QPalette colors = palette();
    colors.setColor(QPalette::Disabled, QPalette::Text, disabledText(colors));
    setPalette(colors);
    connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
}

void TextBox::describeDefaults()
{
    defaultPending_ = true;
}

bool TextBox::defaultPending() const
{
    // A text set through QLineEdit itself replaces the default too.
    return defaultPending_ && text().isEmpty();
}

void TextBox::showDefaultText()
{
    if (!defaultPending())
        return;
    defaultPending_ = false;
    const QSignalBlocker quiet(this);
    QLineEdit::setText(objectName());
}

bool TextBox::event(QEvent* event)
{
    // A form's Load shows it, and Initialize goes on from there to give the fields their
    // texts: the default waits for the event loop, and is painted if none came.
    if (event->type() == QEvent::Show && defaultPending_)
        QMetaObject::invokeMethod(this, &TextBox::showDefaultText, Qt::QueuedConnection);
    else if (event->type() == QEvent::Paint)
        showDefaultText();
    return WindowedControl<QLineEdit>::event(event);
}

QString TextBox::Text() const
{
    touch();
    return defaultPending() ? objectName() : text();
}

void TextBox::setText(const QString& given)
{
    touch();
    const QString text = withoutLineBreaks(given);
    const bool changed = text != Text();
    if (defaultPending()) {
        // The default was never laid out: the field goes from no text to this one.
        defaultPending_ = false;
        if (!changed) {
            const QSignalBlocker quiet(this);
            QLineEdit::setText(text);
        } else if (text.isEmpty()) {
            emit textChanged(text);
        } else {
            QLineEdit::setText(text);
        }
    } else if (changed) {
        defaultPending_ = false;
        QLineEdit::setText(text);
    }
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
