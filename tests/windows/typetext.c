// SPDX-License-Identifier: MIT
// Types its argument into the window that has the keyboard focus, one
// character at a time as a Unicode key press and release, as an on-screen
// keyboard would: Czech letters arrive whatever the keyboard layout.
#include <windows.h>

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2)
        return 2;
    for (const wchar_t *c = argv[1]; *c; ++c) {
        INPUT keys[2] = {0};
        keys[0].type = INPUT_KEYBOARD;
        keys[0].ki.wScan = *c;
        keys[0].ki.dwFlags = KEYEVENTF_UNICODE;
        keys[1] = keys[0];
        keys[1].ki.dwFlags |= KEYEVENTF_KEYUP;
        if (SendInput(2, keys, sizeof(INPUT)) != 2)
            return 1;
        Sleep(60);
    }
    return 0;
}
