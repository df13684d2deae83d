#pragma once
// A number kept in SecurePrefs under one key, with a change event. Add does not save.
#include <climits>
#include <string>
#include <type_traits>

#include "engine/core/event.h"
#include "shell/secure_prefs.h"

template <class T>
class StoredNumber {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, double>,
                  "StoredNumber holds an int, a float or a double");

public:
    std::string key;
    T defaultValue;
    engine::Event<> changed;

    StoredNumber(std::string key_, T defaultValue_) : key(std::move(key_)), defaultValue(defaultValue_) {}

    T Value() const {
        if constexpr (std::is_same_v<T, int>)
            return SecurePrefs::GetInt(key, defaultValue);
        else if constexpr (std::is_same_v<T, float>)
            return SecurePrefs::GetFloat(key, defaultValue);
        else
            return SecurePrefs::GetDouble(key, defaultValue);
    }

    // Stores Value() + delta, then raises changed. An int saturates instead of wrapping.
    void Add(T delta) {
        T v = Value();
        if constexpr (std::is_same_v<T, int>) {
            long long sum = static_cast<long long>(v) + delta;
            v = sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
            SecurePrefs::SetInt(key, v);
        } else if constexpr (std::is_same_v<T, float>) {
            SecurePrefs::SetFloat(key, v + delta);
        } else {
            SecurePrefs::SetDouble(key, v + delta);
        }
        changed.raise();
    }
};
