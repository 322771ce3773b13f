#pragma once
// The automation objects of the CAD stand-in: the application, the open drawing's document, its
// utility object, model space, layers and selection sets, and its entities. They answer exactly
// the dispatch ids, call kinds and argument types the system's CAD connections use
// (cad_dispatch_ids.h) and refuse every other call with an automation error, as the CAD programs
// would. Each object is given out with one reference, which its receiver releases.

#include "graphics/cad_program.h"
#include "platform/oleauto.h"

// The CAD program the system believes it talks to. They differ in how the application hands out
// its window handle: AutoCad as VT_I4, the others as VT_I8.
enum class CCadProduct { AutoCad, ZwCad, GstarCad };

// The running program's application object, as the product's automation would hand it out.
IDispatch* GetActiveCadApplication(CCadProgram& program, CCadProduct product);
