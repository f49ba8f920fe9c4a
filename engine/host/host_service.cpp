/*
 * Registers its overlay with the ad mediation for as long as the service lives, and advances the
 * mediation after the routines.
 */
#include "engine/host/host_service.hpp"

#include "engine/core/time.hpp"
#include "engine/host/ad_mediation.hpp"

namespace engine::host {

HostService::HostService() : overlay_(adMediation()) { adMediation().setOverlay(&overlay_); }

HostService::~HostService() { adMediation().setOverlay(nullptr); }

void HostService::afterRoutines() { adMediation().update(Time::unscaledDeltaTime()); }

}  // namespace engine::host
