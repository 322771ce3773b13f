// The messages that name a file name it by its path on the disk: folders joined by "/", so the
// path the user reads can be pasted into a file manager or a terminal and reaches the file.

#include "started_program_fixture.h"

#include "../crosssection/terrain_point_grid.h"
#include "app/contact_dlg.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "crosssection/ui/input_tin_dlg.h"
#include "graphics/draw_view.h"
#include "graphics/excel_link.h"
#include "graphics/export_cad_set_dlg.h"
#include "platform/file_paths.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>

namespace {

class ShownPathsTest : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(StartAndRefresh());
        // "俓" ends in the byte of "\" in GBK: only a separator may turn into "/".
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(m_folder));
    }

    // A file in the test's folder, as Linux names it.
    QString LinuxPath(const QString& name) const { return m_dir.path() + "/" + m_folder + "/" + name; }

    DataHomeScope m_dataHome;
    QTemporaryDir m_dir;
    const QString m_folder = QStringLiteral(u"测量 俓资料");
};

} // namespace

TEST_F(ShownPathsTest, MessagesNameAFileByItsPathOnTheDisk)
{
    struct Case {
        const char* what;
        const char* before;                 // the message's text before the path
        std::function<QString()> run;       // shows the message; the file it names, as Linux names it
    };
    const Case cases[] = {
        {"support form", "技术支持联系文件已生成于：\n",
         [&] {
             EXPECT_TRUE(g_pDoc->DoSave(FromQtPath(LinuxPath(QStringLiteral(u"K1.kvf")))));
             CContactDlg dialog(Frame());
             dialog.BeginModalSession();
             dialog.m_editName->setText(QStringLiteral(u"李四"));
             Responder().AnswerMessageBox(IDYES, "没有添加附件。");
             dialog.OnOK();
             EXPECT_TRUE(dialog.IsModalSessionEnded());
             return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                    QStringLiteral(u"/Orvane/Tesselin/技术支持/李四(K1).zip");
         }},
        {"terrain-model export", "已成功导出到：\n",
         [&] {
             AddTerrainPointGrid(g_pHdm->m_arTinPt[0]);
             Responder().AnswerDialog<CInputTinDlg>(IDOK, [](CInputTinDlg& dialog) { dialog.OnBuild(); });
             g_pHdm->ManageTin(0);
             const QString model = LinuxPath(QStringLiteral(u"地形.ktn"));
             Responder().AnswerFileDialog(FromQtPath(model));
             Responder().AnswerDialog<CInputTinDlg>(IDOK, [](CInputTinDlg& dialog) { dialog.OnExport(); });
             g_pHdm->ManageTin(0);
             return model;
         }},
        {"Excel link", "Excel文件:\n",
         [&] {
             const QString notABook = LinuxPath(QStringLiteral(u"模板.xlsx"));
             WriteFileBytes(FromQtPath(notABook), "no workbook");
             CExcelLink link;
             EXPECT_EQ(link.OpenWorkbook(FromQtPath(notABook)), 0);
             return notABook;
         }},
        {"DXF output", "输出到dxf文件完成。文件位置:\n",
         [&] {
             g_pDrawView->NewDrawing(10);
             g_pDrawView->AddLine("道路中线", 0.0, 0.0, 10.0, 10.0);
             g_pDrawView->OnOutputToCad();
             CExportCadSetDlg& window = *g_pDrawView->m_pExportCadDlg;
             window.m_rbDxf->click();
             // Typed as the user reads paths.
             const QString drawing = LinuxPath(QStringLiteral(u"平面.dxf"));
             window.m_edPath->setText(drawing);
             window.m_chkOpenAfter->setChecked(false);
             window.OnOutputNew();
             return drawing;
         }},
    };
    for (const Case& c : cases) {
        Responder().ClearEvents();
        const QString file = c.run();
        EXPECT_TRUE(QFileInfo(file).isFile()) << c.what;
        ASSERT_FALSE(Responder().Messages().empty()) << c.what;
        const QString shown = ToQString(Responder().Messages().back());
        EXPECT_TRUE(shown.startsWith(ToQString(c.before) + file + "\n") || shown == ToQString(c.before) + file)
            << c.what << ": " << shown.toStdString();
    }
}
