#pragma once
// The parameters handed to a view when it is opened: string keys to values of any type. The
// opener puts each key once; a key put again keeps its first value (and says so in the log).
#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace vorn::UI {

class uiParam {
 public:
  void PutObjectValue(const std::string& str, std::any obj);

  // The stored value, or defaultValue when the key is absent.
  std::any GetObjectValue(std::string_view str, std::any defaultValue) const;
  // The stored value as the type it was put as; defaultValue when absent or of another type.
  template <class T>
  T GetObjectValue(std::string_view str, T defaultValue) const {
    const std::any* v = find(str);
    if (!v) return defaultValue;
    if (const T* typed = std::any_cast<T>(v)) return *typed;
    wrongType(str);
    return defaultValue;
  }

 private:
  const std::any* find(std::string_view str) const;
  static void wrongType(std::string_view str);

  // Made on the first put, as the views expect of an empty parameter set.
  std::unique_ptr<std::map<std::string, std::any, std::less<>>> m_objMap;
};

}  // namespace vorn::UI
