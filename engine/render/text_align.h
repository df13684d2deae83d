/*
 * Choices for aligning text horizontally and vertically, with no layout logic.
 */
#pragma once

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

}  // namespace engine
