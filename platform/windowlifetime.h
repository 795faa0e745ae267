// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>

class QAbstractNativeEventFilter;
class QWidget;

namespace platform {

// While it lives, runs `onDestroyed` (later, from the event loop, and only
// while `window` still exists) when another program destroys `window`'s
// native window outright; an X client may do that to any window, and Qt
// itself ignores it, so the widget would go on believing that it is shown.
// Create it once the window has been shown or its native window made.
// Where no such thing can happen it does nothing.
class DestroyedByOthersWatch {
public:
    DestroyedByOthersWatch(QWidget *window, std::function<void()> onDestroyed);
    ~DestroyedByOthersWatch();
    DestroyedByOthersWatch(const DestroyedByOthersWatch &) = delete;
    DestroyedByOthersWatch &operator=(const DestroyedByOthersWatch &) = delete;

private:
    std::unique_ptr<QAbstractNativeEventFilter> m_filter;
};

// Makes `window` end as if its close box had been pressed when another
// program destroys its native window, instead of the program running on with
// nothing on the screen. Call it once the window has been shown.
void closeWhenDestroyedByOthers(QWidget *window);

} // namespace platform
