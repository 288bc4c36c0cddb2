// An object made the first time it is used: a dialog whose part of the UI definition is then built.
#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <utility>

namespace boravin {

template <class T>
class OnFirstUse {
 public:
  explicit OnFirstUse(std::function<std::unique_ptr<T>()> make) : make_(std::move(make)) {}

  T& operator*() {
    if (!object_) object_ = make_();
    return *object_;
  }
  T* operator->() { return &**this; }
  bool Made() const { return object_ != nullptr; }

 private:
  std::function<std::unique_ptr<T>()> make_;
  std::unique_ptr<T> object_;
};

// One made from these arguments, which must outlive it.
template <class T, class... Args>
OnFirstUse<T> MakeOnFirstUse(Args&... arguments) {
  return OnFirstUse<T>([kept = std::tuple<Args*...>(&arguments...)] {
    return std::apply([](Args*... each) { return std::make_unique<T>(*each...); }, kept);
  });
}

}  // namespace boravin
