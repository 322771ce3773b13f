#include "scripted_cad_program.h"

#include "platform/codepage.h"

#include <gtest/gtest.h>

void CScriptedCadProgram::QueuePoint(double x, double y, double z)
{
    m_answers.push_back({Kind::Point, {x, y, z, 0.0}, CString(), {}});
}

void CScriptedCadProgram::QueueText(const CString& text)
{
    m_answers.push_back({Kind::Text, {}, text, {}});
}

void CScriptedCadProgram::QueueSelection(std::vector<int> indexes)
{
    m_answers.push_back({Kind::Selection, {}, CString(), std::move(indexes)});
}

void CScriptedCadProgram::QueueSelectAllVisible()
{
    m_answers.push_back({Kind::AllVisible, {}, CString(), {}});
}

void CScriptedCadProgram::QueueCancel()
{
    m_answers.push_back({Kind::Cancel, {}, CString(), {}});
}

void CScriptedCadProgram::QueueDrawingFile(const CString& path)
{
    m_answers.push_back({Kind::DrawingFile, {}, path, {}});
}

std::shared_ptr<CCadDocument> CScriptedCadProgram::OpenDrawingOf(std::vector<CDxfEntity> entities)
{
    std::shared_ptr<CCadDocument> document = NewDrawing();
    for (CDxfEntity& e : entities)
        document->Add(std::move(e));
    document->m_nSavedEntities = document->m_drawing.m_entities.size();
    return document;
}

CDxfEntity MakeCadEntity(DxfEntityType type, std::vector<CDxfVertex> points, const char* layer,
                         const char* text)
{
    CDxfEntity e;
    e.type = type;
    e.points = std::move(points);
    e.layer = layer;
    e.text = text;
    return e;
}

bool CScriptedCadProgram::Take(Kind kind, Answer& answer)
{
    if (m_answers.empty()) {
        ADD_FAILURE() << "the CAD program was asked with no answer queued";
        return false;
    }
    answer = m_answers.front();
    m_answers.pop_front();
    const bool selection = kind == Kind::Selection && answer.kind == Kind::AllVisible;
    if (answer.kind != kind && answer.kind != Kind::Cancel && !selection) {
        ADD_FAILURE() << "the CAD program's next answer is of another kind";
        return false;
    }
    return answer.kind != Kind::Cancel;
}

BOOL CScriptedCadProgram::PickPoint(const CString& prompt, CDxfVertex& point)
{
    m_prompts.push_back(prompt);
    Answer answer;
    if (!Take(Kind::Point, answer))
        return FALSE;
    point = answer.point;
    return TRUE;
}

BOOL CScriptedCadProgram::GetText(const CString& prompt, CString& text)
{
    m_prompts.push_back(prompt);
    Answer answer;
    if (!Take(Kind::Text, answer))
        return FALSE;
    text = answer.text;
    return TRUE;
}

void CScriptedCadProgram::Select(const CString& prompt, std::vector<CCadEntity>& entities)
{
    m_prompts.push_back(prompt);
    entities.clear();
    Answer answer;
    const std::shared_ptr<CCadDocument> document = Document();
    if (!Take(Kind::Selection, answer) || !document)
        return;
    const CDxfDrawing& drawing = document->m_drawing;
    if (answer.kind == Kind::AllVisible) {
        for (const CDxfEntity& entity : drawing.m_entities)
            if (drawing.IsShown(entity))
                entities.push_back(&entity);
        return;
    }
    for (const int i : answer.indexes)
        entities.push_back(&drawing.m_entities.at(static_cast<std::size_t>(i)));
}

CString CScriptedCadProgram::AskDrawingFile()
{
    if (m_answers.empty() || m_answers.front().kind != Kind::DrawingFile)
        return CString();
    const CString path = m_answers.front().text;
    m_answers.pop_front();
    return path;
}
