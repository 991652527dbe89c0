#include "project/rack_bindings_fixed_point.h"

#include <cmath>
#include <string>

CString floatToFixedPointBinary(float fValue, int nBits, bool bPrefix)
{
    std::string bits;
    double v = fValue;
    if (v < 0.0) {
        v += 1.0;
        bits += '1';
    } else {
        bits += '0';
    }
    double x = std::fabs(v);
    for (int k = 1; k <= nBits; ++k) {
        const double weight = std::ldexp(1.0, -k);
        if (x >= weight) {
            bits += '1';
            x -= weight;
            if (x == 0.0) {
                for (int rest = k + 1; rest <= nBits - 1; ++rest)
                    bits += '0';
                break;
            }
        } else {
            bits += '0';
        }
    }
    return binaryToHexString(CString(bits.c_str()), nBits, bPrefix);
}

CString binaryToHexString(const CString& sBits, int nCount, bool bPrefix)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out = bPrefix ? "0x" : "";
    const std::string bits = sBits.GetString();
    for (int used = 0; used < nCount; used += 4) {
        if (static_cast<size_t>(used) + 4 > bits.size())
            break;
        int digit = 0;
        bool binary = true;
        for (int i = 0; i < 4; ++i) {
            const char c = bits[static_cast<size_t>(used + i)];
            if (c != '0' && c != '1') {
                binary = false;
                break;
            }
            digit = digit * 2 + (c - '0');
        }
        if (binary)
            out += kDigits[digit];
    }
    return CString(out.c_str());
}

CString fixedPointHexToBinary(const CString& sHex, int nBits)
{
    std::string hex = sHex.GetString();
    if (hex.size() >= 2 && hex[0] == '0' && (hex[1] == 'x' || hex[1] == 'X'))
        hex.erase(0, 2);
    const size_t digits = nBits > 0 ? static_cast<size_t>(nBits / 4) : 0;
    if (hex.size() < digits)
        hex.append(digits - hex.size(), '0');
    else
        hex.resize(digits);
    std::string bits;
    for (char c : hex) {
        int v;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else
            return CString();
        for (int b = 3; b >= 0; --b)
            bits += ((v >> b) & 1) ? '1' : '0';
    }
    return CString(bits.c_str());
}

float binaryToFixedPointFloat(const CString& sBits)
{
    const std::string bits = sBits.GetString();
    double value = 0.0;
    for (size_t i = 0; i < bits.size(); ++i) {
        if (bits[i] != '0' && bits[i] != '1')
            return 0.0f;
        if (bits[i] == '1')
            value += i == 0 ? -1.0 : std::ldexp(1.0, -static_cast<int>(i));
    }
    return static_cast<float>(value);
}

float fixedPointHexToFloat(const CString& sHex, int nBits)
{
    const CString bits = fixedPointHexToBinary(sHex, nBits);
    return bits.IsEmpty() ? 0.0f : binaryToFixedPointFloat(bits);
}
