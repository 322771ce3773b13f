/*
 * Holds one open DXF drawing, takes new entities into it and saves them. A document counts how
 * many of its entities the file already has: Save writes a whole file when there is no path yet,
 * and otherwise inserts the later entities, and layers the file lacks, into the file's present
 * bytes. The program object swaps documents through Show, and asks about unsaved entities before a
 * chosen file replaces them. It can also log calls and make chosen ones fail.
 */
#include "graphics/cad_program.h"

#include "graphics/dxf_reader.h"
#include "graphics/dxf_writer.h"
#include "platform/file_dialog.h"
#include "platform/file_paths.h"
#include "platform/user_interaction.h"

#include <algorithm>
#include <string>

namespace {

// Set through SetCadProgram and not deleted here; while it is null, GetCadProgram uses its own
// program.
CCadProgram* g_pInstalledCadProgram = nullptr;

// One change of the file's bytes: at offset, length bytes replaced by text.
struct DxfEdit {
    long long offset;
    long long length;
    // Only a view: the writers and the seed string it points into must live until the pieces are
    // written and copied.
    std::string_view text;
};

} // namespace

CDxfEntity* CCadDocument::Add(CDxfEntity entity)
{
    // An empty layer is CAD's current layer "0".
    if (entity.layer.IsEmpty())
        entity.layer += '0';
    m_drawing.AddLayer(CDxfLayer{entity.layer, 7, true, false});
    // New entities go at the end, since a save takes all from m_nSavedEntities on as new.
    m_drawing.m_entities.push_back(std::move(entity));
    return &m_drawing.m_entities.back();
}

CString CCadDocument::Save()
{
    // An empty result means no error, not that a save took place: cancelling the file dialog gives
    // it too, so LetDrawingGo asks HasUnsavedEntities again.
    if (!HasUnsavedEntities())
        return CString();
    return m_strPath.IsEmpty() ? SaveNewDrawing() : InsertIntoFile();
}

CString CCadDocument::SaveNewDrawing()
{
    CFileDialog dialog(FALSE, "dxf", "图形1.dxf", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "DXF文件(*.dxf)|*.dxf||");
    dialog.m_ofn.lpstrTitle = "保存CAD图形";
    if (dialog.DoModal() != IDOK)
        return CString();
    const CString path = dialog.GetPathName();
    CDxfWriter writer;
    writer.BeginDrawing(m_drawing.Layers());
    for (const CDxfEntity& entity : m_drawing.m_entities)
        writer.Entity(entity);
    writer.EndDrawing();
    const CString error = writer.SaveToFile(path);
    if (!error.IsEmpty())
        return error;
    // Path and count change only once the file is written, so a failed save can be tried again.
    m_strPath = path;
    m_nSavedEntities = m_drawing.m_entities.size();
    return CString();
}

// The file as it is now on disk is used, so that what another program saved into it in the
// meantime is kept and the insertion lands where the file now has its places.
CString CCadDocument::InsertIntoFile()
{
    return UseDxfFileBytes(m_strPath, [this](std::string_view bytes) { return InsertInto(bytes); });
}

