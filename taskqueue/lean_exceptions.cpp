// The standard library reports a failed container operation through std::__throw_* functions.
// libstdc++ defines them all in one object that builds its exceptions from copy-on-write strings;
// linked statically, that object and what it pulls make up 90 KB of a 150 KB library whose two
// exports catch everything anyway. These definitions take its place: the same throw points, an
// exception that carries the library's text without copying it. Should a later libstdc++ add a
// function to that object and the code use it, linking fails on a second definition.

#include <exception>
#include <new>
#include <typeinfo>

namespace {

class ContainerError : public std::exception {
 public:
  explicit ContainerError(const char* text) : text_(text) {}
  const char* what() const noexcept override { return text_; }

 private:
  const char* text_;
};

}  // namespace

namespace std {

void __throw_bad_exception() { throw bad_exception(); }
void __throw_bad_alloc() { throw bad_alloc(); }
void __throw_bad_array_new_length() { throw bad_array_new_length(); }
void __throw_bad_cast() { throw bad_cast(); }
void __throw_bad_typeid() { throw bad_typeid(); }
void __throw_logic_error(const char* text) { throw ContainerError(text); }
void __throw_domain_error(const char* text) { throw ContainerError(text); }
void __throw_invalid_argument(const char* text) { throw ContainerError(text); }
void __throw_length_error(const char* text) { throw ContainerError(text); }
void __throw_out_of_range(const char* text) { throw ContainerError(text); }
void __throw_out_of_range_fmt(const char* format, ...) { throw ContainerError(format); }
void __throw_runtime_error(const char* text) { throw ContainerError(text); }
void __throw_range_error(const char* text) { throw ContainerError(text); }
void __throw_overflow_error(const char* text) { throw ContainerError(text); }
void __throw_underflow_error(const char* text) { throw ContainerError(text); }

}  // namespace std
