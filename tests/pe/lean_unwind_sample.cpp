// Throws through functions whose unwind information a lean link keeps only if it keeps them: a
// libstdc++ string member, a template instance of our own and a std::function call. Each is an
// inline function in a section of its own (external linkage, unlike anything in an unnamed
// namespace or instantiated with a lambda). An exception that cannot unwind through one of them
// ends the program instead of reaching its handler.
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

struct Cleanup {
  int& count;
  ~Cleanup() { ++count; }
};

template <typename Value>
__attribute__((noinline)) void ThrowAfterCleanup(Value value, int& cleanups) {
  Cleanup cleanup{cleanups};
  throw std::runtime_error(std::to_string(value));
}

// Taking its argument by value keeps std::function's call a frame of its own, not a jump.
void ThrowLogicError(std::string text) { throw std::logic_error(text); }

template <typename Call>
bool Caught(Call call) {
  try {
    call();
  } catch (const std::exception&) {
    return true;
  }
  return false;
}

int main(int argc, char**) {
  int cleanups = 0;
  const bool caught[] = {
      Caught([&] {
        std::wstring text;
        text.reserve(text.max_size() + argc);
      }),
      Caught([&] { ThrowAfterCleanup(argc, cleanups); }),
      Caught([&] {
        std::function<void(std::string)> call = ThrowLogicError;
        call("through std::function");
      }),
  };
  int count = 0;
  for (bool one : caught) count += one;
  std::printf("caught %d of 3, %d cleanups\n", count, cleanups);
  return count == 3 && cleanups == 1 ? 0 : 1;
}