CString CCadDocument::InsertInto(std::string_view bytes)
{
    // Bytes as the document last read or wrote them have their places known; any others, such
    // as another program's save, are read again.
    if (!m_fileBytes || bytes != *m_fileBytes) {
        CDxfDrawing file;
        const CString error = ReadDxf(bytes, file, true);
        if (!error.IsEmpty())
            return error;
        m_file = std::move(file);
        // m_file no longer describes the old bytes. Without the reset, a failed save could leave
        // bytes and places that do not belong together.
        m_fileBytes.reset();
    }
    const CDxfDrawing& file = m_file;
    if (file.m_layout.entitiesEnd < 0)
        return "图形文件" + DisplayPath(m_strPath) + "中没有图元段，新增的图元未能保存。";

    CDxfWriter layers;
    layers.SetInsertionForm(file);
    // Without a layer table there is no place to insert layers, and the entities go in alone.
    if (file.m_layout.layerTableEnd >= 0)
        for (const CDxfLayer& layer : m_drawing.Layers())
            if (file.FindLayer(layer.name) < 0)
                layers.Layer(layer);
    CDxfWriter entities;
    entities.SetInsertionForm(file);
    // Layers and entities have separate writers but one run of handles, so the second goes on
    // where the first stopped.
    entities.SetNextHandle(layers.NextHandle());
    for (std::size_t i = m_nSavedEntities; i < m_drawing.m_entities.size(); ++i)
        entities.Entity(m_drawing.m_entities[i]);

    std::vector<DxfEdit> edits;
    if (!layers.Data().empty())
        edits.push_back({file.m_layout.layerTableEnd, 0, layers.Data()});
    edits.push_back({file.m_layout.entitiesEnd, 0, entities.Data()});
    const std::string seed = DxfHandleText(entities.NextHandle()).str();
    if (file.HasHandles())
        edits.push_back({file.m_layout.handSeedValue, file.m_layout.handSeedLength, seed});
    // The loop below walks the file from front to back, while the seed, pushed last, stands in the
    // header before the rest.
    std::sort(edits.begin(), edits.end(),
              [](const DxfEdit& a, const DxfEdit& b) { return a.offset < b.offset; });
    // The file is written in pieces: the kept bytes straight from where they lie.
    std::vector<std::string_view> pieces;
    // With the seed's 2 bytes at 100 replaced and layers inserted at 500, the pieces are bytes
    // 0-99, the seed, 102-499, the layers, and so on to the end.
    long long at = 0;
    for (const DxfEdit& edit : edits) {
        pieces.push_back(bytes.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(edit.offset - at)));
        pieces.push_back(edit.text);
        at = edit.offset + edit.length;
    }
    pieces.push_back(bytes.substr(static_cast<std::size_t>(at)));
    const CString saved = SaveDxfPieces(m_strPath, pieces);
    // Leaving here keeps the saved count, so the next Save writes the same entities again.
    if (!saved.IsEmpty())
        return saved;
    m_nSavedEntities = m_drawing.m_entities.size();

    // What the file now holds, and its places as a reading of it would find them: each moved by
    // what the edits before it inserted; the layers written join the table's.
    CDxfFileLayout& layout = m_file.m_layout;
    // An insertion at the very offset counts, so the place ends up behind the new text; a replaced
    // value does not count its own edit. If the seed at 100 grows by 1 byte, 40 bytes go in at 500
    // and 200 at 900, then 500 becomes 541, 900 becomes 1141 and 100 stays.
    const auto moved = [&edits](long long offset, bool replaced) {
        long long shift = 0;
        for (const DxfEdit& edit : edits)
            if (edit.offset < offset || (edit.offset == offset && !replaced))
                shift += static_cast<long long>(edit.text.size()) - edit.length;
        return offset + shift;
    };
    if (layout.layerTableEnd >= 0)
        layout.layerTableEnd = moved(layout.layerTableEnd, false);
    layout.entitiesEnd = moved(layout.entitiesEnd, false);
    if (m_file.HasHandles()) {
        layout.handSeedValue = moved(layout.handSeedValue, true);
        layout.handSeedLength = static_cast<long long>(seed.size());
        layout.handSeed = entities.NextHandle();
    }
    // Lets the next save find these layers in m_file and not write them twice.
    ReadDxfLayerEntries(layers.Data(), m_file);
    std::string written;
    written.reserve(bytes.size() + layers.Data().size() + entities.Data().size() + seed.size());
    for (const std::string_view piece : pieces)
        written += piece;
    m_fileBytes = std::move(written);
    return CString();
}

CString CCadDocument::Read(const CString& path)
{
    return UseDxfFileBytes(path, [&](std::string_view bytes) {
        const CString error = ReadDxf(bytes, m_drawing);
        if (!error.IsEmpty())
            return error;
        m_strPath = path;
        m_nSavedEntities = m_drawing.m_entities.size();
        // The reading of the header and tables alone, which a save inserts by.
        m_file = CDxfDrawing();
        m_file.m_strVersion = m_drawing.m_strVersion;
        m_file.m_strCodePage = m_drawing.m_strCodePage;
        m_file.m_layout = m_drawing.m_layout;
        // Only the first tableLayers layers are taken over: one beyond them is not in the file's
        // table, and InsertInto has to see it as missing to add it.
        for (std::size_t i = 0; i < m_drawing.m_layout.tableLayers; ++i)
            m_file.AddLayer(m_drawing.Layers()[i]);
        m_fileBytes = std::string(bytes);
        return CString();
    });
}

namespace {

// The drawing of the file, or null with the reason.
std::shared_ptr<CCadDocument> ReadDocument(const CString& path, CString& error)
{
    auto document = std::make_shared<CCadDocument>();
    error = document->Read(path);
    return error.IsEmpty() ? document : nullptr;
}

} // namespace

