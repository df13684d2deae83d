/*
 * Writes a debug line and opens no dialog.
 */
#include "shell/quit_game.h"

#include "engine/core/log.h"

void QuitGame::ShowConfirmDialog() { engine::logDebug("QuitGame ShowConfirmDialog"); }
