#include "runtime/host/form.h"

#include "runtime/host/commandbutton.h"
#include "runtime/host/accelerators.h"
#include "runtime/host/graphicalcontrol.h"
#include "runtime/host/labelpairing.h"
#include "runtime/host/printlayout.h"
#include "runtime/host/x11frame.h"
#include "runtime/lib/error.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// Qt reads "[*]" in a window title as the place of its modified-document mark and drops it;
// "[*][*]" shows as "[*]".
QString literalTitle(QString caption)
{
    return caption.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

// The descriptions' twips were laid out for an 8-point font at 96 dpi, 15 twips a pixel: a
// 375-twip label holds two lines, and the widest line a description wraps holds some 25
// letters and blanks in 2655 twips.
bool fitsDescription(const QFont& font)
{
    constexpr double line = 12.5;
    constexpr double twoLines = 25;
    constexpr double letter = 7;
    const QFontMetricsF metrics(font);
    if (metrics.lineSpacing() > line)
        return false;
    const QRectF two = metrics.boundingRect(QRectF(0, 0, 1000, 1000), Qt::AlignLeft | Qt::AlignTop,
                                            QStringLiteral("Ag\nAg"));
    if (two.height() > twoLines)
        return false;
    const QString letters = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    return metrics.horizontalAdvance(letters) <= letter * letters.size();
}

// A form is a window to a screen reader, named by its caption.
QAccessibleInterface* accessibleForm(const QString&, QObject* object)
{
    if (auto* form = qobject_cast<Form*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    return nullptr;
}

bool takesTabFocus(const QWidget* control, const QWidget* form)
{
    return (control->focusPolicy() & Qt::TabFocus) && control->isEnabled() && control->isVisibleTo(form);
}

} // namespace

QFont formFont(const QFont& desktop)
{
    // Measured once for each desktop font: every form of a program shares the size.
    static QHash<QString, int> chosen;
    constexpr int largest = 10;  // 8 points at 96 dpi are 10.67 px
    constexpr int smallest = 6;
    QFont font = desktop;
    const QString key = desktop.key();
    if (const auto found = chosen.constFind(key); found != chosen.constEnd()) {
        font.setPixelSize(*found);
        return font;
    }
    int pixels = largest;
    for (; pixels > smallest; --pixels) {
        font.setPixelSize(pixels);
        if (fitsDescription(font))
            break;
    }
    font.setPixelSize(pixels);
    chosen.insert(key, pixels);
    return font;
}

Form::Form(double clientWidth, double clientHeight)
{
    static const bool accessible = [] {
        QAccessible::installFactory(accessibleForm);
        watchX11FrameExtents([](QWindow* window) {
            if (auto* form = qobject_cast<Form*>(QWidget::find(window->winId())))
                QTimer::singleShot(0, form, &Form::followFrame);
        });
        return true;
    }();
    Q_UNUSED(accessible);
    setObjectName(QStringLiteral("Form1"));
    caption_ = QStringLiteral("Form1");
    setWindowTitle(caption_);
    // A form keeps a font of its own, whatever the desktop's size: the form descriptions'
    // captions and the printed lines are laid out for it.
    setFont(formFont(font()));
    resize(twipsToPixels(clientWidth), twipsToPixels(clientHeight));
}

void Form::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        tabStop_.reset();
    QWidget::changeEvent(event);
}

double Form::tabStopWidth() const
{
    if (!tabStop_)
        tabStop_ = rt::tabStopWidth(QFontMetricsF(font()));
    return *tabStop_;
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
    // The size set by code reads back as set while the window shows it.
    const QMargins frame = currentFrame();
    const int outer = width() + frame.left() + frame.right();
    if (isVisible() && !(outerWidth_ && twipsToPixels(*outerWidth_) == outer))
        return pixelsToTwips(outer);
    return outerWidth_.value_or(pixelsToTwips(width()));
}

