// SPDX-License-Identifier: MIT
// Prints how many seconds the hint countdown takes, from the stage rows and
// the window's timer, for the texts outside the program that state it (the
// manual page, the AppStream text, the package's description).
#include "app/formdescription.h"
#include "flow/stagetable.h"

#include <cstdio>

int main()
{
    std::printf("%d", app::secondsOfTicks(flow::hintTicks));
    return 0;
}
