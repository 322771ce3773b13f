#pragma once
// A template workbook made here with libxlsxwriter (two sheets, a bold style, a merged cell,
// shared strings), a model of two tables over its folder, and the package read back by libzip.

#include "graphics/excel/excel_mb.h"
#include "graphics/xlsx_workbook.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"
#include "test_support.h"
#include "zip_reading.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <map>
#include <string>

class ExcelTemplateTest : public ::testing::Test {
protected:
    void SetUp() override { SetWorkbookHost(&m_host); }
    void TearDown() override { SetWorkbookHost(nullptr); }

    CString Folder() const { return FromQtPath(m_dir.path()) + "\\"; }

    // "检测表" with a bold heading merged over A1:C1 and texts, "Other" with one text.
    CString MakeTemplate(const char* name) const
    {
        const CString path = Folder() + name;
        lxw_workbook* book = workbook_new(ToLinuxPath(path).c_str());
        lxw_worksheet* first = workbook_add_worksheet(book, GbkToUtf8("检测表").c_str());
        lxw_worksheet* second = workbook_add_worksheet(book, "Other");
        lxw_format* bold = workbook_add_format(book);
        format_set_bold(bold);
        worksheet_merge_range(first, 0, 0, 0, 2, GbkToUtf8("平面位置检测表").c_str(), bold);
        worksheet_write_string(first, 4, 0, GbkToUtf8("桩号").c_str(), nullptr);
        worksheet_write_number(first, 5, 1, 12.5, bold);
        worksheet_write_string(second, 2, 3, "kept", nullptr);
        EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
        return path;
    }

    // Two tables as the owner sets them, the second with variables and flag 0.
    void SetUpModel(CExcelMb& model, const char* fileName) const
    {
        model.m_strFolder = Folder();
        model.m_strFileName = fileName;
        model.m_arrTables.SetSize(2);
        model.m_arrTables[0].m_strTableName = "全站仪放样记录表";
        model.m_arrTables[1].m_strTableName = "平面位置检测表";
        model.m_arrTables[1].m_arrVariables.Add("[测站X]");
        model.m_arrTables[1].m_nFlag = 0;
    }

    static std::map<std::string, std::string> Parts(const CString& path)
    {
        std::map<std::string, std::string> parts;
        for (const ReadEntry& entry : ReadWithLibzip(ReadFileBytes(path), nullptr))
            parts[entry.name] = entry.data;
        return parts;
    }

    QTemporaryDir m_dir;
    CWorkbookHost m_host;
};
