#pragma once

#include <vector>

class QLabel;
class QString;
class QWidget;

namespace rt {

class Control;

// Pairs each field of a form (a control without a caption of its own: a text box, a spin
// control, a calendar) with the label that describes it in the form description: the
// nearest label on its left on the same line, or else the nearest one above it, in the
// same container. The label reads as the field's name to a screen reader, and follows
// the label's caption. A name that the program gives a field itself is kept.
void pairLabels(const std::vector<Control*>& controls);

// The label paired with `field`, or null.
QLabel* describingLabel(const QWidget* field);

// `caption` as read aloud: its accelerator marks gone, "&&" read as "&".
QString withoutAccelerator(const QString& caption);

} // namespace rt
