#include "runtime/host/textbox.h"

#include "runtime/host/announcement.h"
#include "runtime/host/applicationhooks.h"
#include "runtime/host/textboxaccessible.h"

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
[[maybe_unused]] const bool accessible = registerAccessibleFactory(accessibleTextBox);

} // namespace

TextBox::TextBox(QWidget* container) : WindowedControl<QLineEdit>(container)
{
    installApplicationHooks();
    setMaxLength(MaximumLength);
    setValidator(new OneLine(this));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // A disabled field still shows a result the user has to read: its text is a dark grey,
    // not the style's faint one.
    QPalette colors = palette();
    const QColor text = colors.color(QPalette::Active, QPalette::Text);
    const QColor window = colors.color(QPalette::Active, QPalette::Window);
    colors.setColor(QPalette::Disabled, QPalette::Text,
                    QColor::fromRgbF(text.redF() * 0.7f + window.redF() * 0.3f,
                                     text.greenF() * 0.7f + window.greenF() * 0.3f,
                                     text.blueF() * 0.7f + window.blueF() * 0.3f));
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

void TextBox::setText(const QString& given)
{
    touch();
    const QString text = withoutLineBreaks(given);
    if (text == this->text())
        return;
    QLineEdit::setText(text);
    // A result written by a handler into a field the user cannot reach would go unheard: a
    // screen reader speaks only the focused field's changes.
    if (QAccessible::isActive() && !isEnabled() && !text.isEmpty()) {
        const QString name = QAccessible::queryAccessibleInterface(this)->text(QAccessible::Name);
        announceAnswer(this, name.isEmpty() ? text : name + u' ' + text);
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
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        colors.setColor(group, QPalette::Base, color);
    setPalette(colors);
}

} // namespace rt
