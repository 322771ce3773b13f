// The writer of the tunnel section of the project file: the settings block, then every input
// table as a block of rows, the measured rows plain so that they stay readable in an enciphered
// file.

#include "alignment/file/whole_line_section_format.h"
#include "model/crypt_file.h"
#include "tunnel/file/tunnel_section_blocks.h"
#include "tunnel/sui_dao.h"
#include "tunnel/tunnel_settings.h"

namespace {

using namespace tunnel_file;

class TunnelSectionWriter {
public:
    TunnelSectionWriter(CSuiDao& tunnel, CCryptFile& file) : m_tunnel(tunnel), m_file(file) {}

    void Write()
    {
        Line(kMarker);
        WriteSettings();
        const std::span<const TunnelBlock> blocks = TunnelBlocks();
        for (size_t i = 0; i < blocks.size();) {
            if (!blocks[i].written) {
                ++i;
                continue;
            }
            if (!blocks[i].perStage) {
                WriteBlock(blocks[i++], 0);
                continue;
            }
            // The blocks of one stage together, stage after stage.
            size_t end = i;
            while (end < blocks.size() && blocks[end].perStage)
                ++end;
            for (int stage = 0; stage < CSuiDao::StageCount; ++stage)
                for (size_t j = i; j < end; ++j)
                    WriteBlock(blocks[j], stage);
            i = end;
        }
        Line(kSectionTerminator);
        m_places.Report("隧道数据");
    }

private:
    void Line(const CString& text) { m_file.WriteString(text + "\n", TRUE); }

    void WriteSettings()
    {
        Line(kSettingsOpening);
        bool changed = false;
        for (const CSdSetting& setting : TunnelSettings())
            Line(CString(setting.key) + ":" + TunnelSettingText(m_tunnel, setting, changed));
        if (changed)
            m_places.Note("隧道项目设置");
        Line(kSettingsClosing);
    }

    void WriteBlock(const TunnelBlock& block, int stage)
    {
        const CString opening = OpeningOf(block, stage);
        Line(opening);
        const int rows = block.rowCount(m_tunnel, stage);
        // A row of texts that may hold no comma is tested once joined; its texts are made safe
        // one by one only when the row is not. Numbers hold neither comma nor blank.
        const bool testsJoinedRow = block.safeFlags == SafeComma;
        for (int i = 0; i < rows; ++i) {
            if (testsJoinedRow) {
                SectionRowFields joined(m_row, block.fieldCount, block.safeFlags, false);
                block.row(joined, m_tunnel, stage, i);
            }
            if (!testsJoinedRow || !IsSectionRowSafe(m_row.view(), block.fieldCount)) {
                SectionRowFields row(m_row, block.fieldCount, block.safeFlags);
                block.row(row, m_tunnel, stage, i);
                if (row.Changed())
                    m_places.NoteRow(opening.Mid(1, opening.GetLength() - 2).GetString(), i + 1);
            }
            m_row += '\n';
            m_file.WriteString(m_row, block.plainRows ? FALSE : TRUE);
        }
        Line(ClosingOf(block, stage));
    }

    CSuiDao& m_tunnel;
    CCryptFile& m_file;
    CChangedTextPlaces m_places;
    CString m_row;
};

} // namespace

BOOL CSuiDao::WriteSection(CCryptFile& file)
{
    TunnelSectionWriter(*this, file).Write();
    return TRUE;
}
