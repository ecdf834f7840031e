#pragma once

#include "core/Row.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A property every input must keep. Unlike assert() it stays on in optimised
// builds; the abort makes libFuzzer save the input that broke it.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            fuzzcheck::fail(#condition, __FILE__, __LINE__);                                       \
    } while (false)

namespace fuzzcheck {

[[noreturn]] inline void fail(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: property does not hold: %s\n", file, line, condition);
    std::abort();
}

// The fuzzer's buffer without a copy, so a read past its end is caught by
// AddressSanitizer instead of landing in a larger heap block.
inline QByteArray bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Rows as they read back once written: a byte-order mark opening the file
// is not text, so one at the start of the first cell is dropped.
inline Rows readBack(Rows rows)
{
    if (!rows.empty() && rows[0][0].startsWith(u'\uFEFF'))
        rows[0][0].remove(0, 1);
    return rows;
}

} // namespace fuzzcheck
