// The writer of the cross-section section of the project file: the settings block, every input
// table as a block of rows, the terrain models in their own text and one block per construction
// line. Bulky measured rows are written plain, so that they stay readable in an enciphered file.

#include "alignment/file/whole_line_section_format.h"
#include "alignment/pmzd_view.h"
#include "crosssection/file/cross_section_blocks.h"
#include "crosssection/hdm_settings.h"
#include "geometry/number_text.h"
#include "model/crypt_file.h"
#include "model/model_host.h"

namespace {

using namespace cross_section_file;

class CrossSectionWriter {
public:
    CrossSectionWriter(CHdm& hdm, CCryptFile& file, BOOL backup) : m_hdm(hdm), m_file(file), m_bBackup(backup)
    {
        if (const CPmZdView* view = model_host::WholeLineModel()) {
            m_nLeftPlates = view->m_BzhHdm.m_nLeftCount;
            m_nRightPlates = view->m_BzhHdm.m_nRightCount;
        }
    }

    void Write()
    {
        Line(kMarker);
        WriteSettings();
        std::apply([this](const auto&... block) { (WriteBlock(block), ...); }, Blocks());
        Line(kSectionTerminator);
        m_places.Report("横断面数据");
    }

private:
    void Line(const CString& text) { m_file.WriteString(text + "\n", TRUE); }
    // The row built in m_row; one buffer serves every row.
    void WriteRow(bool plain)
    {
        m_row += '\n';
        m_file.WriteString(m_row, plain ? FALSE : TRUE);
    }

    void WriteSettings()
    {
        Line(kSettingsOpening);
        for (const HdmSetting& setting : HdmSettings()) {
            CString line;
            if (setting.integer) {
                line.Format("%s:%d", setting.key, *setting.integer(m_hdm));
            } else {
                const double* value = setting.real(m_hdm);
                line.Format("%s:%f", setting.key, value ? *value : setting.defaultValue);
            }
            Line(line);
        }
        Line(kSettingsClosing);
    }

    // A backup copy leaves out a model whose points are many, its points' block with it.
    bool LeftOutOfBackup(int model) const
    {
        return m_bBackup && model >= 0 && m_hdm.m_arTinPt[model].GetSize() >= m_hdm.m_nTinPointLimit / 5;
    }

    template <class Record>
    void WriteBlock(const TableBlock<Record>& block)
    {
        if (LeftOutOfBackup(block.modelPoints))
            return;
        // A row ends a block of its own only where any line holding "数据结束]" does.
        const int flags = SafeComma | (block.end == BlockEnd::DataEnd ? SafeClosingMark : 0);
        Line(block.opening);
        CArray<Record>& table = block.table(m_hdm);
        for (int i = 0; i < table.GetSize(); ++i) {
            SectionRowFields row(m_row, block.fieldCount, flags);
            block.fields(row, table[i]);
            if (row.Changed())
                NoteRow(block.opening, i + 1);
            WriteRow(block.plainRows);
        }
        Line(block.closing);
    }

    void WriteBlock(const ModelBlock& block)
    {
        if (LeftOutOfBackup(block.model))
            return;
        Line(block.opening);
        if (m_hdm.m_bTinBuilt[block.model])
            m_hdm.m_tin[block.model].WriteText(m_file, 0);
        Line(block.closing);
    }

    void WriteBlock(const TroughBlock& block)
    {
        Line(block.opening);
        for (int i = 0; i < m_hdm.m_arLcShd.GetSize(); ++i) {
            CHdm::CLcShd& r = m_hdm.m_arLcShd[i];
            const bool changed = MakeSectionTextSafe(r.m_strStation, SafeBar);
            if (changed)
                NoteRow(block.opening, i + 1);
            r.m_arDepthL.SetSize(m_nLeftPlates);
            r.m_arDepthR.SetSize(m_nRightPlates);
            m_row = r.m_strStation + "|" + Values(r.m_arDepthL) + "|" + Values(r.m_arDepthR);
            WriteRow(false);
        }
        Line(block.closing);
    }

    void WriteBlock(const OldTroughBlock&) {}

    void WriteBlock(const ConstructionLineBlocks& block)
    {
        for (int i = 0; i < m_hdm.m_arShgX.GetSize(); ++i) {
            CHdm::CShgX& line = m_hdm.m_arShgX[i];
            Line(block.opening);
            // The header always holds commas: a reader tells it from the end of the section by them.
            SectionRowFields header(m_row, 6, SafeComma);
            header.Text(line.m_strName).Text(line.m_strText2).Int(line.m_nOffsetType).Int(line.m_nHeightType);
            header.Trimmed(line.m_dSetting1).Trimmed(line.m_dSetting2);
            const CString place = "施工线“" + line.m_strName + "”";
            if (header.Changed())
                m_places.Note(place);
            WriteRow(true);
            for (int j = 0; j < line.m_arDmx.GetSize(); ++j) {
                CHdm::CStrDmx& stake = line.m_arDmx[j];
                SectionRowFields row(m_row, 4, SafeComma);
                row.Text(stake.m_strStation).Text(stake.m_strCenterElev).Text(stake.m_strGroundL);
                row.Text(stake.m_strGroundR);
                if (row.Changed())
                    m_places.Note(place + "第" + FormatInt(j + 1) + "行");
                WriteRow(true);
            }
            Line(block.closing);
        }
    }

    // The values of one side, "a,b,c"; a side without plates gives nothing.
    static CString Values(const CArray<double>& values)
    {
        CString text;
        for (int j = 0; j < values.GetSize(); ++j) {
            if (j > 0)
                text += ",";
            text += FormatDouble(values[j], -8);
        }
        return text;
    }

    void NoteRow(const char* opening, int row)
    {
        CString block(opening);
        block.Trim("[]");
        m_places.NoteRow(block, row);
    }

    CHdm& m_hdm;
    CCryptFile& m_file;
    BOOL m_bBackup;
    int m_nLeftPlates = 0;
    int m_nRightPlates = 0;
    CChangedTextPlaces m_places;
    CString m_row;
};

} // namespace

void CHdm::WriteText(CCryptFile& file, BOOL bBackup)
{
    CrossSectionWriter(*this, file, bBackup).Write();
}
