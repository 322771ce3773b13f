#pragma once
// The message that the "CAD导入" button of the data-input view and its cell command show: importing
// inspection data from CAD is not offered.

// Shows it in a message box with an OK button.
void ShowStoredMessageBox();
