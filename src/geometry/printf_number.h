#pragma once
// Pieces of the texts printf spells, for code that writes its formats by hand: sheets and
// drawings write a number in every cell and label, where parsing a format costs more than the
// digits.

#include "platform/cstring.h"

// The value as "%.*f" spells it, appended: a negative value that rounds to zero keeps its minus.
void AppendPrintfFixed(CString& text, double value, int decimals);
// std::pow(10.0, exponent), the same value, read from a table for the exponents texts use.
double PowerOfTen(int exponent);
