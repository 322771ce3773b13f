/*
 * Holds one pointer that is never null: g_noViews stands in for null and is reported back as null.
 */
#include "document/document_views.h"

namespace {

CNoDocumentViews g_noViews;
CDocumentViews* g_pDocumentViews = &g_noViews;

} // namespace

CDocumentViews& DocumentViews()
{
    return *g_pDocumentViews;
}

CDocumentViews* SetDocumentViews(CDocumentViews* views)
{
    CDocumentViews* before = g_pDocumentViews == &g_noViews ? nullptr : g_pDocumentViews;
    g_pDocumentViews = views ? views : &g_noViews;
    return before;
}
