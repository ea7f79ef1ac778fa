#include "runtime/host/dialogs.h"

#include "runtime/host/application.h"
#include "runtime/host/applicationhooks.h"
#include "runtime/host/formhost.h"
#include "runtime/host/qttranslation.h"
#include "runtime/host/textboxaccessible.h"
#include "runtime/host/textlength.h"
#include "runtime/lib/error.h"

#include <QApplication>
#include <QInputDialog>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <algorithm>
#include <cmath>

namespace rt {

namespace {

constexpr int ButtonsMask = 0x0F;
constexpr int IconMask = 0x70;

QWidget* dialogParent()
{
    if (QWidget* window = QApplication::activeWindow())
        return window;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && formHost(widget))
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

// The input box's field reads as a form's text box does: its whole text in one run, so that a
// screen reader never cuts it, or its selection, short.
QAccessibleInterface* accessibleInputField(const QString&, QObject* object)
{
    auto* field = qobject_cast<QLineEdit*>(object);
    if (field && qobject_cast<QInputDialog*>(field->parentWidget()))
        return textBoxAccessible(field);
    return nullptr;
}
[[maybe_unused]] const bool inputFieldAccessible = registerAccessibleFactory(accessibleInputField);

// Room for a box's text: two thirds of the screen's available area.
QSize textRoom(const QScreen& screen)
{
    return screen.availableSize() * 2 / 3;
}

// Whether a label's text, wrapped at blanks to width, has a word that runs past it.
bool hasWordWiderThan(const QLabel& label, int width)
{
    const QRect needed = label.fontMetrics().boundingRect(QRect(0, 0, width, 1 << 24), Qt::TextWordWrap, label.text());
    return needed.width() > width;
}

// Gives a long text view the width, and the height its text takes at that width up to the
// room's height, past which it scrolls.
void sizeLongTextView(QTextEdit& view, int width, int roomHeight)
{
    view.document()->setTextWidth(width);
    int height = int(std::ceil(view.document()->size().height()));
    if (height > roomHeight) {
        view.document()->setTextWidth(width - view.verticalScrollBar()->sizeHint().width());
        height = std::min(roomHeight, int(std::ceil(view.document()->size().height())));
    }
    view.setFixedSize(width, height);
}

// A text too long for a label: a read-only view that looks like one, wraps at blanks and, in a
// word longer than a line, anywhere, and scrolls past the room's height. It holds the text, so
// it can be selected and read by a screen reader as the label's could.
QTextEdit* longTextView(const QLabel& label, int width, int roomHeight, QWidget* parent)
{
    auto* view = new QTextEdit(parent);
    view->setObjectName(QStringLiteral("rt_long_text"));
    view->setReadOnly(true);
    view->setFocusPolicy(Qt::NoFocus);  // Enter and Esc stay with the box's buttons
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setLineWrapMode(QTextEdit::WidgetWidth);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QPalette palette = label.palette();
    palette.setBrush(QPalette::Base, palette.window());
    palette.setBrush(QPalette::Text, palette.windowText());
    view->setPalette(palette);
    view->setFont(label.font());
    view->document()->setDocumentMargin(0);
    view->setPlainText(label.text());
    sizeLongTextView(*view, width, roomHeight);
    return view;
}

// A long prompt wraps, as in a message box, widening up to two thirds of the screen; one that
// is still taller than two thirds of the screen scrolls, so that the field and the buttons
// stay on the screen. A word longer than that width wraps anywhere.
void fitPrompt(QInputDialog& dialog, QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QScreen* screen = dialog.screen();
    dialog.minimumSizeHint();  // the box makes its layout on first need
    auto* layout = qobject_cast<QBoxLayout*>(dialog.layout());
    if (!screen || !layout)
        return;
    const QSize room = textRoom(*screen);
    const int natural = label->sizeHint().width();
    if (hasWordWiderThan(*label, room.width())) {
        layout->insertWidget(layout->indexOf(label), longTextView(*label, room.width(), room.height(), &dialog));
        label->hide();
        return;
    }
    if (label->heightForWidth(natural) <= room.height())
        return;
    // The box would take the label's height at its natural width; a scroll area as tall as the
    // text at the wider width, or as the room, sets the box's height instead.
    const int width = std::max(natural, room.width());
    const int height = label->heightForWidth(width);
    auto* scroll = new QScrollArea(&dialog);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->insertWidget(layout->indexOf(label), scroll);
    scroll->setWidget(label);
    // The label keeps the size its text takes at that width, with room beside it for the
    // scroll bar.
    label->resize(width, height);
    scroll->setFixedSize(width + scroll->verticalScrollBar()->sizeHint().width(), std::min(height, room.height()));
}

// A message box whose text is taller than two thirds of the screen, or has a word wider than
// the box Qt makes, shows it in a long text view instead of its label, so that its buttons
// stay on the screen and the whole text can be read. The label keeps the text, which stays
// the box's text().
class MessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);  // where the box sets its size for its text
        if (!fitted_)
            fitText();
    }

    bool event(QEvent* event) override
    {
        // Qt's box sets its size again, by its own rule, on each change of its layout; one that
        // holds a long text view keeps the size fitText gave it.
        if (event->type() == QEvent::LayoutRequest && longText_)
            return QDialog::event(event);
        return QMessageBox::event(event);
    }

