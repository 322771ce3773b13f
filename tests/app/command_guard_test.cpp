// A command that throws (a bad index, a file error) is caught at the frame's dispatch: the user is
// told which command failed and why, and the program stays up with the project as it was.

#include "started_program_fixture.h"

#include "alignment/pmzd_view.h"
#include "app/command_ids.h"
#include "app/process_objects.h"
#include "platform/carray.h"
#include "platform/cfile.h"
#include "scripted_interaction.h"

namespace {

// A command id no menu item carries, registered for these tests only.
constexpr UINT kThrowingCommand = 59990;

} // namespace

using CommandGuardTest = StartedProgramTest;

TEST_F(CommandGuardTest, CommandThatThrowsIsReportedByNameAndTheProgramStaysUp)
{
    ASSERT_TRUE(Start());
    g_pPmZdView->m_strProjectName = "一号线";
    const struct {
        UINT id;
        std::function<void()> handler;
        const char* message;
    } cases[] = {
        {kThrowingCommand,
         [] {
             CArray<int> empty;
             empty[3] = 1;
         },
         "命令“59990”未能完成：CArray index out of range"},
        {ID_FILE_SAVE, [] { throw CFileException(CFileException::diskFull, ENOSPC, "甲.kvf"); },
         "命令“保存”未能完成："},
        {kThrowingCommand, [] { throw 7; }, "命令“59990”未能完成：未知错误"},
    };
    for (const auto& c : cases) {
        Responder().ClearEvents();
        Frame()->SetCommandHandler(c.id, c.handler);
        EXPECT_TRUE(Frame()->RunCommand(c.id));
        ASSERT_EQ(Responder().Messages().size(), 1u) << c.message;
        EXPECT_EQ(Responder().Messages()[0].Find(c.message), 0) << Responder().Messages()[0];
    }
    EXPECT_EQ(g_pPmZdView->m_strProjectName, "一号线");

    // The frame goes on running commands.
    Responder().ClearEvents();
    Frame()->SetCommandHandler(kThrowingCommand, [] {});
    EXPECT_TRUE(Frame()->RunCommand(kThrowingCommand));
    EXPECT_TRUE(Responder().Messages().empty());
}
