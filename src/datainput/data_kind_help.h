#pragma once
// The help texts the data-input view places when it shows a data kind: what the kind is, how its
// rows are typed and which neighbouring functions to use instead.

enum class DataKindHelp {
    None,
    H1, H2a, H2b, H3, H4, H5a, H5b, H6a, H6b, H7, H8, H9, H10, H11, H12, H13, H14, H15, H16,
    H17, H18, H19, H20, H21, H22, H23, H24, H25, H26, H27, H28, H29, H30, H31,
};

// The text of a label; empty for None.
const char* DataKindHelpText(DataKindHelp help);
