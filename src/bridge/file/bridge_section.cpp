// The bridge section of the project file: the display settings, the structure templates, the
// variable-section templates and stake-out rows, and the bridges with their piers, as typed.
// Nothing derived from them is written; a read rebuilds the whole model from the texts.
//
// A block cut short does not take the lines behind it: it ends at the section's end line, at a
// section marker, which is left for the document, and at the opening line of another block of
// the section, which then opens its block.

#include "alignment/file/section_block_loop.h"
#include "alignment/file/section_line_reader.h"
#include "alignment/file/section_row_fields.h"
#include "alignment/file/whole_line_section_format.h"
#include "bridge/bridge.h"
#include "bridge/input_columns.h"
#include "geometry/number_text.h"
#include "model/crypt_file.h"
#include "model/model_host.h"
#include "model/section_read_status.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace {

constexpr const char* kBridgeSectionMarker = "--------桥梁--------";
constexpr const char* kBridgeSettingsOpening = "[项目设置]";
constexpr const char* kBridgeSettingsClosing = "[项目设置结束]";
// Older files named the template block so.
constexpr const char* kOldPierTemplateOpening = "[桥梁墩台模板数据]";
// Centre texts of files up to this version name their modes with older words.
constexpr int kOldCentreWordsVersion = 12220;
// A pier line before any bridge line, or an empty line, stands for a bridge of this name.
constexpr const char* kUnnamedBridge = "大桥";

enum class BridgeBlockKind { Display, Templates, VarTemplates, StakeOut, Piers };

struct BridgeBlockFrame {
    BridgeBlockKind kind;
    const char* opening;
    const char* closing;
    int fields;                 // of a row; a bridge line of the pier block has two
    int safeFlags;
    bool endsAtAnyClosing;      // at any line holding "数据结束]", not only its own
};

// The blocks that end at any closing line must keep that text out of their rows.
constexpr BridgeBlockFrame kBridgeBlocks[] = {
    {BridgeBlockKind::Display, "[桥梁结构显示数据]", "[桥梁结构显示数据结束]", 5, SafeComma, false},
    {BridgeBlockKind::Templates, "[桥梁结构模板数据]", "[桥梁结构模板数据结束]", 5, SafeComma | SafeClosingMark, true},
    {BridgeBlockKind::VarTemplates, "[变截面桥梁结构模板数据]", "[变截面桥梁结构模板数据结束]", 6,
     SafeComma | SafeClosingMark, true},
    {BridgeBlockKind::StakeOut, "[变截面桥梁结构放样数据]", "[变截面桥梁结构放样数据结束]", 8,
     SafeComma | SafeClosingMark, true},
    {BridgeBlockKind::Piers, "[桥梁墩台数据]", "[桥梁墩台数据结束]", 6, SafeComma, false},
};
constexpr int kMostBridgeFields = 8;

const BridgeBlockFrame& BridgeBlock(BridgeBlockKind kind)
{
    return kBridgeBlocks[static_cast<int>(kind)];
}

const BridgeBlockFrame* BridgeBlockOpenedBy(const CString& line)
{
    if (line == kOldPierTemplateOpening)
        return &BridgeBlock(BridgeBlockKind::Templates);
    for (const BridgeBlockFrame& block : kBridgeBlocks)
        if (line == block.opening)
            return &block;
    return nullptr;
}

bool IsBridgeBlockOpening(const CString& line)
{
    return line == kBridgeSettingsOpening || BridgeBlockOpenedBy(line) != nullptr;
}

// A block's name as the places of changed texts and of cut rows name it.
CString BridgeBlockName(const BridgeBlockFrame& block)
{
    return BlockNameOf(block.opening);
}

// The modes of a centre-and-axes text of an older file under their present names.
void ConvertOldCentreWords(CString& text)
{
    text.Replace("垂直中线", "垂直偏移");
    text.Replace("相交中线", "斜向偏移");
    text.Replace("线路夹角", "夹角");
    text.Replace("横轴夹角", "夹角");
}

