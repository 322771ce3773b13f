#pragma once
// The print commands a frame passes on to the view it shows (WM_COMMAND with the command id):
// print, print at once (the shell's print and print-to) and print preview. A view takes them in
// its event handler with ReceivePrintCommand; the printer a shell's print-to named comes with the
// request.

#include "platform/cstring.h"
#include "platform/types.h"

class QEvent;

inline constexpr UINT ID_FILE_PRINT = 57607;
inline constexpr UINT ID_FILE_PRINT_DIRECT = 57608;
inline constexpr UINT ID_FILE_PRINT_PREVIEW = 57609;

struct CPrintRequest {
    UINT m_nCommand = 0;       // 0: none received
    CString m_strPrinterName;  // empty: the printer of the print setup
};

// TRUE when the event is one of the three print commands; the request is then filled.
BOOL ReceivePrintCommand(const QEvent* event, CPrintRequest& request);
