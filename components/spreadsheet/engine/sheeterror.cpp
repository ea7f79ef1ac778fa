/*
 * Throws the runtime's application-defined error with the caller's description and empty detail.
 */
#include "components/spreadsheet/engine/sheeterror.h"

#include "runtime/lib/error.h"

namespace spreadsheet {

void refuse(const QString& description)
{
    throw rt::RuntimeError(rt::ApplicationDefined, description, QString());
}

} // namespace spreadsheet
