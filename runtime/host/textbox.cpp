#include "runtime/host/textbox.h"

namespace rt {

// Room for the longest text the programs accept and more, so that over-long input reaches
// the program and gets its message instead of being cut silently.
static constexpr int MaximumLength = 1 << 20;

TextBox::TextBox(QWidget* container) : WindowedControl<QLineEdit>(container)
{
    setMaxLength(MaximumLength);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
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
    if (text != this->text())
        QLineEdit::setText(text);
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
