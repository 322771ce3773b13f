/*
 * Brings the tunnel model to its starting state, discards its computed results, and defines how a
 * section's analysis record is copied, moved and released. Construction ends in SetSampleData,
 * which drops results, restores settings, empties the input and adds one sample section. Results
 * go first because analysis records can point at outlines inside the library entries. All ways of
 * replacing or destroying a record lead to ReleaseOutline, which deletes an outline only where the
 * record owns it.
 */
#include "tunnel/sui_dao.h"

#include "geometry/random_in_range.h"
#include "tunnel/tunnel_settings.h"

#include <ctime>
#include <utility>

namespace {

// The sample section of a new project, one outline text per lining stage 开挖, 初支, 二衬.
constexpr const char* kSampleSectionName = "示例隧道";
// The index is the lining stage. Adjacent literals join into one text, so only the commas separate
// stages.
constexpr const char* kSampleStageTexts[] = {
    "0;8.97|;;6.22;60 00 00;;;8.54;45 17 24.3;0.366;-0.02;;;1.516;-1.331;2.748;;4.347;-0.687;14.1;"
    "|;;6.22;60 00 00;;;8.54;45 17 24.3;-0.366;-0.02;;;-1.516;-1.331;2.748;;-4.347;-0.687;14.1;",
    "0;8.72|;;5.97;60 00 00;;;8.29;45 52 02.4;0.219;-0.012;;;1.43;-1.229;2.649;;4.316;-0.682;14;"
    "|;;5.97;60 00 00;;;8.29;45 52 02.4;-0.219;-0.012;;;-1.43;-1.229;2.649;;-4.316;-0.682;14;",
    "0;8.15|;;5.4;60 00 00;;;7.72;40 36 32;;;2.1;61 26 01;;;13.5;17 57 27"
    "|;;5.4;60 00 00;;;7.72;40 36 32;;;2.1;61 26 01;;;13.5;17 57 27",
};

} // namespace

CSuiDao::CSuiDao()
{
    SeedRandom(static_cast<unsigned int>(std::time(nullptr)));
    SetSampleData();
}

CSuiDao::~CSuiDao() = default;

void CSuiDao::Reset()
{
    m_bOffsetTableChecked = 0;
    m_bLiftTableChecked = 0;
    m_bLibraryChecked = 0;
    m_bSectionLayoutChecked = 0;
    m_bSingleSectionResult[SingleSectionsChecked] = 0;
    m_bSingleSectionResult[SingleSectionsSecondResult] = 0;
    m_arDClDmFx.RemoveAll();
    for (int stage = 0; stage < StageCount; ++stage) {
        for (int& flag : m_bStageResult[stage])
            flag = 0;
        ClearContinuousSections(stage);
        // Each fit's m_pSection points at a section record, so the fits are dropped together with
        // the sections.
        m_arLxDmFit[stage].RemoveAll();
    }
}

void CSuiDao::SetSampleData()
{
    Reset();
    ResetTunnelSettings(*this);
    EmptyInputLists();
    CSdShjDmK sample;
    sample.m_strName = kSampleSectionName;
    // Bounded by the three sample texts, not by StageCount; the texts of stages 3 and 4 stay
    // empty.
    for (int stage = 0; stage < static_cast<int>(std::size(kSampleStageTexts)); ++stage)
        sample.m_strStage[stage] = kSampleStageTexts[stage];
    m_arShjDmK.Add(std::move(sample));
}

void CSuiDao::EmptyInputLists()
{
    m_arDgZtZero.RemoveAll();
    m_arDgZtKzh.RemoveAll();
    m_arGpZtKzh.RemoveAll();
    m_arFsDsh.RemoveAll();
    m_arYp.RemoveAll();
    m_arFit.RemoveAll();
    m_arLxSdJgwFy.RemoveAll();
    m_arDzhSdJgwFy.RemoveAll();
    m_arShjDmK.RemoveAll();
    m_arZhx.RemoveAll();
    m_arAlert.RemoveAll();
    m_arUpDown.RemoveAll();
    m_arShjDmSet.RemoveAll();
    for (int stage = 0; stage < StageCount; ++stage) {
        m_arLxClPt[stage].RemoveAll();
        m_arLxDdChx[stage].RemoveAll();
        m_arLxDmPy[stage].RemoveAll();
    }
    m_arDClDm.RemoveAll();
    m_arDDmPy.RemoveAll();
}

