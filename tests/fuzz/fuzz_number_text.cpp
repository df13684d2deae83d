// Numbers kept as text. Every number the readers accept must write and read back to the same value, and every
// value (taken from the input's bytes) must read back from the text written for it, bit for bit.
#include "shell/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

template <class T>
bool sameBits(T a, T b) {
    if (std::isnan(a) && std::isnan(b)) return true;  // "nan" keeps no payload
    return std::memcmp(&a, &b, sizeof a) == 0;
}

template <class T, class From, class To>
void roundTrip(T v, From from, To to) {
    auto back = to(from(v));
    if (!back || !sameBits(*back, v)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto i = NumberText::ToInt(text)) {
        auto back = NumberText::ToInt(NumberText::FromInt(*i));
        if (!back || *back != *i) std::abort();
    }
    if (auto f = NumberText::ToFloat(text)) roundTrip(*f, NumberText::FromFloat, NumberText::ToFloat);
    if (auto d = NumberText::ToDouble(text)) roundTrip(*d, NumberText::FromDouble, NumberText::ToDouble);

    if (size >= sizeof(double)) {
        double d;
        float f;
        int i;
        std::memcpy(&d, data, sizeof d);
        std::memcpy(&f, data, sizeof f);
        std::memcpy(&i, data, sizeof i);
        roundTrip(d, NumberText::FromDouble, NumberText::ToDouble);
        roundTrip(f, NumberText::FromFloat, NumberText::ToFloat);
        auto back = NumberText::ToInt(NumberText::FromInt(i));
        if (!back || *back != i) std::abort();
    }
    return 0;
}
