#pragma once
// The dialog walk-through of the home scene: a "Dialogs" button opens a question; Yes stacks a note over it,
// the note's OK replaces it with a last note, and closing that brings the question back; the back key closes
// the top dialog at any step. QUARTET_DIALOG_PREVIEW=question|stacked|replaced opens that step at start, for
// screenshots.
#include "engine/core/world.h"

// Adds the dialog controller with the shared templates, the dim overlay and the button to the scene.
void buildDialogDemo(engine::World& world);
