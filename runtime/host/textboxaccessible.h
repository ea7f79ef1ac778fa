#pragma once

class QAccessibleInterface;
class QLineEdit;

namespace rt {

// What a screen reader sees of a text box: an editable text whose value, selection and caret
// it reads, with its text in runs it reads whole; a disabled box reports itself neither
// editable nor focusable, as it is to the user. rt::TextBox's accessibility factory makes it.
QAccessibleInterface* textBoxAccessible(QLineEdit* box);

} // namespace rt
