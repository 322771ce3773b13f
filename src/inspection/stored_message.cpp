#include "inspection/stored_message.h"

#include "platform/user_interaction.h"

void ShowStoredMessageBox()
{
    AfxMessageBox("本功能暂不提供从CAD导入数据，请在表格中输入或从文本文件导入。", MB_OK);
}
