#pragma once
// The cross-section dialogs that edit cells of the data-input grid: measured point lists and
// construction lines.

#include "app/cell_text_dlg.h"
#include "crosssection/ui/get_zb_data_dlg.h"
#include "crosssection/ui/shgx_input_dlg.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