private:
    void fitText()
    {
        fitted_ = true;
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        auto* grid = qobject_cast<QGridLayout*>(layout());
        const QScreen* shownOn = screen();
        if (!label || !grid || !shownOn)
            return;
        const QSize room = textRoom(*shownOn);
        if (label->height() <= room.height() && !hasWordWiderThan(*label, label->width()))
            return;
        int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
        grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
        // As wide as two thirds of the screen, and no wider than the widest of the other boxes:
        // the whole screen up to 1024 px, 480 px less above, at most 1000 px.
        const QRect area = shownOn->availableGeometry();
        const int widest = area.width() <= 1024 ? area.width() : std::min(area.width() - 480, 1000);
        const int besideText = width() - label->width();
        QTextEdit* view = longTextView(*label, std::max(label->width(), std::min(room.width(), widest - besideText)),
                                       room.height(), this);
        grid->addWidget(view, row, column, rowSpan, columnSpan);
        longText_ = true;
        label->hide();
        view->show();  // now, not when the layout would show it: the layout counts only shown widgets
        const QSize frame = frameGeometry().size() - geometry().size();
        // On a screen narrower than 1024 px Qt lets the box be as wide as the screen, leaving
        // no room for its frame.
        int boxWidth = besideText + view->width();
        if (const int excess = boxWidth + frame.width() - area.width(); excess > 0) {
            sizeLongTextView(*view, view->width() - excess, room.height());
            boxWidth -= excess;
        }
        grid->activate();
        // The height Qt gives the box for that width.
        const QSize size(boxWidth, grid->hasHeightForWidth() ? grid->totalHeightForWidth(boxWidth)
                                                             : grid->totalMinimumSize().height());
        setFixedSize(size);
        // Centred on the form, as Qt places a box, but within the available area.
        QRect placed(QPoint(), size + frame);
        placed.moveCenter(parentWidget() ? parentWidget()->window()->frameGeometry().center() : area.center());
        placed.moveLeft(std::clamp(placed.left(), area.left(), std::max(area.left(), area.right() + 1 - placed.width())));
        placed.moveTop(std::clamp(placed.top(), area.top(), std::max(area.top(), area.bottom() + 1 - placed.height())));
        move(placed.topLeft());
    }

    bool fitted_ = false;
    bool longText_ = false;
};

// A box answered by the press of Enter or Esc would go while the key is still down, and a
// box opened next would be active before the key's release: a screen reader that hears the
// release after the first box's going takes the new box, active by then, for the window it
// knows, and reads its button alone. Those keys answer the box on their release instead, once
// the accessibility bridge, which sees every key event before the box's widgets, has passed
// both on: the whole key has been heard before the box goes.
class AnswerOnRelease final : public QObject {
public:
    explicit AnswerOnRelease(QWidget& box)
    {
        box.installEventFilter(this);
        for (QWidget* widget : box.findChildren<QWidget*>())
            widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || replaying_)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!answers(key->key()))
            return false;
        if (type == QEvent::KeyPress) {
            // Held down, the key answers once, on its release.
            if (!key->isAutoRepeat() || held_ != key->key()) {
                held_ = key->key();
                modifiers_ = key->modifiers();
                text_ = key->text();
                target_ = watched;
            }
            event->accept();
            return true;
        }
        if (key->isAutoRepeat() || key->key() != held_)
            return false;
        held_ = 0;
        if (target_) {
            QKeyEvent press(QEvent::KeyPress, key->key(), modifiers_, text_);
            replaying_ = true;
            QCoreApplication::sendEvent(target_, &press);
            replaying_ = false;
        }
        return false;
    }

private:
    static bool answers(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape; }

    int held_ = 0;
    Qt::KeyboardModifiers modifiers_;
    QString text_;
    QPointer<QObject> target_;
    bool replaying_ = false;
};

class QtDialogs final : public DialogService {
public:
    int messageBox(const QString& prompt, int style, const QString& title) override
    {
        installApplicationHooks();
        translateQt();
        MessageBox box(iconFor(style), title, prompt, QMessageBox::NoButton, dialogParent());
        box.setTextFormat(Qt::PlainText);
        const ButtonSet set = buttonsFor(style);
        for (const auto& [button, code] : set.buttons)
            box.addButton(button);
        box.setDefaultButton(set.buttons.first().first);
        if (set.escape != QMessageBox::NoButton)
            box.setEscapeButton(set.escape);
        AnswerOnRelease keys(box);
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
        installApplicationHooks();
        translateQt();
        QInputDialog dialog(dialogParent());
        dialog.setWindowTitle(title);
        dialog.setLabelText(prompt);
        dialog.setTextValue(QString());
        // The field holds as much as a form's text field, not Qt's 32767 characters.
        if (auto* field = dialog.findChild<QLineEdit*>())
            field->setMaxLength(TextMaximumLength);
        dialog.setTextValue(defaultText);
        if (auto* label = dialog.findChild<QLabel*>())
            fitPrompt(dialog, label);
        AnswerOnRelease keys(dialog);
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
    // A program's application name is its installed name; its boxes keep its own.
    if (const auto* program = qobject_cast<const Application*>(QCoreApplication::instance()))
        return program->programName();
    return QGuiApplication::applicationDisplayName();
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
