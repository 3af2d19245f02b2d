#pragma once
// The class name of a type as the client's code names it: unqualified, without
// namespaces ("GamePlayer", not "Kelvane::GamePlayer").

#include <string>
#include <typeindex>
#include <typeinfo>

namespace platform {

std::string TypeName(const std::type_info& type);
template <class T> const std::string& TypeNameOf() {
  static const std::string name = TypeName(typeid(T));
  return name;
}

}  // namespace platform
