/*
 * Keeps a process-wide count of live books, raised on construction, lowered on destruction.
 */
#include "components/spreadsheet/automation/book.h"

namespace spreadsheet {

namespace {

int liveBooks = 0;

} // namespace

Book::Book()
{
    ++liveBooks;
}

Book::~Book()
{
    --liveBooks;
}

int Book::live()
{
    return liveBooks;
}

} // namespace spreadsheet
