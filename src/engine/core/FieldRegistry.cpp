/*
 * Serves class fields by name and keeps the process-wide map from a C++ type to its field table. A
 * get, set or address request takes the same path: Lookup finds the entry, NeedsObject turns down
 * an instance field without an object, the type or flag checks follow, and only then is the
 * field's address computed. A refused request therefore leaves both the field and the output value
 * untouched.
 */
#include "engine/core/FieldRegistry.h"

#include "engine/core/Log.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

// Exact, case-sensitive scan in registration order. The pointer leads into fields_, so a later
// AddField may invalidate it when the vector grows.
const FieldInfo* FieldTable::Find(std::string_view name) const {
    for (const FieldInfo& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

bool FieldTable::Annotate(std::string_view name, std::shared_ptr<const FieldAnnotation> annotation) {
    for (FieldInfo& f : fields_) {
        if (f.name != name) continue;
        // A null annotation is not stored, yet the call still returns true because the field
        // exists.
        if (annotation) f.annotations.push_back(std::move(annotation));
        return true;
    }
    Log::Error(className_ + " has no field '" + std::string(name) + "' to annotate");
    return false;
}

void FieldTable::AddField(FieldInfo info) {
    if (Find(info.name)) {
        Log::Error(className_ + ": field '" + info.name + "' registered twice; the first one stays");
        return;
    }
    fields_.push_back(std::move(info));
}

const FieldInfo* FieldTable::Lookup(std::string_view name) const {
    const FieldInfo* f = Find(name);
    if (!f) Log::Error(className_ + " has no field '" + std::string(name) + "'");
    return f;
}

bool FieldTable::NeedsObject(const FieldInfo& f, const void* object) const {
    // Static fields pass with a null object because their address function ignores its argument.
    if (f.IsStatic() || object) return false;
    Log::Error(className_ + "." + f.name + " is an instance field: it needs an object");
    return true;
}

bool FieldTable::GetUntyped(const void* object, std::string_view name, FieldValue& out) const {
    const FieldInfo* f = Lookup(name);
    if (!f || NeedsObject(*f, object)) return false;
    if (!f->read) {
        Log::Error(className_ + "." + f->name + " holds " + f->typeName +
                   ", which cannot be read as a field value");
        return false;
    }
    // The cast only satisfies the signature of address, which also serves writes; read takes the
    // field as const.
    out = f->read(f->address(const_cast<void*>(object)));
    return true;
}

bool FieldTable::SetUntyped(void* object, std::string_view name, const FieldValue& value) const {
    const FieldInfo* f = Lookup(name);
    if (!f || NeedsObject(*f, object)) return false;
    if (HasFlag(f->flags, FieldFlags::ReadOnly)) {
        Log::Error(className_ + "." + f->name + " is read-only");
        return false;
    }
    // No numeric conversion takes place: a float field has index 1 and an int value index 0, so
    // the set is refused. Enum fields carry the index of int and accept an int. The match also
    // ensures that std::get inside write finds the alternative it asks for.
    if (!f->write || f->valueIndex != int(value.index())) {
        Log::Error(className_ + "." + f->name + " holds " + f->typeName + "; cannot set it from " +
                   std::string(FieldValueTypeName(value)));
        return false;
    }
    f->write(f->address(object), value);
    return true;
}

void* FieldTable::AddressUntyped(void* object, std::string_view name, std::type_index type,
                                 std::string_view typeName) const {
    const FieldInfo* f = Lookup(name);
    if (!f || NeedsObject(*f, object)) return nullptr;
    // The C++ types must be identical, so an enum field that GetUntyped reads as int is not
    // reachable here as int.
    if (f->type != type) {
        Log::Error(className_ + "." + f->name + " holds " + f->typeName + ", not " + std::string(typeName));
        return nullptr;
    }
    return f->address(object);
}

namespace {
// The process's, not an engine's: a class's fields are the same in every engine.
std::map<std::type_index, std::unique_ptr<FieldTable>>& Tables() {
    static std::map<std::type_index, std::unique_ptr<FieldTable>> tables;
    return tables;
}
} // namespace

const FieldTable* FieldRegistry::Find(std::type_index type) {
    auto it = Tables().find(type);
    return it == Tables().end() ? nullptr : it->second.get();
}

void FieldRegistry::Keep(std::type_index type, std::unique_ptr<FieldTable> table) {
    // The map owns the table through a pointer, so the reference held by FieldRegistry::Of stays
    // valid while other classes are added.
    Tables()[type] = std::move(table);
}

std::string FieldTable::TypeName(const std::type_info& type) {
    int status = 0;
    char* text = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // If demangling fails, the raw name is used. The buffer comes from malloc, hence free, which
    // accepts null.
    std::string out = status == 0 && text ? text : type.name();
    std::free(text);
    return out;
}

} // namespace engine
