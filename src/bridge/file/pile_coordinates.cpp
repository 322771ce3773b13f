// The pile-coordinate block of older project files' whole-line section: one line per structure
// component of a pier, converted into bridges and piers of the bridge model. Its layout changed
// with the file version; files from before the block's first layout and after its last one hold
// nothing that is converted. The block is never written: the bridges go to the bridge section.

#include "alignment/file/section_line_reader.h"
#include "alignment/file/whole_line_section_format.h"
#include "bridge/bridge.h"
#include "geometry/number_text.h"
#include "model/crypt_file.h"
#include "model/model_host.h"
#include "model/section_read_status.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr const char* kPileBlockClosing = "[桥桩坐标数据结束]";
constexpr const char* kPileBlockName = "桥桩坐标数据";
// Pile lines of versions up to this one are not read beyond their bridge name.
constexpr int kLastUnreadPileVersion = 763;
// Up to this version the station and the position shared one field, split at the first ";".
constexpr int kLastJoinedStationVersion = 772;
// From this version on, bridges have header lines of their own.
constexpr int kFirstPileHeaderVersion = 1062;
constexpr int kLastPileVersion = 1130;
constexpr int kPileLineFields = 11;
// Component lines before any bridge header go to a bridge of this name.
constexpr const char* kPileDefaultBridge = "大桥";

// Where the fields of one component line stand.
struct PileLineLayout {
    int pier;       // then station and position
    int part;       // then longitudinal distances, transverse distances and size
    int firstUnit;
    int elevation;
};
constexpr PileLineLayout kBridgeNamedPileLine{1, 4, 9, 10};
constexpr PileLineLayout kHeaderedPileLine{0, 3, 7, 8};

class PileBlockReader {
public:
    PileBlockReader(CBridge& model, int version) : m_model(model), m_nVersion(version)
    {
        m_position.ConvertOldCenterText(m_carriedPosition);
    }

    // A line's fields, count of them as split (up to kPileLineFields are kept).
    void Convert(const std::string_view* split, int count)
    {
        if (m_nVersion > kLastPileVersion)
            return;
        if (m_nVersion >= kFirstPileHeaderVersion) {
            if (count <= 2) {
                AddBridge(count == 0 ? CString(kPileDefaultBridge) : CString(split[0]));
                if (count == 2)
                    LastBridge().m_strRemark = CString(split[1]);
                return;
            }
            if (m_model.m_aQl.IsEmpty())
                AddBridge(kPileDefaultBridge);
            TakeComponent(Padded(split, count, 0), kHeaderedPileLine, AddPier(LastBridge()));
            return;
        }
        if (m_nVersion > kLastUnreadPileVersion) {
            const PileFields fields = m_nVersion <= kLastJoinedStationVersion ? JoinedStationSplit(split, count)
                                                                               : Padded(split, count, 0);
            TakeComponent(fields, kBridgeNamedPileLine, AddPier(ChooseBridge(fields[0])));
            return;
        }
        // An empty line has no bridge name to go by.
        if (count > 0)
            AddPier(ChooseBridge(split[0]));
    }

    // The last bridge's room beyond twice its piers is given back: a guess too large then keeps
    // no more than growing one pier at a time would.
    void Finish()
    {
        if (m_model.m_aQl.GetSize() > m_nFirstBridge) {
            CArray<CBridge::CQlDt>& piers = LastBridge().m_aDt;
            if (m_nRoomGiven > 2 * piers.GetSize())
                piers.FreeExtra();
        }
    }

private:
    using PileFields = std::array<std::string_view, kPileLineFields>;

    // The first kPileLineFields fields, the missing ones empty, from the field at `at` on.
    static PileFields Padded(const std::string_view* split, int count, int at)
    {
        PileFields fields{};
        for (int i = 0; i + at < kPileLineFields && i < count; ++i)
            fields[static_cast<size_t>(i + at)] = split[i];
        return fields;
    }

    // The station and the position split from the one field that held them both, at its first ";".
    static PileFields JoinedStationSplit(const std::string_view* split, int count)
    {
        PileFields fields = Padded(split, std::min(count, 2), 0);
        if (count > 2) {
            const PileFields rest = Padded(split + 2, count - 2, 3);
            std::copy(rest.begin() + 3, rest.end(), fields.begin() + 3);
        }
        const std::string_view joined = fields[3];
        const size_t semicolon = joined.find(';');
        if (joined.empty() || semicolon == std::string_view::npos)
            return fields;
        fields[2] = joined.substr(0, semicolon);
        fields[3] = joined.substr(semicolon + 1);
        return fields;
    }

