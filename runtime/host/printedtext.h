#pragma once

class QAccessibleInterface;
class QWidget;

namespace rt {

class PrintSurface;

// A form to a screen reader: a window named by its caption, whose text is what it printed,
// a line each, so that a screen reader reads the printed lines in order (say-all, flat
// review) as it reads any text.
// `printed` is the form's own.
QAccessibleInterface* accessibleForm(QWidget* form, const PrintSurface* printed);

} // namespace rt
