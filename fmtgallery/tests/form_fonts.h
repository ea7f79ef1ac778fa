// What the form-font test (runtime/testing/tst_formfonts.cpp) lays out of fmtgallery's form: each
// label with the caption the form gives it.
#pragma once

#include "runtime/testing/formfonts.h"

struct FormFonts : rt::testing::FormFontsDefaults {};
