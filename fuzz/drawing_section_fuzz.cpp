// libFuzzer target: the graphics section reader on arbitrary section text.
//
// Input: byte 0 chooses the file version, byte 1 how the lines reach the file (plain, enciphered
// with a password, or raw bytes read with a password, which gives lines the cipher refuses); the
// rest is the section after its marker line. Beyond memory errors and hangs the target checks
// that every scale, text height and layer value read lies in its range, that a saved section
// reads back whole, and that once saved it saves again to the same bytes.

#include "fuzz_support.h"

#include "app/process_objects.h"
#include "document/project_file_format.h"
#include "document/vaza_doc.h"
#include "graphics/draw_view.h"
#include "model/crypt_file.h"
#include "platform/file_paths.h"

#include <QFile>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Around the version that gave the wall joins their colour.
const int kVersions[] = {0, 12802, 12803, 13500};

struct World {
    CVazaDoc doc;
    CDrawView read;
    CDrawView reread;
    QString folder;
};

World* g_world = nullptr;

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail("cannot read back a file written");
    return file.readAll();
}

// Reads the section after the file's marker line; the line a later reader gets, or "(end)".
CString ReadSection(CDrawView& view, const QString& path, const CString& password)
{
    CCryptFile file;
    if (!file.Open(FromQtPath(path), CFile::modeRead))
        Fail("cannot open the section file");
    file.SetKey(password);
    CString line;
    file.ReadString(line, TRUE);
    view.ReadSettings(&file);
    const BOOL more = file.ReadString(line, TRUE);
    file.Close();
    return more ? line : CString("(end)");
}

QByteArray WriteSection(CDrawView& view, const QString& path)
{
    CCryptFile file;
    if (!file.Open(FromQtPath(path), CFile::modeCreate | CFile::modeWrite))
        Fail("cannot create the section file");
    view.WriteSettings(&file);
    file.Close();
    return Bytes(path);
}

void CheckValues(const CDrawView& v)
{
    const double values[] = {v.m_dTextHeight,    v.m_dTunnelTextHeight, v.m_dSectionTextHeight,
                             v.m_dGridTextHeight, v.m_dOtherTextHeight, v.m_dScale,
                             v.m_dSectionScale,   v.m_dTemplateScale,   v.m_dTrackSectionScale,
                             v.m_dPlanLargeScale, v.m_dPlanMediumScale, v.m_dTunnelScale,
                             v.m_dGridScale,      v.m_dOtherScale};
    for (const double value : values)
        if (!std::isfinite(value) || value <= 0.0)
            Fail("a scale or text height that is not a positive number was read");
    if (v.m_nDisplayTextHeight < 1)
        Fail("a screen text height below 1 was read");
    for (const CDrawView::CLayer& layer : v.m_arrLayers)
        if (layer.m_nColor < 1 || layer.m_nColor > 255 || (layer.m_bOn != 0 && layer.m_bOn != 1))
            Fail("a layer colour or switch out of range was read");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartOffscreenApplication(argc, argv);
    g_world = new World;
    g_world->folder = QString::fromStdString(MakeFuzzFolder());
    g_pDoc = &g_world->doc;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SectionFuzzCase fuzzCase;
    if (!DecodeSectionCase(data, size, kVersions, fuzzCase))
        return 0;
    const auto& [version, mode, password, body] = fuzzCase;
    g_world->doc.m_nFileVersion = version;
    const QString input = g_world->folder + "/input.kvf";
    {
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            Fail("cannot write the input");
        const std::string bytes =
            SectionInput(ProjectSectionMarker(SectionGraphics), body, mode, password);
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    ReadSection(g_world->read, input, password);
    CheckValues(g_world->read);

    // What was read is saved and opened again. The first save may still settle what the input
    // held (a value too small for the written decimals); from then on saving and opening must
    // change nothing.
    g_world->doc.m_nFileVersion = CVazaDoc::CurrentFileVersion;
    CDrawView* views[] = {&g_world->read, &g_world->reread};
    QByteArray saved[3];
    for (int round = 0; round < 3; ++round) {
        const QString path = g_world->folder + QString("/saved%1.kvf").arg(round);
        saved[round] = WriteSection(*views[round % 2], path);
        if (ReadSection(*views[(round + 1) % 2], path, CString()) != "(end)")
            Fail("a saved section does not read back whole");
    }
    FailIfSaveChanged("saving the opened section changed it", saved[1].toStdString(), saved[2].toStdString());
    return 0;
}
