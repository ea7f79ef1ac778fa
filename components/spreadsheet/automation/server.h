#pragma once

#include <QString>

// The spreadsheet automation server, in-process: ProgID "Spreadsheet.Sheet". Each
// CreateObject makes a new workbook with one worksheet and returns the workbook; the
// program reaches its worksheet through Application.ActiveWorkbook.ActiveSheet.
namespace spreadsheet {

inline const QString progId = QStringLiteral("Spreadsheet.Sheet");

// Registers the ProgID with the runtime's CreateObject. A program calls it in main:
// nothing registers itself from a static library.
void registerServer();

// Workbooks alive in this process.
int liveWorkbooks();

} // namespace spreadsheet
