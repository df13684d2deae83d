#pragma once
// A button handler's first step: ask the touch gate (which then shuts input for block seconds) and, when it lets
// the tap through, play the button click. False: the tap is ignored.
bool AcceptButtonTap(float block);
