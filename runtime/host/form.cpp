#include "runtime/host/form.h"

#include "runtime/host/applicationhooks.h"
#include "runtime/host/formfont.h"
#include "runtime/host/graphicalcontrol.h"
#include "runtime/host/outersize.h"
#include "runtime/host/printedtext.h"
#include "runtime/lib/error.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>

namespace rt {

namespace {

// Qt reads "[*]" in a window title as the place of its modified-document mark and drops it;
// "[*][*]" shows as "[*]".
QString literalTitle(QString caption)
{
    return caption.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

// A form is a window to a screen reader, named by its caption, whose text is what it printed.
QAccessibleInterface* accessibleFormOf(const QString&, QObject* object)
{
    if (auto* form = qobject_cast<Form*>(object))
        return accessibleForm(form, &form->printSurface());
    return nullptr;
}
[[maybe_unused]] const bool accessible = registerAccessibleFactory(accessibleFormOf);

} // namespace

Form::Form(double clientWidth, double clientHeight)
    : outerSize_(new OuterSize(this)), print_(this), keys_(this)
{
    installApplicationHooks();
    setObjectName(QStringLiteral("Form1"));
    caption_ = QStringLiteral("Form1");
    setWindowTitle(caption_);
    resize(twipsToPixels(clientWidth), twipsToPixels(clientHeight));
}

bool Form::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::PolishRequest:
        // Qt polishes a new widget at the first turn of the event loop. A form still hidden
        // then, as when its program shows a box first, is polished as it is shown instead.
        if (!isVisible())
            return true;
        break;
    case QEvent::Polish:
        // Before the style polishes the form and then its controls, so that each is polished
        // in the form's font.
        useFormFont();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void Form::useFormFont()
{
    // A form keeps a font of its own, whatever the desktop's size: the form descriptions'
    // captions and the printed lines are laid out for it. It is chosen as the first windowed
    // control is added, or when the form is first polished or prints, not as the form is
    // made: a program without controls that shows a box first paints the box, in the
    // desktop's font, without measuring a font it does not show yet.
    if (fontChosen_)
        return;
    fontChosen_ = true;
    setFont(formFont(font()));
}

void Form::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        print_.fontChanged();
    // Without MaxButton the window is not maximised by any means: a window manager draws no
    // button for it, but Qt's own title bar on Wayland does, and a title bar's double click
    // may ask as well.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized)
        && windowFlags().testFlag(Qt::CustomizeWindowHint) && !windowFlags().testFlag(Qt::WindowMaximizeButtonHint))
        QTimer::singleShot(0, this, [this] { setWindowState(windowState() & ~Qt::WindowMaximized); });
    QWidget::changeEvent(event);
}

void Form::start()
{
    described_ = true;
    emit Initialize();
    touch();
    if (!unloaded_)
        Show();
}

void Form::touch() const
{
    if (described_ && !loaded_ && !loading_ && !unloaded_)
        load();
}

void Form::load() const
{
    loading_ = true;
    emit Load();
    loading_ = false;
    loaded_ = true;
}

QString Form::Caption() const
{
    touch();
    return caption_;
}

void Form::setCaption(const QString& caption)
{
    touch();
    caption_ = caption;
    setWindowTitle(literalTitle(caption));
}

double Form::Width() const
{
    touch();
    return outerSize_->width();
}

double Form::Height() const
{
    touch();
    return outerSize_->height();
}

void Form::setWidth(double twips)
{
    touch();
    outerSize_->setWidth(twips);
}

void Form::setHeight(double twips)
{
    touch();
    outerSize_->setHeight(twips);
}

QColor Form::BackColor() const
{
    touch();
    return palette().color(QPalette::Window);
}

void Form::setBackColor(const QColor& color)
{
    touch();
    QPalette colors = palette();
    colors.setColor(QPalette::Window, color);
    setPalette(colors);
    setAutoFillBackground(true);
}

bool Form::MaxButton() const
{
    touch();
    return windowFlags().testFlag(Qt::WindowMaximizeButtonHint) || !windowFlags().testFlag(Qt::CustomizeWindowHint);
}

void Form::setMaxButton(bool shown)
{
    touch();
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                            | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                            | Qt::WindowCloseButtonHint;
    if (shown)
        flags |= Qt::WindowMaximizeButtonHint;
    const bool visible = isVisible();
    setWindowFlags(flags);
    if (visible)
        show();
}

int Form::StartUpPosition() const
{
    touch();
    return 3;
}

void Form::setStartUpPosition(int)
{
    touch();
}

void Form::Show()
{
    touch();
    if (!unloaded_)
        show();
}

void Form::Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    for (QTimer* timer : findChildren<QTimer*>())
        timer->stop();
    hide();
    emit unloaded();
}

void Form::closeEvent(QCloseEvent* event)
{
    Unload();
    event->accept();
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    keys_.arrange();
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (!keys_.press(event))
        QWidget::keyPressEvent(event);
}

void Form::Print(const QString& text)
{
    touch();
    useFormFont();
    // A screen reader keeps the form's text up to date: the line goes at its end.
    const bool first = print_.printed().isEmpty();
    const int end = int(print_.lines().join(u'\n').size());
    print_.print(text);
    if (QAccessible::isActive()) {
        QAccessibleTextInsertEvent printed(this, end, (first ? QString() : QStringLiteral("\n")) + QString(text).replace(u'\t', u' '));
        QAccessible::updateAccessibility(&printed);
    }
}

QStringList Form::printedLines() const
{
    touch();
    return print_.lines();
}

double Form::tabStopWidth() const
{
    return print_.tabStopWidth();
}

double Form::CurrentX() const
{
    touch();
    return print_.position().x();
}

double Form::CurrentY() const
{
    touch();
    return print_.position().y();
}

void Form::setCurrentX(double x)
{
    touch();
    print_.setX(x);
}

void Form::setCurrentY(double y)
{
    touch();
    print_.setY(y);
}

void Form::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    print_.paint(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const GraphicalControl* control : graphicalControls())
        control->paint(painter);
}

QList<GraphicalControl*> Form::graphicalControls() const
{
    return findChildren<GraphicalControl*>(Qt::FindDirectChildrenOnly);
}

void Form::Scale(double x1, double y1, double x2, double y2)
{
    touch();
    if (!(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2)) || x1 == x2 || y1 == y2)
        throw RuntimeError(InvalidCallOrArgument,
                           QStringLiteral("Масштаб (%1; %2)-(%3; %4) не задает область")
                               .arg(x1).arg(y1).arg(x2).arg(y2));
    const FormScale before = scale();
    scale_ = FormScale(QPointF(x1, y1), QPointF(x2, y2), QSizeF(pixelsToTwips(width()), pixelsToTwips(height())));
    const FormScale after = scale_;
    const auto point = [&](QPointF old) { return after.toUnits(before.toTwips(old)); };
    const auto size = [&](QSizeF old) { return after.toUnits(before.toTwips(old)); };
    for (GraphicalControl* control : graphicalControls())
        control->reexpress(point, size);
}

FormScale Form::scale() const
{
    return scale_.over(QSizeF(pixelsToTwips(width()), pixelsToTwips(height())));
}

} // namespace rt
