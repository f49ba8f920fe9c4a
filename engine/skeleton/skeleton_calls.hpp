#pragma once
// The few things game objects ask of a skeleton (is there such an animation, what plays, play
// one, hear when one completes), reachable without the skeleton's own headers: those declare a
// type named Event that game code, whose callback lists are engine::Event, must not meet.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class SkeletonAnimation;

namespace skeleton_calls {

// The first skeletal animation on the object or below it (inactive ones too); null when none.
SkeletonAnimation* find(const GameObject* object);
// The skeleton has data and an animation of that name.
bool has(SkeletonAnimation* skeleton, std::string_view animation);
// What plays on the track; "" when nothing does or there is no skeleton.
std::string current(SkeletonAnimation* skeleton, int track);
// Plays the animation on the track; with reinitialise the skeleton first returns to a fresh
// state. Nothing for an animation the skeleton does not have.
void play(SkeletonAnimation* skeleton, int track, std::string_view animation, bool loop, bool reinitialise = false);
// Called with the name of every animation that completes a run; returns the listener's id.
int onComplete(SkeletonAnimation* skeleton, std::function<void(const std::string& animation)> listener);

}  // namespace skeleton_calls
}  // namespace engine
