#pragma once
// The six-sided game's scene-controller base: the shared one, except that it makes sure the run's GameMaster
// exists (from the gameMaster template) where the shared one makes the kept container.
#include <string>

#include "shell/base_controller.h"

namespace HivoPuzzle {

class BaseController : public ::BaseController {
public:
    // The GameMaster template; empty: none is made.
    std::string gameMaster;

protected:
    // The GameMaster from its template when none exists yet, then the shared created step (sealed settings, the
    // scene's entry count).
    void OnCreated() override;
};

}  // namespace HivoPuzzle
