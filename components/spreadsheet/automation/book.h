#pragma once

#include "components/spreadsheet/engine/sheet.h"

#include <memory>

namespace spreadsheet {

// A workbook: one worksheet. It lives as long as some server object refers to it: each
// object holds it through a shared pointer, and no object is held by the book, so no
// cycle keeps a book alive after the program's last reference is gone.
class Book {
public:
    Book();
    ~Book();
    Book(const Book&) = delete;
    Book& operator=(const Book&) = delete;

    Sheet& sheet() { return sheet_; }

    // Books alive in this process, for tests that nothing outlives its references.
    static int live();

private:
    Sheet sheet_;
};

using BookRef = std::shared_ptr<Book>;

} // namespace spreadsheet
