/*
 * Keeps a stored integer and its label in step.
 */
#include "shell/c_text_number.h"

#include <string>

#include "shell/text_utils.h"

void CTextNumber::Number(int value) {
    number = value;
    TextUtils::SetText(gameObject(), std::to_string(value));
}
