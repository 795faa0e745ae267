// SPDX-License-Identifier: MIT
// libFuzzer target for the team-number reader. The input is fed to the reader
// twice, as the sign-in box could hold it: decoded as UTF-8 and as UTF-16.
// Each result must equal the tests' own reading of the rule
// (tests/support/numberrule.h).
#include "platform/numbers.h"
#include "tests/support/numberrule.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void check(QStringView text)
{
    const double read = platform::readNumber(text);
    // The greeting writes what was read back out; that must hold for any value.
    (void)platform::numberToText(read, QLocale::c());
    const double expected = numberrule::readNumber(text);
    if (read == expected)
        return;
    std::fprintf(stderr, "readNumber gave %.17g where the rule gives %.17g for %zu characters: %s\n",
                 read, expected, std::size_t(text.size()), text.left(300).toUtf8().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    check(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (size >= 2) {
        QString utf16(qsizetype(size / 2), Qt::Uninitialized);
        std::memcpy(utf16.data(), data, (size / 2) * 2);
        check(utf16);
    }
    return 0;
}