    // A new pier takes the line's component; pier number, station and position of an earlier line
    // stand where the line leaves them empty.
    void TakeComponent(const PileFields& fields, const PileLineLayout& layout, CBridge::CQlDt& pier)
    {
        for (int i = 0; i < 2; ++i) {
            const std::string_view carried = fields[static_cast<size_t>(layout.pier + i)];
            if (!carried.empty())
                m_carried[i].SetString(carried.data(), static_cast<int>(carried.size()));
        }
        // The position is converted once for the lines that carry it on.
        const std::string_view position = fields[static_cast<size_t>(layout.pier + 2)];
        if (!position.empty() && position != m_carriedPosition.view()) {
            m_carriedPosition.SetString(position.data(), static_cast<int>(position.size()));
            m_position.ConvertOldCenterText(m_carriedPosition);
        }
        pier.m_strName = m_carried[0];
        pier.m_strStation = m_carried[1];
        pier.m_strOffsetMode = m_position.m_strOffsetMode;
        pier.m_strCenter = m_position.m_strCenter;
        // Older files named the rule of a cap's elevation "M".
        const std::string_view elevation = fields[static_cast<size_t>(layout.elevation)];
        pier.m_strElev.SetString(elevation.data(), static_cast<int>(elevation.size()));
        pier.m_strElev.Replace('M', 'C');
        pier.m_strJg = StructureText(fields, layout);
    }

    // The piers of a bridge repeat a few components: each is converted once and its text copied.
    const CString& StructureText(const PileFields& fields, const PileLineLayout& layout)
    {
        const std::string_view source[kComponentFields] = {
            fields[static_cast<size_t>(layout.part)], fields[static_cast<size_t>(layout.part + 1)],
            fields[static_cast<size_t>(layout.part + 2)], fields[static_cast<size_t>(layout.part + 3)],
            fields[static_cast<size_t>(layout.firstUnit)]};
        for (const ConvertedComponent& known : m_converted) {
            if (std::equal(known.fields, known.fields + kComponentFields, source,
                           [](const CString& a, std::string_view b) { return a.view() == b; }))
                return known.text;
        }
        if (m_converted.size() == kConvertedKept)
            m_converted.erase(m_converted.begin());
        ConvertedComponent& added = m_converted.emplace_back();
        for (int i = 0; i < kComponentFields; ++i)
            added.fields[i] = CString(source[i]);
        added.text = CBridge::ConvertOldStructure(added.fields[0], added.fields[1], added.fields[2],
                                                  added.fields[3], added.fields[4]);
        return added.text;
    }

    // Only the last bridge is compared: a name that comes back after another bridge starts a
    // further bridge.
    CBridge::CQl& ChooseBridge(std::string_view name)
    {
        if (m_model.m_aQl.IsEmpty() || (!name.empty() && name != LastBridge().m_strName.view()))
            AddBridge(CString(name));
        return LastBridge();
    }

    // A bridge's piers are made in place, since a pier record is large, and its array starts with
    // the room the bridge before it took: the bridges of a line are much alike, and an array
    // that grows moves every pier it holds.
    void AddBridge(const CString& name)
    {
        int room = 0;
        if (m_model.m_aQl.GetSize() > m_nFirstBridge) {
            Finish();
            room = LastBridge().m_aDt.GetSize();
        }
        CBridge::CQl bridge;
        bridge.m_strName = name;
        bridge.m_aDt.Reserve(room);
        m_nRoomGiven = room;
        m_model.m_aQl.Add(std::move(bridge));
    }

    static CBridge::CQlDt& AddPier(CBridge::CQl& bridge)
    {
        CArray<CBridge::CQlDt>& piers = bridge.m_aDt;
        piers.SetSize(piers.GetSize() + 1);
        return piers[piers.GetSize() - 1];
    }

    CBridge::CQl& LastBridge() { return m_model.m_aQl[m_model.m_aQl.GetSize() - 1]; }

    CBridge& m_model;
    const int m_nVersion;
    // Bridges from this one on are the block's.
    const int m_nFirstBridge = m_model.m_aQl.GetSize();
    int m_nRoomGiven = 0;
    CString m_carried[2];           // pier number and station
    CString m_carriedPosition;
    CBridge::CQlDt m_position;      // the carried position converted
    // Part, longitudinal and transverse positions, sizes and first unit, and their text.
    static constexpr int kComponentFields = 5;
    static constexpr size_t kConvertedKept = 8;
    struct ConvertedComponent {
        CString fields[kComponentFields];
        CString text;
    };
    std::vector<ConvertedComponent> m_converted;
};

} // namespace

BOOL CBridge::ReadPileCoordinates(CCryptFile& file, CSectionReadStatus* status)
{
    const int version = model_host::FileVersion();
    CSectionReadStatus own;
    CSectionReadStatus& read = status ? *status : own;
    CSectionLineReader lines(file, version, read);
    PileBlockReader reader(*this, version);
    CString line;
    // One more than is kept: a line of more fields is cut to its first ones.
    std::string_view fields[kPileLineFields + 1];
    BOOL ended = FALSE;
    for (int rows = 0;; ++rows) {
        const int refused = read.m_nRefusedLines;
        if (!lines.Next(line))
            break;
        if (read.m_nRefusedLines != refused)
            continue;
        if (line == kPileBlockClosing) {
            ended = TRUE;
            break;
        }
        if (!line.IsEmpty() && IsSectionFrameLine(line, IsWholeLineBlockOpening)) {
            // The block was cut short: the line belongs to what follows it.
            file.PutBack(line);
            break;
        }
        if (lines.CutOffRow(kPileBlockName, rows))
            break;
        const int count = SplitFields(line, ',', fields, kPileLineFields + 1);
        reader.Convert(fields, std::min(count, kPileLineFields));
    }
    reader.Finish();
    return ended;
}
