// The graphics section of the project file: the drawing settings and the layer table of the first
// drawing view.

#include "alignment/file/section_block_loop.h"
#include "alignment/file/section_line_reader.h"
#include "document/project_file_format.h"
#include "geometry/number_text.h"
#include "graphics/drawing_settings.h"
#include "model/crypt_file.h"
#include "model/model_host.h"
#include "model/section_read_status.h"
#include "platform/cstringarray.h"

#include <optional>

namespace {

const char* const kSettingsOpening = "[图形设置]";
const char* const kSettingsClosing = "[图形设置结束]";
const char* const kLayersOpening = "[图层数据]";
const char* const kLayersClosing = "[图层数据结束]";
// Files before this version drew the wall joins in the default colour.
constexpr int kWallJoinColourVersion = 12803;

// The line styles a layer can take: five pen styles and solid lines of 0.5 to 1.0 mm.
bool IsLineStyle(int style)
{
    return (style >= 0 && style <= 4) || (style >= 15 && style <= 20);
}

const CDrawingSetting* FindSetting(const CString& key)
{
    for (const CDrawingSetting& setting : DrawingFileSettings())
        if (key == setting.key || (setting.oldKey && key == setting.oldKey))
            return &setting;
    return nullptr;
}

bool IsDrawingBlockOpening(const CString& line)
{
    return line == kSettingsOpening || line == kLayersOpening;
}

// A scale or text height that is not a positive number would be divided by; such a value, like
// any other out of range, is not taken. A value that is not a number as a whole is named on the
// block's line numbered lines + 1.
void ReadSettingLine(CDrawView& view, const CString& line, CSectionReadStatus& read, const CString& block, int lines)
{
    const int colon = line.Find(':');
    if (colon <= 0)
        return;
    const CDrawingSetting* setting = FindSetting(line.Left(colon));
    if (!setting)
        return;
    const CString value = line.Mid(colon + 1);
    double number = 0.0;
    if (!ReadFileNumber(value.view(), setting->whole != nullptr, number)) {
        NoteUnreadSetting(read, block, lines, setting->key, value,
                          setting->whole ? view.*setting->whole : view.*setting->number);
        return;
    }
    if (setting->whole) {
        if (number >= 1)
            view.*setting->whole = static_cast<int>(number);
    } else if (number > 0.0) {
        view.*setting->number = number;
    }
}

// The layer is taken as the line gives it; false when one of its numbers is no number, which
// leaves that property at the layer's default rather than at the digits the field starts with.
bool ReadLayerLine(CDrawView& view, const CString& line, CStringArray& fields)
{
    SplitString(line, fields, ',');
    fields.SetSize(4);
    // SetLayer keeps a property given as -1.
    bool whole = true;
    const auto number = [&whole](const CString& field) -> std::optional<int> {
        int value = 0;
        if (ReadFileInteger(field.view(), value))
            return value;
        whole = false;
        return std::nullopt;
    };
    const std::optional<int> on = number(fields[1]);
    const std::optional<int> color = number(fields[2]);
    const std::optional<int> style = number(fields[3]);
    view.SetLayer(fields[0], on ? (*on != 0 ? 1 : 0) : -1, color && *color >= 1 && *color <= 255 ? *color : 0,
                  style ? (IsLineStyle(*style) ? *style : 0) : -1, FALSE);
    return whole;
}

} // namespace

BOOL CDrawView::WriteSettings(CCryptFile* file)
{
    auto write = [file](const CString& line) { file->WriteString(line + "\n", TRUE); };
    write(ProjectSectionMarker(SectionGraphics));
    write(kSettingsOpening);
    for (const CDrawingSetting& setting : DrawingFileSettings()) {
        const CString value = setting.whole ? FormatInt(this->*setting.whole)
                                            : FormatDouble(this->*setting.number, -8);
        write(CString(setting.key) + ":" + value);
    }
    write(kSettingsClosing);
    write(kLayersOpening);
    CString line;
    for (const CLayer& layer : m_arrLayers) {
        line.Format("%s,%d,%d,%d", layer.m_strName.GetString(), layer.m_bOn, layer.m_nColor,
                    layer.m_nLineStyle);
        // A drawing's layer may be named like a section marker (a CAD layer, or a name the
        // cleaning of refused characters turned into one); its line would end this section early
        // and have the rest read as another section, so it is left out.
        if (FindSectionMarker(line, true) >= 0)
            continue;
        write(line);
    }
    write(kLayersClosing);
    write(kSectionEndLine);
    return TRUE;
}

BOOL CDrawView::ReadSettings(CCryptFile* file, CSectionReadStatus* status)
{
    SetDefaults();
    CSectionReadStatus read;
    CStringArray fields;
    CString line;
    const auto next = [&](CString& text) { return ReadSectionLine(*file, text, read); };
    // The lines of a block up to its closing line, each handed to readLine with its place, which
    // says whether its numbers read.
    const auto readLines = [&](const char* opening, const char* closing, auto readLine) {
        const CString block = BlockNameOf(opening);
        for (int lines = 0;; ++lines) {
            if (!next(line))
                return BlockReadEnd::EndOfFile;
            if (line.IsEmpty())
                continue;
            if (line == closing)
                return BlockReadEnd::Closed;
            if (IsSectionFrameLine(line, IsDrawingBlockOpening))
                return BlockReadEnd::Interrupted;
            if (CutOffRow(*file, read, block, lines))
                return BlockReadEnd::EndOfFile;
            if (!readLine(line, block, lines))
                NoteUnreadNumber(read, block, lines);
        }
    };
    ReadSectionBlocks(
        line, *file, read, next, [](const CString& text) { return text == kSectionEndLine; },
        [&](const CString& text) -> std::optional<BlockReadEnd> {
            if (text == kSettingsOpening)
                return readLines(kSettingsOpening, kSettingsClosing,
                                 [&](const CString& setting, const CString& block, int lines) {
                                     ReadSettingLine(*this, setting, read, block, lines);
                                     return true;
                                 });
            if (text == kLayersOpening)
                return readLines(kLayersOpening, kLayersClosing, [&](const CString& layer, const CString&, int) {
                    return ReadLayerLine(*this, layer, fields);
                });
            // A line between the blocks is passed over.
            return BlockReadEnd::Closed;
        });

    if (model_host::FileVersion() < kWallJoinColourVersion)
        SetLayer("挡墙接线", -1, 6, -1, FALSE);
    if (status)
        *status = read;
    return TRUE;
}
