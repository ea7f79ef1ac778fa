/*
 * Presents a QLineEdit to assistive technology as an editable text. One object serves two Qt
 * interfaces: QAccessibleWidget for role, state, name and value, and QAccessibleTextInterface for
 * characters, caret, selection and geometry. It holds no copy of the text or the selection; each
 * call asks the field again, so the answers cannot go stale. characterRect and offsetAtPoint
 * convert between offsets and screen positions, and both measure from the rectangle that textArea
 * works out.
 */
#include "runtime/host/textboxaccessible.h"

#include "runtime/host/labelpairing.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace rt {

namespace {

class TextBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TextBoxAccessible(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }

    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast is needed because the result is a void pointer: the text interface is the
        // second base and lies at another address than the object itself. Without this branch a
        // client would not find the text interface at all.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const bool usable = box()->isEnabled();
        // Editable and readOnly are kept as exact opposites, so a disabled field reports itself
        // read-only even when its own readOnly flag is off.
        state.editable = usable && !box()->isReadOnly();
        state.readOnly = !state.editable;
        state.focusable = usable && box()->focusPolicy() != Qt::NoFocus;
        state.focused = state.focusable && box()->hasFocus();
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return box()->text();
        QString text = QAccessibleWidget::text(type);
        // Qt names a field by the label whose buddy it is; a label above two fields is the
        // buddy of one and describes both.
        if (type == QAccessible::Name && text.isEmpty()) {
            // Reached only when Qt found no name, so a buddy label or an explicit accessible name
            // wins over the label found here.
            if (const QLabel* label = describingLabel(box()))
                text = withoutAccelerator(label->text());
        }
        return text;
    }

    // The text interface. Offsets count UTF-16 units, as the field's own do.
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = box()->text();
        // The start is clamped first because it is the lower bound for the end, and std::clamp
        // needs its bounds in order. A negative end means the end of the text. With "1000", (1, 3)
        // gives "00", (1, -1) gives "000" and (3, 1) gives an empty string.
        startOffset = std::clamp(startOffset, 0, int(all.size()));
        endOffset = endOffset < 0 ? int(all.size()) : std::clamp(endOffset, startOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(box()->text().size()); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }

    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // Both offsets are already 0 here, so an index other than 0, or a field with nothing
        // selected, reports an empty range.
        if (selectionIndex != 0 || !box()->hasSelectedText())
            return;
        *startOffset = box()->selectionStart();
        *endOffset = *startOffset + box()->selectionLength();
    }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            box()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // The interface passes an end offset, but QLineEdit takes a length: 1 to 3 becomes start
        // 1, length 2. A field has one selection, so other indexes are ignored.
        if (selectionIndex == 0)
            box()->setSelection(startOffset, endOffset - startOffset);
    }

    // The field has one look for all its text: one run from its start to its end, whatever
    // offset is asked about, so that a reader joining runs never cuts the text short.
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    QRect characterRect(int offset) const override
    {
        const QRect inside = textArea();
        const QFontMetrics metrics(box()->font());
        const QString all = box()->text();
        // The offset just past the last character has no character to measure and gives an empty
        // rectangle, as negative offsets do.
        if (offset < 0 || offset >= all.size())
            return {};
        const int left = inside.left() + metrics.horizontalAdvance(all.left(offset));
        const QRect local(left, inside.top(), metrics.horizontalAdvance(all.at(offset)),
                          inside.height());
        return QRect(box()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = box()->mapFromGlobal(point);
        if (!box()->rect().contains(local))
            return -1;
        const QFontMetrics metrics(box()->font());
        const QString all = box()->text();
        const int x = local.x() - textArea().left();
        for (int offset = 0; offset < all.size(); ++offset) {
            // The first character whose right edge lies beyond x is the one hit. With characters 8
            // pixels wide, x = 17 passes the edges at 8 and 16 and stops at 24, so the answer is
            // 2. A point beyond the last character gives the text's length.
            if (metrics.horizontalAdvance(all.left(offset + 1)) > x)
                return offset;
        }
        return int(all.size());
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        Q_UNUSED(endIndex);
        // A line edit scrolls to keep its caret in view, so moving the caret there brings the
        // start of the range into sight.
        box()->setCursorPosition(startIndex);
    }

private:
    // Where the field draws its text: QLineEdit keeps a margin of 2 pixels on each side
    // inside its contents and text margins.
    QRect textArea() const
    {
        constexpr int lineEditMargin = 2;
        QStyleOptionFrame option;
        option.initFrom(box());
        // The style subtracts this width to find the contents, so it has to be 0 for a field
        // without a frame.
        option.lineWidth = box()->hasFrame() ? box()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box()) : 0;
        const QRect contents = box()->style()->subElementRect(QStyle::SE_LineEditContents, &option, box());
        const QMargins margins = box()->textMargins();
        return contents.marginsRemoved(margins).adjusted(lineEditMargin, 0, -lineEditMargin, 0);
    }
};

} // namespace

QAccessibleInterface* textBoxAccessible(QLineEdit* box)
{
    // Nothing here keeps the object: it is handed over as a factory's result, which Qt's
    // accessibility cache then owns and deletes.
    return new TextBoxAccessible(box);
}

} // namespace rt