// Only an OwnedOutline is duplicated; under any other kind the pointer is borrowed and shared.
// CheckSingleSections depends on this, as it points at a library outline and leaves the kind at
// NoOutline.
CSuiDao::CSdDmFx::CSdDmFx(const CSdDmFx& other)
    : m_dFurtherResult(other.m_dFurtherResult),
      m_arValue{other.m_arValue[0], other.m_arValue[1]},
      m_dStation(other.m_dStation),
      m_strTunnelName(other.m_strTunnelName),
      m_strMessage(other.m_strMessage),
      m_nAreaResult(other.m_nAreaResult),
      m_nOutlineKind(other.m_nOutlineKind),
      m_pOutline(other.m_nOutlineKind == OwnedOutline && other.m_pOutline
                     ? new CSdShjDmX(*other.m_pOutline)
                     : other.m_pOutline),
      m_bOutlineValid(other.m_bOutlineValid),
      m_arPoint(other.m_arPoint),
      m_arFurtherPoint(other.m_arFurtherPoint)
{
    std::copy(std::begin(other.m_dResult), std::end(other.m_dResult), m_dResult);
}

// The default member initialisers have already set a null outline and NoOutline, so the assignment
// finds nothing to release.
CSuiDao::CSdDmFx::CSdDmFx(CSdDmFx&& other) noexcept
{
    *this = std::move(other);
}

CSuiDao::CSdDmFx& CSuiDao::CSdDmFx::operator=(const CSdDmFx& other)
{
    // The copy is finished before this record changes, so a copy that throws leaves it intact.
    if (this != &other)
        *this = CSdDmFx(other);
    return *this;
}

CSuiDao::CSdDmFx& CSuiDao::CSdDmFx::operator=(CSdDmFx&& other) noexcept
{
    // Without this test a self-move would delete the record's own outline before reading it.
    if (this != &other) {
        ReleaseOutline();
        std::copy(std::begin(other.m_dResult), std::end(other.m_dResult), m_dResult);
        m_dFurtherResult = other.m_dFurtherResult;
        m_arValue[0] = std::move(other.m_arValue[0]);
        m_arValue[1] = std::move(other.m_arValue[1]);
        m_dStation = other.m_dStation;
        m_strTunnelName = std::move(other.m_strTunnelName);
        m_strMessage = std::move(other.m_strMessage);
        m_nAreaResult = other.m_nAreaResult;
        // Clearing the source's kind and pointer keeps its destructor from deleting the outline
        // handed over here.
        m_nOutlineKind = std::exchange(other.m_nOutlineKind, NoOutline);
        m_pOutline = std::exchange(other.m_pOutline, nullptr);
        m_bOutlineValid = std::exchange(other.m_bOutlineValid, 0);
        m_arPoint = std::move(other.m_arPoint);
        m_arFurtherPoint = std::move(other.m_arFurtherPoint);
    }
    return *this;
}

CSuiDao::CSdDmFx::~CSdDmFx()
{
    ReleaseOutline();
}

// Leaves the null state behind, so repeated calls are harmless. m_bOutlineValid is not touched;
// callers set it themselves.
void CSuiDao::CSdDmFx::ReleaseOutline()
{
    if (m_nOutlineKind == OwnedOutline)
        delete m_pOutline;
    m_pOutline = nullptr;
    m_nOutlineKind = NoOutline;
}

void CSuiDao::CSdDmFx::Reset()
{
    std::fill(std::begin(m_dResult), std::end(m_dResult), 0.0);
    // Below the -1e9 limit that CheckSingleSections tests, so the station reads as unset; 0 would
    // be a possible station.
    m_dStation = -1e10;
    m_strMessage.Empty();
    m_nAreaResult = 0;
    ReleaseOutline();
    m_bOutlineValid = 0;
    m_arPoint.RemoveAll();
    m_arFurtherPoint.RemoveAll();
}
