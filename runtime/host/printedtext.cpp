/*
 * Gives assistive tools a form's printed lines as one read-only text with a line break between
 * them. AccessibleForm keeps no copy: each text query rebuilds the string from the PrintSurface,
 * so a newly printed line is there at the next query. Offsets count characters in that joined
 * text, and the geometry methods turn them to and from a line and column, counting one extra
 * character per line for the break.
 */
#include "runtime/host/printedtext.h"

#include "runtime/host/printsurface.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace rt {

namespace {

class AccessibleForm : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    AccessibleForm(QWidget* form, const PrintSurface* printed)
        : QAccessibleWidget(form, QAccessible::Window), printed_(printed)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The text interface is a second base with its own address inside the object, so the cast
        // must happen before the pointer becomes void*; a plain `this` would point callers at the
        // wrong part.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }

    // The lines as printed; a tab, a gap to its tab stop, is read as a space.
    QString text(int startOffset, int endOffset) const override
    {
        return whole().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(whole().size()); }
    int cursorPosition() const override { return cursor_; }
    // The place after the last character is valid too, hence the count itself as upper bound.
    void setCursorPosition(int position) override { cursor_ = std::clamp(position, 0, characterCount()); }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    QRect characterRect(int offset) const override
    {
        const PrintSurface& surface = *printed_;
        int line = 0;
        int column = offset;
        while (line < surface.printed().size() && column > surface.printed().at(line).text.size()) {
            column -= int(surface.printed().at(line).text.size()) + 1;
            ++line;
        }
        if (offset < 0 || line >= surface.printed().size())
            return {};
        const QRect local = surface.characterRect(line, column).toAlignedRect();
        return QRect(form()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const PrintSurface& surface = *printed_;
        const QPoint local = form()->mapFromGlobal(point);
        int offset = 0;
        for (int line = 0; line < surface.printed().size(); ++line) {
            const QString& text = surface.printed().at(line).text;
            if (surface.characterRect(line, 0).top() <= local.y() && local.y() < surface.characterRect(line, 0).bottom()) {
                for (int column = 0; column < text.size(); ++column) {
                    if (surface.characterRect(line, column).contains(local))
                        return offset + column;
                }
                // Level with this line but beside its characters: the search ends here.
                return -1;
            }
            offset += int(text.size()) + 1;
        }
        return -1;
    }

private:
    const QWidget* form() const { return widget(); }
    QString whole() const
    {
        // One space replaces one tab, so offsets here match those the geometry methods count on
        // the unchanged lines.
        QStringList lines;
        for (const PrintSurface::PrintedText& line : printed_->printed())
            lines.append(QString(line.text).replace(u'\t', u' '));
        return lines.join(u'\n');
    }

    // Borrowed, never deleted here; it must live as long as queries can arrive.
    const PrintSurface* printed_;
    int cursor_ = 0;
};

} // namespace

QAccessibleInterface* accessibleForm(QWidget* form, const PrintSurface* printed)
{
    return new AccessibleForm(form, printed);
}

} // namespace rt
