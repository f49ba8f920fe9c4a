#pragma once
// The rest dialog (view 23): the game clock stands still while it is open; resting n hours moves
// the clock on, stores the sleep time and saves the player file.
#include "framework/ui/base_ui.hpp"

class sleepingView : public vorn::UI::BaseUI {};
