#pragma once
// The desktop's link opener: a web link opens in the system's browser. Only http and https
// links are opened (a link is a setting, and anything else could start a program); a headless
// run opens nothing and logs the link instead.
#include <string>

namespace engine::host {

// True when the link was handed to the browser (or, headless, logged as if it were).
bool openLink(const std::string& url);

}  // namespace engine::host