double Form::Height() const
{
    touch();
    const QMargins frame = currentFrame();
    const int outer = height() + frame.top() + frame.bottom();
    if (isVisible() && !(outerHeight_ && twipsToPixels(*outerHeight_) == outer))
        return pixelsToTwips(outer);
    return outerHeight_.value_or(pixelsToTwips(height()));
}

void Form::setWidth(double twips)
{
    touch();
    outerWidth_ = twips;
    applyOuterSize();
}

void Form::setHeight(double twips)
{
    touch();
    outerHeight_ = twips;
    applyOuterSize();
}

// The frame that the window manager draws becomes known some time after the window is
// shown (with _NET_FRAME_EXTENTS on X11), and may change later; until then the client area
// takes the whole outer size. The size is applied again whenever the frame is seen to
// differ from the one it was applied for.
void Form::applyOuterSize()
{
    const QMargins frame = currentFrame();
    appliedFrame_ = frame;
    const int clientWidth = outerWidth_ ? twipsToPixels(*outerWidth_) - frame.left() - frame.right() : width();
    const int clientHeight = outerHeight_ ? twipsToPixels(*outerHeight_) - frame.top() - frame.bottom() : height();
    resize(std::max(1, clientWidth), std::max(1, clientHeight));
}

QMargins Form::currentFrame() const
{
    if (!windowHandle() || !isVisible())
        return {};
    // Qt keeps the first frame it learns of; the window manager's word is the newer.
    return x11FrameExtents(windowHandle()).value_or(windowHandle()->frameMargins());
}

void Form::followFrame()
{
    if (!(outerWidth_ || outerHeight_) || !isVisible() || !windowHandle())
        return;
    if (currentFrame() != appliedFrame_)
        applyOuterSize();
}

bool Form::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool frameMayChange = type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show
                                || type == QEvent::WindowStateChange || type == QEvent::ActivationChange;
    // Looked at after Qt has taken in the change that the event reports.
    if (frameMayChange && (outerWidth_ || outerHeight_))
        QTimer::singleShot(0, this, &Form::followFrame);
    return QWidget::event(event);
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
    applyTabOrder();
    pairLabels(tabControls_);
    AcceleratorKeys::install();
    focusFirstControl();
}

void Form::applyTabOrder()
{
    std::vector<Control*> order;
    for (Control* control : tabControls_) {
        if (control->TabIndex() >= 0)
            order.push_back(control);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->widget(), order[i]->widget());
    tabControls_ = std::move(order);
}

