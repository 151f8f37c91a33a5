#include "shell/find.h"

#include "runtime/engine.h"

namespace velsor {

bool isObject(const rt::Instance& i, std::string_view name) { return rt::isNamed(i, name); }
rt::Instance* findObject(std::string_view name) { return rt::instanceNamed(name); }
std::vector<rt::Instance*> findObjects(std::string_view name) { return rt::instancesNamed(name); }
bool objectExists(std::string_view name) { return rt::instanceNamedExists(name); }
void destroyObjects(std::string_view name) { rt::instanceDestroyNamed(name); }

}  // namespace velsor
