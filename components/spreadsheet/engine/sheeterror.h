#pragma once

#include <QString>

namespace spreadsheet {

// Refuses a request to the server: raises rt::RuntimeError 1004 with this description,
// which the automation layer passes on to the program.
[[noreturn]] void refuse(const QString& description);

} // namespace spreadsheet
