#pragma once

#include <functional>
#include <memory>

namespace przelewy::desktop {

/// The connection to the display, and the look of the windows. It has to exist before the first window
/// does, and takes the remaining ones with it.
class Gui {
public:
    /// When there is no display, `onNoDisplay` runs and the process ends with a failure.
    explicit Gui(const std::function<void()>& onNoDisplay = {});
    ~Gui();

    /// Handles events until `quit`.
    void run();
    /// Quits, unless the user chooses to keep some unsaved work.
    void quit();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace przelewy::desktop