void Form::focusFirstControl()
{
    for (const Control* entry : tabControls_) {
        QWidget* control = entry->widget();
        if (takesTabFocus(control, this)) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

QWidget* Form::nextInTabOrder(const QWidget* control) const
{
    const auto at = std::find_if(tabControls_.begin(), tabControls_.end(),
                                 [control](const Control* entry) { return entry->widget() == control; });
    const std::size_t start = at == tabControls_.end() ? 0 : std::size_t(at - tabControls_.begin()) + 1;
    for (std::size_t i = 0; i < tabControls_.size(); ++i) {
        QWidget* next = tabControls_[(start + i) % tabControls_.size()]->widget();
        if (next != control && takesTabFocus(next, this))
            return next;
    }
    return nullptr;
}

QPushButton* Form::buttonWith(bool (CommandButton::*setting)() const) const
{
    for (CommandButton* button : findChildren<CommandButton*>()) {
        if ((button->*setting)() && button->isEnabled() && button->isVisibleTo(this))
            return button;
    }
    return nullptr;
}

// A plain window gets no help from Qt with Enter and Esc: Enter clicks the focused button,
// or else the Default button; Esc clicks the Cancel button.
void Form::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool escape = event->key() == Qt::Key_Escape;
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((enter || escape) && modifiers == Qt::NoModifier) {
        QPushButton* button = nullptr;
        if (enter)
            button = qobject_cast<QPushButton*>(focusWidget());
        if (!button)
            button = buttonWith(enter ? &CommandButton::Default : &CommandButton::Cancel);
        if (button) {
            button->click();
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void Form::Print(const QString& text)
{
    touch();
    const QPointF position(printPosition_.x() / TwipsPerPixel, printPosition_.y() / TwipsPerPixel);
    printed_.append({position, text});
    const QFontMetricsF metrics(font());
    update(QRectF(position, QSizeF(width() - position.x(), metrics.lineSpacing())).toAlignedRect());
    printPosition_ = QPointF(0, printPosition_.y() + pixelsToTwips(metrics.lineSpacing()));
}

QStringList Form::printedLines() const
{
    touch();
    QStringList lines;
    lines.reserve(printed_.size());
    for (const PrintedText& line : printed_)
        lines.append(line.text);
    return lines;
}

double Form::CurrentX() const
{
    touch();
    return printPosition_.x();
}

double Form::CurrentY() const
{
    touch();
    return printPosition_.y();
}

void Form::setCurrentX(double x)
{
    touch();
    printPosition_.setX(x);
}

void Form::setCurrentY(double y)
{
    touch();
    printPosition_.setY(y);
}

void Form::paintPrintedText(QPainter& painter) const
{
    const QFontMetricsF metrics(font());
    const double stop = tabStopWidth();
    painter.setPen(palette().color(QPalette::WindowText));
    for (const PrintedText& line : printed_) {
        const double baseline = line.position.y() + metrics.ascent();
        for (const PrintedPiece& piece : layoutPrintedLine(line.text, line.position.x(), metrics, stop))
            painter.drawText(QPointF(piece.x, baseline), piece.text);
    }
}

void Form::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintPrintedText(painter);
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
    const std::optional<UserScale> before = scale_;
    scale_ = UserScale{x1, y1, x2 - x1, y2 - y1};
    const double clientWidth = pixelsToTwips(width());
    const double clientHeight = pixelsToTwips(height());
    const auto point = [&](QPointF old) {
        return QPointF(fromTwips(scale_, toTwips(before, old.x(), true, clientWidth), true, clientWidth),
                       fromTwips(scale_, toTwips(before, old.y(), false, clientHeight), false, clientHeight));
    };
    const auto size = [&](QSizeF old) {
        return QSizeF(twipsToUnitsWidth(before ? old.width() * clientWidth / std::abs(before->width) : old.width()),
                      twipsToUnitsHeight(before ? old.height() * clientHeight / std::abs(before->height) : old.height()));
    };
    for (GraphicalControl* control : graphicalControls())
        control->reexpress(point, size);
}

double Form::toTwips(const std::optional<UserScale>& scale, double units, bool across, double client)
{
    if (!scale)
        return units;
    return across ? (units - scale->left) * client / scale->width : (units - scale->top) * client / scale->height;
}

double Form::fromTwips(const std::optional<UserScale>& scale, double twips, bool across, double client)
{
    if (!scale)
        return twips;
    return across ? scale->left + twips * scale->width / client : scale->top + twips * scale->height / client;
}

double Form::unitsToTwipsX(double x) const
{
    return toTwips(scale_, x, true, pixelsToTwips(width()));
}

double Form::unitsToTwipsY(double y) const
{
    return toTwips(scale_, y, false, pixelsToTwips(height()));
}

double Form::twipsToUnitsX(double twips) const
{
    return fromTwips(scale_, twips, true, pixelsToTwips(width()));
}

double Form::twipsToUnitsY(double twips) const
{
    return fromTwips(scale_, twips, false, pixelsToTwips(height()));
}

double Form::unitsToTwipsWidth(double width) const
{
    return scale_ ? width * pixelsToTwips(this->width()) / std::abs(scale_->width) : width;
}

double Form::unitsToTwipsHeight(double height) const
{
    return scale_ ? height * pixelsToTwips(this->height()) / std::abs(scale_->height) : height;
}

double Form::twipsToUnitsWidth(double twips) const
{
    return scale_ ? twips * std::abs(scale_->width) / pixelsToTwips(width()) : twips;
}

double Form::twipsToUnitsHeight(double twips) const
{
    return scale_ ? twips * std::abs(scale_->height) / pixelsToTwips(height()) : twips;
}

} // namespace rt
