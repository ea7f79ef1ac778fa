#include "runtime/host/dialogs.h"

#include "runtime/host/form.h"
#include "runtime/lib/error.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace rt {

namespace {

constexpr int ButtonsMask = 0x0F;
constexpr int IconMask = 0x70;

QWidget* dialogParent()
{
    if (QWidget* window = QApplication::activeWindow())
        return window;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && qobject_cast<Form*>(widget))
            return widget;
    }
    return nullptr;
}

QMessageBox::Icon iconFor(int style)
{
    switch (style & IconMask) {
    case MsgBoxCritical: return QMessageBox::Critical;
    case MsgBoxQuestion: return QMessageBox::Question;
    case MsgBoxExclamation: return QMessageBox::Warning;
    case MsgBoxInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

struct ButtonSet {
    QList<QPair<QMessageBox::StandardButton, int>> buttons;  // button, result code
    QMessageBox::StandardButton escape;
};

ButtonSet buttonsFor(int style)
{
    using B = QMessageBox;
    switch (style & ButtonsMask) {
    case MsgBoxOkCancel: return {{{B::Ok, MsgBoxOk}, {B::Cancel, MsgBoxCancel}}, B::Cancel};
    case MsgBoxAbortRetryIgnore:
        return {{{B::Abort, MsgBoxAbort}, {B::Retry, MsgBoxRetry}, {B::Ignore, MsgBoxIgnore}}, B::NoButton};
    case MsgBoxYesNoCancel:
        return {{{B::Yes, MsgBoxYes}, {B::No, MsgBoxNo}, {B::Cancel, MsgBoxCancel}}, B::Cancel};
    case MsgBoxYesNo: return {{{B::Yes, MsgBoxYes}, {B::No, MsgBoxNo}}, B::NoButton};
    case MsgBoxRetryCancel: return {{{B::Retry, MsgBoxRetry}, {B::Cancel, MsgBoxCancel}}, B::Cancel};
    default: return {{{B::Ok, MsgBoxOk}}, B::Ok};
    }
}

class QtDialogs final : public DialogService {
public:
    int messageBox(const QString& prompt, int style, const QString& title) override
    {
        QMessageBox box(iconFor(style), title, prompt, QMessageBox::NoButton, dialogParent());
        box.setTextFormat(Qt::PlainText);
        const ButtonSet set = buttonsFor(style);
        for (const auto& [button, code] : set.buttons)
            box.addButton(button);
        box.setDefaultButton(set.buttons.first().first);
        if (set.escape != QMessageBox::NoButton)
            box.setEscapeButton(set.escape);
        box.exec();
        const QAbstractButton* pressed = box.clickedButton();
        for (const auto& [button, code] : set.buttons) {
            if (pressed && box.button(button) == pressed)
                return code;
        }
        // Closed without a button: only possible where the box has an escape button.
        for (const auto& [button, code] : set.buttons) {
            if (button == set.escape)
                return code;
        }
        return set.buttons.first().second;
    }

    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        QInputDialog dialog(dialogParent());
        dialog.setWindowTitle(title);
        dialog.setLabelText(prompt);
        dialog.setTextValue(defaultText);
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        return dialog.textValue();
    }
};

QtDialogs qtDialogs;
DialogService* current = &qtDialogs;

} // namespace

void setDialogService(DialogService* service)
{
    current = service ? service : &qtDialogs;
}

QString programTitle()
{
    const QString name = QGuiApplication::applicationDisplayName();
    return name.isEmpty() ? QCoreApplication::applicationName() : name;
}

int msgBox(const QString& prompt, int style, const QString& title)
{
    const int buttons = style & ButtonsMask;
    const int icon = style & IconMask;
    if (style < 0 || buttons > MsgBoxRetryCancel || (icon != 0 && icon != MsgBoxCritical && icon != MsgBoxQuestion
                                                      && icon != MsgBoxExclamation && icon != MsgBoxInformation))
        throw RuntimeError(InvalidCallOrArgument,
                           QStringLiteral("Недопустимый стиль окна сообщения %1").arg(style));
    return current->messageBox(prompt, style, title.isEmpty() ? programTitle() : title);
}

QString inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    return current->inputBox(prompt, title.isEmpty() ? programTitle() : title, defaultText);
}

} // namespace rt
