#pragma once
// What both opening cut-scene views do with their subtitles when they start: take the lines of
// the language in use (Chinese for any language but English) and have their "showText" called
// at each line's second.
#include <string>
#include <vector>

#include "engine/core/component.hpp"

// Returns the lines in use. Lines and times of different counts are an error: nothing is
// scheduled and the film plays without subtitles.
std::vector<std::string> scheduleStartCinemaSubtitles(engine::Component& view, const std::vector<std::string>& chinese,
                                                      const std::vector<std::string>& english,
                                                      const std::vector<float>& startTimes);
