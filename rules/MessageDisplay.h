#pragma once

#include <functional>

// What the scheduler needs of the message bar.
class MessageDisplay {
public:
    virtual ~MessageDisplay() = default;
    virtual void showMessage() = 0;
    virtual void hideMessage() = 0;
    // The reported refresh rate of the screen the message shows on, in hertz; 0 when unknown.
    virtual double refreshRate() const { return 0; }

    // Set by the scheduler; the display calls it once the shown bar is really drawn on screen,
    // so that the display time counts from what the user can see.
    std::function<void()> onDrawn;
};
