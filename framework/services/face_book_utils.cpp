/*
 * Answers each operation with a log line; the two share calls also meet in
 * reportShareNotAvailable, which passes false to mShareCallBack.
 */
#include "framework/services/face_book_utils.hpp"

#include "engine/core/log.hpp"

namespace {
constexpr const char* kNoSdk = "Facebook SDK not included";
}

FaceBookUtils::FaceBookUtils() { engine::log::info("FaceBookUtils: ", kNoSdk); }

FaceBookUtils& FaceBookUtils::FaceBookInstance() {
  // Built on the first call, so the constructor's log line appears once per process.
  static FaceBookUtils mInstance;
  return mInstance;
}

void FaceBookUtils::Login() { engine::log::info("FaceBookUtils: ", kNoSdk, ", login skipped"); }

void FaceBookUtils::shareFeed(const std::string&, const std::string&, const std::string&, const std::string&,
                              const std::string&) {
  reportShareNotAvailable("shareFeed");
}

void FaceBookUtils::shareLink(const std::string&, const std::string&, const std::string&, const std::string&) {
  reportShareNotAvailable("shareLink");
}

void FaceBookUtils::FollowFaceBook() { engine::log::info("FaceBookUtils: ", kNoSdk, ", FollowFaceBook skipped"); }

// The callbacks run before the share call returns, so a caller must add its own first.
void FaceBookUtils::reportShareNotAvailable(const char* operation) {
  engine::log::info("FaceBookUtils: ", kNoSdk, ", ", operation, " skipped");
  // Nothing was shared, so nobody is told it was: a caller that rewards a share must not.
  mShareCallBack.invoke(false, kNoSdk);
}
