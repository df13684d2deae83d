#include "tools/sfxgen/dsp_math.h"

#include <cmath>

namespace sfxgen {

double sineCycles(double cycles) {
    double x = cycles - floorOf(cycles);  // [0, 1)
    double sign = 1.0;
    if (x >= 0.5) {
        sign = -1.0;
        x -= 0.5;
    }
    double z = 2.0 * x;                      // sin(pi z), z in [0, 1)
    double w = z < 0.5 ? z : 1.0 - z;        // fold about the peak
    double a = kPi * w;                      // [0, pi/2]
    double a2 = a * a;
    // Taylor series to a^13.
    double p = 1.0 - a2 / 156.0;
    p = 1.0 - a2 / 110.0 * p;
    p = 1.0 - a2 / 72.0 * p;
    p = 1.0 - a2 / 42.0 * p;
    p = 1.0 - a2 / 20.0 * p;
    p = 1.0 - a2 / 6.0 * p;
    return sign * a * p;
}

double exp2Of(double x) {
    if (x < -1000.0) return 0.0;
    if (x > 1000.0) x = 1000.0;
    double k = floorOf(x);
    double f = (x - k) * 0.69314718055994530942;  // e^f with f in [0, ln 2)
    // Taylor series to f^13 in Horner form; the coefficients are 1/n!.
    static constexpr double c[] = {1.0 / 6227020800.0, 1.0 / 479001600.0, 1.0 / 39916800.0, 1.0 / 3628800.0,
                                   1.0 / 362880.0,     1.0 / 40320.0,     1.0 / 5040.0,     1.0 / 720.0,
                                   1.0 / 120.0,        1.0 / 24.0,        1.0 / 6.0,        0.5,
                                   1.0,                1.0};
    double sum = 0.0;
    for (double coeff : c) sum = sum * f + coeff;
    return std::ldexp(sum, static_cast<int>(k));  // exact scaling by a power of two
}

double log2Of(double x) {
    if (x <= 0.0) return -1000.0;
    int e = 0;
    double m = std::frexp(x, &e);  // exact: x = m 2^e, m in [0.5, 1)
    double z = (m - 1.0) / (m + 1.0);
    double z2 = z * z;
    double term = z;
    double sum = 0.0;
    for (int n = 1; n <= 29; n += 2) {
        sum += term / n;
        term *= z2;
    }
    return e + 2.0 * sum * 1.44269504088896340736;
}

double tanhOf(double x) {
    double ax = x < 0 ? -x : x;
    double e = exp2Of(-2.0 * ax * 1.44269504088896340736);
    double t = (1.0 - e) / (1.0 + e);
    return x < 0 ? -t : t;
}

double noteHz(double midi) { return 440.0 * exp2Of((midi - 69.0) / 12.0); }

long roundToLong(double x) {
    return x < 0 ? -static_cast<long>(floorOf(-x + 0.5)) : static_cast<long>(floorOf(x + 0.5));
}

double decibels(double x) { return 20.0 * std::log10(x); }

}  // namespace sfxgen
