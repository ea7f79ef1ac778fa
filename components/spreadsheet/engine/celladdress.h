#pragma once

#include <QString>
#include <QStringView>

#include <compare>
#include <optional>

namespace spreadsheet {

// One cell of a worksheet in A1 terms: column 1 is A, row 1 is the first row.
struct CellAddress {
    static constexpr int maxColumn = 16384;   // XFD
    static constexpr int maxRow = 1048576;

    int column = 1;
    int row = 1;

    auto operator<=>(const CellAddress&) const = default;

    // "B1"; the column letters upper case.
    QString toString() const;
    // One cell in A1 form, letters in either case, with optional $ marks ("B1", "$b$1").
    static std::optional<CellAddress> parse(QStringView text);
};

// A cell as a formula names it: the address and whether each part is marked absolute
// with $. The marks change nothing in a worksheet that never copies formulas, but a
// formula reads back as it was written.
struct CellReference {
    CellAddress address;
    bool absoluteColumn = false;
    bool absoluteRow = false;

    QString toString() const;
    static std::optional<CellReference> parse(QStringView text);
};

} // namespace spreadsheet
