#include "alignment/pmzd_view.h"

#include "geometry/random_in_range.h"

#include <ctime>

CPmZdView::CPmZdView()
{
    SeedRandom(static_cast<unsigned int>(std::time(nullptr)));
    SetDefaultSettings();
}

CPmZdView::~CPmZdView() = default;
