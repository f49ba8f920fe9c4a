#pragma once
#include <string>

// A full-screen notice over everything, naming the table that broke the start-up. It takes every
// tap, so nothing under it can be used.
void showStartUpError(const std::string& message);