void DisplayRow(SectionRowFields& row, CBridge::CQlJgShow& setting)
{
    row.Text(setting.m_strPart).Int(setting.m_bShow).Int(setting.m_bCenter).Int(setting.m_nCorner).Int(setting.m_bCross);
}

void TemplateRow(SectionRowFields& row, CBridge::CQlJg& structure)
{
    row.Text(structure.m_strMbName).Text(structure.m_strPart).Text(structure.m_strForm).Text(structure.m_strSize);
    row.Text(structure.m_strZzAngle).Judged<CBridge::CQlJg>(structure, bridge_columns::kComponents);
}

void VarTemplateRow(SectionRowFields& row, CBridge::CBjmQlJgMb& varTemplate)
{
    row.Text(varTemplate.m_strName).Text(varTemplate.m_strStartMb).Text(varTemplate.m_strEndMb);
    row.Text(varTemplate.m_strHeight).Text(varTemplate.m_strSlopeH).Text(varTemplate.m_strSlopeZ);
}

void StakeOutRow(SectionRowFields& row, CBridge::CBjmQlJgFy& stakeOut)
{
    row.Text(stakeOut.m_strQlName).Text(stakeOut.m_strDtName).Text(stakeOut.m_strStation).Text(stakeOut.m_strCenter);
    row.Text(stakeOut.m_strBjmMb).Text(stakeOut.m_strStartElev).Text(stakeOut.m_strSgElev).Text(stakeOut.m_strRemark);
    row.Judged<CBridge::CBjmQlJgFy>(stakeOut, bridge_columns::kVarSectionStructures);
}

void PierRow(SectionRowFields& row, CBridge::CQlDt& pier)
{
    row.Text(pier.m_strName).Text(pier.m_strStation).Text(pier.m_strCenter).Text(pier.m_strJg);
    row.Text(pier.m_strElev).Text(pier.m_strRemark).Judged<CBridge::CQlDt>(pier, bridge_columns::kPiers);
    row.JudgedText(bridge_columns::kPiers[3].column, bridge_columns::kSizeFields,
                   bridge_columns::DirectStructureSizes(pier.m_strJg));
}

class BridgeSectionWriter {
public:
    BridgeSectionWriter(CBridge& model, CCryptFile& file) : m_model(model), m_file(file) {}

    void Write()
    {
        Line(kBridgeSectionMarker);
        Line(kBridgeSettingsOpening);
        Line(kBridgeSettingsClosing);
        Block(BridgeBlockKind::Display, m_model.m_aJgShow, [](CBridge::CQlJgShow& setting) {
            return !setting.m_strPart.IsEmpty();
        }, DisplayRow);
        Block(BridgeBlockKind::Templates, m_model.m_aJgMb, nullptr, TemplateRow);
        Block(BridgeBlockKind::VarTemplates, m_model.m_aBjmMb, nullptr, VarTemplateRow);
        Block(BridgeBlockKind::StakeOut, m_model.m_aBjmFy, nullptr, StakeOutRow);
        WritePiers();
        Line(kSectionTerminator);
        m_places.Report("桥梁数据", "逗号", "“，”");
    }

private:
    void Line(const CString& text) { m_file.WriteString(text + "\n", TRUE); }

    // One row of count fields written by fill; true when a text had to be made safe.
    template <class Fill>
    bool Row(int count, int safeFlags, Fill fill)
    {
        SectionRowFields row(m_row, count, safeFlags);
        fill(row);
        Line(m_row);
        return row.Changed();
    }

    template <class Record, class Written, class Fill>
    void Block(BridgeBlockKind kind, CArray<Record>& records, Written written, Fill fill)
    {
        const BridgeBlockFrame& block = BridgeBlock(kind);
        Line(block.opening);
        int rows = 0;
        for (Record& record : records) {
            if constexpr (!std::is_null_pointer_v<Written>)
                if (!written(record))
                    continue;
            ++rows;
            if (Row(block.fields, block.safeFlags, [&](SectionRowFields& row) { fill(row, record); }))
                m_places.NoteRow(BridgeBlockName(block).GetString(), rows);
        }
        Line(block.closing);
    }

