#pragma once
// The host activity the game was made to live in (the phone app around it: toasts, store links,
// its own analytics and video calls). On this build it is a stand-in: it logs every call, keeps
// a record of them, and answers questions with 0 unless told otherwise.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine::host {

// Which object of the host a call is made on: the activity the player runs in, or the one the
// activity class keeps in its static field "sContext".
enum class HostReceiver { CurrentActivity, Context };

struct HostCall {
  HostReceiver receiver;
  std::string method;
  std::vector<std::string> args;
};

class HostActivity {
 public:
  // Calls a static method of the host activity class and returns its integer answer (0 for a
  // method that answers nothing).
  int call(HostReceiver receiver, std::string_view method, std::vector<std::string> args = {});

  // What a method answers from now on (tests; 0 by default).
  void setAnswer(std::string method, int answer) { answers_[std::move(method)] = answer; }
  const std::vector<HostCall>& calls() const { return calls_; }
  void clear();

 private:
  std::vector<HostCall> calls_;
  std::map<std::string, int, std::less<>> answers_;
};

HostActivity& activity();

}  // namespace engine::host
