/*
 * Matches fields with labels by comparing their geometry, then records the result in two places.
 * The nearest field becomes the label's buddy, and a property on the field leads back to the
 * label. Focus proxies are named last, because their names may come from that property. Places are
 * read once, when the pairing runs.
 */
#include "runtime/host/labelpairing.h"

#include "runtime/host/control.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <limits>

namespace rt {

namespace {

// Set on a field whose label already names another field (a label has one buddy).
constexpr char DescribedBy[] = "describedBy";

// Labels, buttons and group boxes show their own text, so whatever is none of these counts as
// needing a label.
bool isField(const QWidget* widget)
{
    return !qobject_cast<const QLabel*>(widget) && !qobject_cast<const QAbstractButton*>(widget)
           && !qobject_cast<const QGroupBox*>(widget);
}

struct Candidate {
    QLabel* label = nullptr;
    int distance = std::numeric_limits<int>::max();
};

Candidate labelFor(const QWidget* field, const std::vector<QLabel*>& labels)
{
    // Geometry is relative to the parent, which is why labels in another container are skipped
    // before places are compared.
    const QRect place = field->geometry();
    Candidate beside, above;
    int besideOverlap = 0;
    for (QLabel* label : labels) {
        if (label->parentWidget() != field->parentWidget())
            continue;
        const QRect text = label->geometry();
        // QRect's bottom is top + height - 1, so the overlap comes out one less than the shared
        // rows: a label on rows 12 to 27 and a field on rows 10 to 29 give 27 - 12 = 15. A single
        // shared row gives 0 and does not count.
        const int across = std::min(text.bottom(), place.bottom()) - std::max(text.top(), place.top());
        const int down = std::min(text.right(), place.right()) - std::max(text.left(), place.left());
        if (text.right() < place.left() && across > 0) {
            // The label most on the field's line, and the nearest of those.
            const int gap = place.left() - text.right();
            // Overlap outranks nearness: 15 at a gap of 40 beats 10 at a gap of 5. The gap decides
            // only between equal overlaps, and a full tie keeps the earlier label.
            if (across > besideOverlap || (across == besideOverlap && gap < beside.distance)) {
                beside = {label, gap};
                besideOverlap = across;
            }
        } else if (text.bottom() < place.top() && down > 0) {
            const int gap = place.top() - text.bottom();
            if (gap < above.distance)
                above = {label, gap};
        }
    }
    // Any label beside the field wins over one above it, even if the one above is closer.
    return beside.label ? beside : above;
}

} // namespace

void pairLabels(const std::vector<Control*>& controls)
{
    std::vector<QLabel*> labels;
    for (const Control* control : controls) {
        if (auto* label = qobject_cast<QLabel*>(control->widget()))
            labels.push_back(label);
    }
    struct Pair {
        QWidget* field;
        Candidate candidate;
    };
    std::vector<Pair> pairs;
    for (const Control* control : controls) {
        QWidget* field = control->widget();
        if (!isField(field))
            continue;
        if (const Candidate candidate = labelFor(field, labels); candidate.label)
            pairs.push_back({field, candidate});
    }
    // The nearest field is a label's buddy; farther ones sharing it are described by it.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const Pair& a, const Pair& b) { return a.candidate.distance < b.candidate.distance; });
    // Pairs come nearest first, so with fields at 11 and 40 pixels from one label, the field at 11
    // becomes the buddy. Equal distances keep the order of the controls, and a buddy set earlier
    // stays.
    for (const Pair& pair : pairs) {
        QLabel* label = pair.candidate.label;
        if (!label->buddy())
            label->setBuddy(pair.field);
        // Set on the buddy as well, since describingLabel reads this property and not the buddy
        // link. The QPointer turns null when the label is destroyed.
        pair.field->setProperty(DescribedBy, QVariant::fromValue(QPointer<QObject>(label)));
    }
    // Where a field hands its focus to an inner widget (a calendar to its day grid), the
    // screen reader meets that widget: it carries the field's name.
    for (const Control* control : controls) {
        QWidget* field = control->widget();
        QWidget* proxy = field->focusProxy();
        // A proxy that already has an accessible name keeps it.
        if (!isField(field) || !proxy || !proxy->accessibleName().isEmpty())
            continue;
        // A name given to the field itself comes before its label's text.
        if (!field->accessibleName().isEmpty())
            proxy->setAccessibleName(field->accessibleName());
        else if (const QLabel* label = describingLabel(field))
            proxy->setAccessibleName(withoutAccelerator(label->text()));
    }
}

QLabel* describingLabel(const QWidget* field)
{
    return qobject_cast<QLabel*>(field->property(DescribedBy).value<QPointer<QObject>>().data());
}

QString withoutAccelerator(const QString& caption)
{
    QString read;
    read.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            // Of "&&" the first mark is skipped and the second appended; a lone or trailing mark
            // is dropped. "Save && &Exit" reads "Save & Exit".
            if (i + 1 < caption.size() && caption[i + 1] == u'&')
                ++i;
            else
                continue;
        }
        read.append(caption[i]);
    }
    return read;
}

} // namespace rt
