#pragma once
// The world map dialog (view 10); travelling from it goes through the game controller.
#include "framework/ui/base_ui.hpp"

class bigMap : public vorn::UI::BaseUI {};
