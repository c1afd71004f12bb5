// A bound method: a function and the object it works on. Two bound methods are equal when both
// the code and the object are the same, so a listener list can refuse duplicates and remove
// exactly the entry it was given.
#pragma once

template <typename... Args>
class TBoundMethod {
 public:
  using TCode = void (*)(void* Object, Args... Arguments);

  TBoundMethod() = default;
  TBoundMethod(TCode Code, void* Object) : m_Code(Code), m_Object(Object) {}

  // Binds a member function: TBoundMethod<...>::Of<&TClass::Method>(this).
  template <auto Method, typename TClass>
  static TBoundMethod Of(TClass* Object) {
    return TBoundMethod(&Trampoline<Method, TClass>, Object);
  }

  bool HasCode() const { return m_Code != nullptr; }
  void operator()(Args... Arguments) const { m_Code(m_Object, Arguments...); }
  bool operator==(const TBoundMethod& Other) const = default;

 private:
  template <auto Method, typename TClass>
  static void Trampoline(void* Object, Args... Arguments) {
    (static_cast<TClass*>(Object)->*Method)(Arguments...);
  }

  TCode m_Code = nullptr;
  void* m_Object = nullptr;
};
