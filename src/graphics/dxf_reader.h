#pragma once
// Reads ASCII DXF files of R12 to R2018 (group code and value lines, CR LF or LF): the header's
// version and code page, the layer table and the entities of model and paper space, with the
// places the CAD stand-in later inserts into.

#include "graphics/dxf_drawing.h"
#include "platform/cstring.h"

#include <functional>
#include <string_view>

// Reads the file's bytes into drawing (replacing what it held). An empty result means success;
// otherwise the reason, and drawing holds nothing usable. layoutOnly leaves the entities out and
// reads only the header, the tables and the places an insertion needs.
CString ReadDxf(std::string_view bytes, CDxfDrawing& drawing, bool layoutOnly = false);
// Adds to drawing the layers of LAYER table entries (as CDxfWriter::Layer writes them) as a
// reading of the file holding them takes them, names trimmed and decoded in the drawing's encoding.
void ReadDxfLayerEntries(std::string_view entries, CDxfDrawing& drawing);
// Reads the file at the system path; the reason when it cannot be opened or read.
CString ReadDxfFile(const CString& path, CDxfDrawing& drawing);
// Hands the bytes of the file at the system path to use, where the system keeps them (no copy),
// and returns what use returns; the reason when the file cannot be opened.
CString UseDxfFileBytes(const CString& path, const std::function<CString(std::string_view)>& use);

// A text value of the file as the system's text: the text of the drawing's encoding
// (CDxfDrawing::TextEncoding, null for GBK) converted, "\U+XXXX" escapes turned into their
// characters.
CString DecodeDxfText(std::string_view value, const char* encoding);
// The system's bytes of one Unicode character; "?" for a surrogate, which is no character.
CString GbkOfCodePoint(unsigned codePoint);
// A character beyond the basic plane is escaped as two UTF-16 units: the character when high is
// a high surrogate and next begins with the escape of a low one, else 0.
unsigned JoinSurrogateEscape(unsigned high, std::string_view next);