    void WritePiers()
    {
        const BridgeBlockFrame& block = BridgeBlock(BridgeBlockKind::Piers);
        Line(block.opening);
        for (int b = 0; b < m_model.m_aQl.GetSize(); ++b) {
            CBridge::CQl& bridge = m_model.m_aQl[b];
            const CString place = "桥梁数据第" + FormatInt(b + 1) + "座桥";
            if (Row(2, block.safeFlags, [&](SectionRowFields& row) { row.Text(bridge.m_strName).Text(bridge.m_strRemark); }))
                m_places.Note(place + "“桥梁名称”或“备注”");
            for (int p = 0; p < bridge.m_aDt.GetSize(); ++p)
                if (Row(block.fields, block.safeFlags, [&](SectionRowFields& row) { PierRow(row, bridge.m_aDt[p]); }))
                    m_places.Note(place + "第" + FormatInt(p + 1) + "行墩台");
        }
        Line(block.closing);
    }

    CBridge& m_model;
    CCryptFile& m_file;
    CChangedTextPlaces m_places;
    CString m_row;
};

class BridgeSectionReader {
public:
    BridgeSectionReader(CBridge& model, CCryptFile& file, CSectionReadStatus& status)
        : m_model(model), m_file(file), m_status(status), m_lines(file, model_host::FileVersion(), status),
          m_bOldCentres(model_host::FileVersion() <= kOldCentreWordsVersion)
    {
    }

    void Read()
    {
        CString line;
        ReadSectionBlocks(
            line, m_file, m_status, [this](CString& next) { return m_lines.Next(next); },
            [](const CString& text) { return text == kSectionTerminator; },
            [this](CString& text) -> std::optional<BlockReadEnd> {
                if (const BridgeBlockFrame* block = BridgeBlockOpenedBy(text))
                    return ReadBlock(*block, text);
                if (text == kBridgeSettingsOpening)
                    return ReadSettings(text);
                // A line of no block is passed over.
                return BlockReadEnd::Closed;
            });
    }

private:
    // The fields of a row, padded or cut to count; the number the line held.
    int Fields(const CString& line, int count)
    {
        const int held = line.IsEmpty() ? 0 : SplitFields(line, ',', m_fields, kMostBridgeFields);
        for (int i = std::min(held, kMostBridgeFields); i < count; ++i)
            m_fields[i] = std::string_view("", 0);   // read as a number too: it must end in a zero
        return held;
    }

    // The settings block is always empty: what a file holds in it is passed over.
    BlockReadEnd ReadSettings(CString& line)
    {
        for (int lines = 0;; ++lines) {
            if (!m_lines.Next(line))
                return BlockReadEnd::EndOfFile;
            if (line == kBridgeSettingsClosing)
                return BlockReadEnd::Closed;
            if (IsSectionFrameLine(line, IsBridgeBlockOpening))
                return BlockReadEnd::Interrupted;
            if (CutOffBlockRow(m_file, m_status, kBridgeSettingsOpening, lines))
                return BlockReadEnd::EndOfFile;
        }
    }

    BlockReadEnd ReadBlock(const BridgeBlockFrame& block, CString& line)
    {
        m_pier = CBridge::CQlDt();
        for (int rows = 0;;) {
            const int refused = m_status.m_nRefusedLines;
            if (!m_lines.Next(line))
                return BlockReadEnd::EndOfFile;
            if (line == block.closing || (block.endsAtAnyClosing && HoldsAfterFirst(line, "数据结束]")))
                return BlockReadEnd::Closed;
            if (IsSectionFrameLine(line, IsBridgeBlockOpening))
                return BlockReadEnd::Interrupted;
            // An empty line is a bridge of its own in the pier block; a refused one is nothing.
            if (m_status.m_nRefusedLines != refused || (line.IsEmpty() && block.kind != BridgeBlockKind::Piers))
                continue;
            if (CutOffBlockRow(m_file, m_status, block.opening, rows))
                return BlockReadEnd::EndOfFile;
            m_bUnreadNumber = false;
            AddRow(block, line);
            if (m_bUnreadNumber)
                NoteUnreadBlockNumber(m_status, block.opening, rows);
            ++rows;
        }
    }

