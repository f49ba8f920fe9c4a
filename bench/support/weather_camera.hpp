#pragma once
// The main camera of a map in play, with what hangs on it when the sky matters: the darkness over
// the view, the weather's picture and its manager, and the day and night.
class WeatherManager;

namespace bench_support {

// Makes the camera (darkness clear until the clock says otherwise) and returns the weather.
WeatherManager* makeWeatherCamera();

}  // namespace bench_support
