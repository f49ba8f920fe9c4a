#pragma once
// The title screen (view 0, "Prefabs/view/StartView"), the first view the view manager opens.
#include "framework/ui/base_ui.hpp"

class ConverView : public vorn::UI::BaseUI {};