    template <class Record, class Fill>
    Record& Append(CArray<Record>& records, int count, Fill fill)
    {
        Record& record = records.ElementAt(records.Add(Record()));
        SectionRowFields row(std::span<const std::string_view>(m_fields, static_cast<size_t>(count)));
        fill(row, record);
        m_bUnreadNumber = m_bUnreadNumber || row.UnreadNumber();
        return record;
    }

    void AddRow(const BridgeBlockFrame& block, const CString& line)
    {
        const int held = Fields(line, block.fields);
        switch (block.kind) {
        case BridgeBlockKind::Display:
            Append(m_model.m_aJgShow, block.fields, DisplayRow);
            break;
        case BridgeBlockKind::Templates:
            Append(m_model.m_aJgMb, block.fields, TemplateRow);
            break;
        case BridgeBlockKind::VarTemplates:
            Append(m_model.m_aBjmMb, block.fields, VarTemplateRow);
            break;
        case BridgeBlockKind::StakeOut: {
            CBridge::CBjmQlJgFy& stakeOut = Append(m_model.m_aBjmFy, block.fields, StakeOutRow);
            if (m_bOldCentres)
                ConvertOldCentreWords(stakeOut.m_strCenter);
            break;
        }
        case BridgeBlockKind::Piers:
            if (held <= 2)
                AddBridge(held);
            else
                AddPier();
            break;
        }
    }

    void AddBridge(int held)
    {
        CBridge::CQl& bridge = Append(m_model.m_aQl, held, [](SectionRowFields& row, CBridge::CQl& added) {
            row.Text(added.m_strName).Text(added.m_strRemark);
        });
        if (held == 0)
            bridge.m_strName = kUnnamedBridge;
        m_pier = CBridge::CQlDt();
    }

    // A pier line's empty number, station or centre text is that of the pier line before it.
    void AddPier()
    {
        CBridge::CQlDt read;
        SectionRowFields row(std::span<const std::string_view>(m_fields, 6));
        PierRow(row, read);
        m_bUnreadNumber = m_bUnreadNumber || row.UnreadNumber();
        for (CString CBridge::CQlDt::*carried : {&CBridge::CQlDt::m_strName, &CBridge::CQlDt::m_strStation,
                                                  &CBridge::CQlDt::m_strCenter})
            if (!(read.*carried).IsEmpty())
                m_pier.*carried = read.*carried;
        if (m_bOldCentres)
            ConvertOldCentreWords(m_pier.m_strCenter);
        if (m_model.m_aQl.IsEmpty()) {
            CBridge::CQl bridge;
            bridge.m_strName = kUnnamedBridge;
            m_model.m_aQl.Add(bridge);
        }
        CBridge::CQlDt pier;
        pier.m_strName = m_pier.m_strName;
        pier.m_strStation = m_pier.m_strStation;
        pier.m_strCenter = m_pier.m_strCenter;
        pier.m_strJg = read.m_strJg;
        pier.m_strElev = read.m_strElev;
        pier.m_strRemark = read.m_strRemark;
        m_model.m_aQl[m_model.m_aQl.GetSize() - 1].m_aDt.Add(pier);
    }

    CBridge& m_model;
    CCryptFile& m_file;
    CSectionReadStatus& m_status;
    CSectionLineReader m_lines;
    const bool m_bOldCentres;
    std::string_view m_fields[kMostBridgeFields];
    bool m_bUnreadNumber = false;   // in the row in hand
    CBridge::CQlDt m_pier;   // the carried number, station and centre text
};

} // namespace

BOOL CBridge::WriteSection(CCryptFile& file)
{
    BridgeSectionWriter(*this, file).Write();
    return TRUE;
}

BOOL CBridge::ReadSection(CCryptFile& file, CSectionReadStatus* status)
{
    CSectionReadStatus read;
    Reset();
    // The templates are exactly those of the file.
    m_aJgMb.RemoveAll();
    m_aBjmMb.RemoveAll();
    BridgeSectionReader(*this, file, read).Read();
    if (status)
        *status = read;
    return read.IsWhole();
}
