#pragma once
// What happens to the current dialog when another one is asked for.
enum class DialogShow {
    DONT_SHOW_IF_OTHERS_SHOWING = 0,  // the new one is discarded
    REPLACE_CURRENT = 1,              // the current one closes
    STACK = 2,                        // the current one is hidden and comes back when the new one closes
    SHOW_PREVIOUS = 3,                // the controller re-showing a dialog already on its stack
    OVER_CURRENT = 4,                 // the current one stays visible under the new one
};
