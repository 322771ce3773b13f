#pragma once
// The width of the screen windows size themselves against, which a test may fix so that a
// window's size does not depend on the machine running it.

// The primary screen's width in pixels, or the width a test set.
int GetScreenWidth();
// A width above 0 replaces the screen's own; 0 returns to it.
void SetScreenWidthForTest(int width);
