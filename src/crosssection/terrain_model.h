#pragma once
// The terrain models of the cross-section model.

#include "crosssection/tin/tin.h"
