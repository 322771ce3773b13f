#pragma once
// The frame's automatic-backup timer counts the ticks that find the project modified, modulo 5:
// four ticks out of five rewrite the backup of kind 2, every fifth the backup of kind 3.

extern int g_nBackupTick;
