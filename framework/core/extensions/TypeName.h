#pragma once
// The one place that turns a type into its name, for log lines and object names.
//   FullTypeName:  the demangled name with its scopes ("tarnwick::CCar").
//   ShortTypeName: without the scopes before the class ("CCar"; a template keeps its arguments:
//                  "OnComponentSystem<tarnwick::CCar>").
#include <string>
#include <typeindex>
#include <typeinfo>

namespace quillon {

std::string FullTypeName(const std::type_info& type);
std::string FullTypeName(std::type_index type);
std::string ShortTypeName(const std::type_info& type);

}  // namespace quillon
