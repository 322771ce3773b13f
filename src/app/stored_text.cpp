/*
 * Needs a live CProcessObjects, because it decodes through g_pCodec.
 */
#include "app/stored_text.h"

#include "app/process_objects.h"
#include "document/base64.h"

CString StoredText(const char* encoded)
{
    return g_pCodec->Decode(encoded, 1);
}
