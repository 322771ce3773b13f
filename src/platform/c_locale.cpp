#include "platform/c_locale.h"

#include <cstdlib>

locale_t CLocaleScope::Handle()
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return cLocale;
}

CLocaleScope::CLocaleScope() : m_previous(uselocale(Handle())) {}

CLocaleScope::~CLocaleScope() { uselocale(m_previous); }

double strtod_c(const char* text, char** end)
{
    return strtod_l(text ? text : "", end, CLocaleScope::Handle());
}

double atof_c(const char* text) { return strtod_c(text, nullptr); }

long atol_c(const char* text) { return strtol_l(text ? text : "", nullptr, 10, CLocaleScope::Handle()); }

int atoi_c(const char* text) { return static_cast<int>(atol_c(text)); }