void CCadProgram::Show(std::shared_ptr<CCadDocument> document)
{
    m_document = std::move(document);
    DrawingChanged();
}

CString CCadProgram::OpenDrawing(const CString& path)
{
    CString error;
    std::shared_ptr<CCadDocument> document = ReadDocument(path, error);
    // On an error the current drawing stays. Nothing is asked about its unsaved entities here;
    // ChooseDrawing does that.
    if (document)
        Show(std::move(document));
    return error;
}

std::shared_ptr<CCadDocument> CCadProgram::NewDrawing()
{
    auto document = std::make_shared<CCadDocument>();
    document->m_drawing.AddLayer(CDxfLayer{"0", 7, true, false});
    Show(document);
    return document;
}

void CCadProgram::CloseDrawing()
{
    Show(nullptr);
}

BOOL CCadProgram::ChooseDrawing()
{
    const CString path = AskDrawingFile();
    if (path.IsEmpty())
        return FALSE;
    CString error;
    std::shared_ptr<CCadDocument> document = ReadDocument(path, error);
    if (!document) {
        AfxMessageBox(error);
        return FALSE;
    }
    // Asked only after the new file has been read, so an unreadable file costs the user no
    // decision about the current drawing.
    if (!LetDrawingGo())
        return FALSE;
    Show(std::move(document));
    return TRUE;
}

BOOL CCadProgram::LetDrawingGo()
{
    if (!m_document || !m_document->HasUnsavedEntities())
        return TRUE;
    const CString& path = m_document->m_strPath;
    const CString question = "CAD图形" + (path.IsEmpty() ? CString() : "“" + DisplayPath(path) + "”") +
                             "中有新增的图元尚未保存，是否保存？\n按“是”保存后打开新图形，按“否”不保存，按“取消”仍使用当前图形。";
    switch (AfxMessageBox(question, MB_YESNOCANCEL)) {
    case IDYES: {
        const CString error = m_document->Save();
        if (!error.IsEmpty())
            AfxMessageBox(error);
        // A new drawing whose file name the user did not give stays unsaved.
        return !m_document->HasUnsavedEntities();
    }
    case IDNO: return TRUE;
    default: return FALSE;
    }
}

std::shared_ptr<CCadDocument> CCadProgram::RequireDrawing()
{
    if (m_document)
        return m_document;
    const CString path = AskDrawingFile();
    if (path.IsEmpty())
        return nullptr;
    const CString error = OpenDrawing(path);
    if (!error.IsEmpty()) {
        AfxMessageBox(error);
        return nullptr;
    }
    return m_document;
}

void CCadProgram::FailCall(const CString& object, DISPID id, WORD kind, const CString& message)
{
    m_failures.push_back({object, id, kind, message});
}

HRESULT CCadProgram::BeforeCall(const char* object, DISPID id, WORD kind, const DISPPARAMS* params,
                                EXCEPINFO* exception)
{
    // Logged before the failures are looked at, so a call made to fail is in the log too. COM
    // passes rgvarg last argument first, and args keeps that order.
    if (m_bLogCalls) {
        CCadCall call{object, id, kind, {}};
        for (UINT i = 0; i < params->cArgs; ++i)
            call.args.emplace_back(params->rgvarg[i]);
        m_calls.push_back(std::move(call));
    }
    // Each entry fails one call and is then erased; two equal entries fail two calls, the earlier
    // one first.
    for (auto failure = m_failures.begin(); failure != m_failures.end(); ++failure) {
        if (failure->object == object && failure->id == id && failure->kind == kind) {
            if (exception) {
                exception->bstrDescription = GbkToBstr(failure->message);
                exception->scode = E_FAIL;
            }
            m_failures.erase(failure);
            return DISP_E_EXCEPTION;
        }
    }
    return S_OK;
}

BOOL CCadProgram::TakeRefusal()
{
    if (m_nRefusedEntities <= 0)
        return FALSE;
    --m_nRefusedEntities;
    return TRUE;
}

CCadProgram& GetCadProgram()
{
    if (g_pInstalledCadProgram)
        return *g_pInstalledCadProgram;
    static CCadProgram* own = CreateCadViewerProgram();
    return *own;
}

CCadProgram* SetCadProgram(CCadProgram* program)
{
    // The previous program is returned so that a caller can put it back; null brings back the own
    // one.
    CCadProgram* previous = g_pInstalledCadProgram;
    g_pInstalledCadProgram = program;
    return previous;
}
