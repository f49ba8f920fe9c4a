#pragma once
// The sharing service's facade. The game ships without a sharing back end, so every operation
// says it was skipped, and a share tells its callbacks that nothing was shared.
#include <string>

#include "framework/core/event.hpp"

class FaceBookUtils {
 public:
  using FBInitComplete = vorn::Event<bool /*islogin*/, bool /*isinit*/>;
  using FBLoginComplete = vorn::Event<const std::string& /*result*/>;
  using ShareResult = vorn::Event<bool /*success*/, const std::string& /*result*/>;

  // Callers add their own; all are called in the order added, and none is ever removed here.
  FBInitComplete mInitCallBack;
  FBLoginComplete mLoginCallBack;
  ShareResult mShareCallBack;
  ShareResult mInviteCallBack;
  bool isInit = false;
  bool isLogin = false;
  bool initWithLogin = false;
  std::string m_fbUserId;

  static FaceBookUtils& FaceBookInstance();

  FaceBookUtils& initFacebookSdk() { return *this; }
  const std::string& getFBuserId() const { return m_fbUserId; }
  void Login();
  void shareFeed(const std::string& url, const std::string& title, const std::string& caption,
                 const std::string& description, const std::string& imageurl);
  void shareLink(const std::string& url, const std::string& title, const std::string& description,
                 const std::string& imageurl);
  void FollowFaceBook();

 private:
  FaceBookUtils();
  void reportShareNotAvailable(const char* operation);
};
