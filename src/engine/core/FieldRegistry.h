#pragma once

#include "engine/core/FieldValue.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine {

enum class FieldFlags : unsigned {
    None = 0,
    Static = 1 << 0,    // a static field: no object needed
    ReadOnly = 1 << 1,  // Set by name refuses it (typed Address still reaches it)
    NonPublic = 1 << 2, // informational: not part of the class's public interface
};
constexpr FieldFlags operator|(FieldFlags a, FieldFlags b) {
    return FieldFlags(unsigned(a) | unsigned(b));
}
constexpr bool HasFlag(FieldFlags set, FieldFlags flag) {
    return (unsigned(set) & unsigned(flag)) != 0;
}

// Extra information a class attaches to one of its fields, for the tools that show or edit
// fields by name (a tuning panel, an inspector).
struct FieldAnnotation {
    virtual ~FieldAnnotation() = default;
};

// One registered field.
struct FieldInfo {
    std::string name;
    FieldFlags flags = FieldFlags::None;
    std::type_index type = typeid(void);        // the field's own C++ type
    std::string typeName;                       // for messages
    std::function<void*(void* object)> address; // object ignored for statics
    // Conversion to and from FieldValue; empty when the field's type is not one a FieldValue holds
    // (such a field is reachable only through a typed Address).
    std::function<FieldValue(const void* field)> read;
    std::function<void(void* field, const FieldValue& value)> write; // value already type-checked
    int valueIndex = -1; // FieldValue alternative the field reads as, -1 if none
    std::vector<std::shared_ptr<const FieldAnnotation>> annotations;

    bool IsStatic() const { return HasFlag(flags, FieldFlags::Static); }
};

// The fields of one class, by name; the untyped part shared by every ClassFields<C>.
// Every failure (unknown name, another type, read-only, an instance field without an object)
// logs an error naming the class and the field and returns false / null; nothing is touched.
class FieldTable {
public:
    explicit FieldTable(std::string className) : className_(std::move(className)) {}

    // The readable name of a C++ type ("std::vector<int>" rather than its mangled form).
    static std::string TypeName(const std::type_info& type);

    const std::string& ClassName() const { return className_; }
    const std::vector<FieldInfo>& Fields() const { return fields_; }
    const FieldInfo* Find(std::string_view name) const;

    // Attaches an annotation to a registered field; false (logged) when there is no such field.
    bool Annotate(std::string_view name, std::shared_ptr<const FieldAnnotation> annotation);
    // The field's first annotation of type T, or null.
    template <class T> const T* FindAnnotation(std::string_view name) const {
        if (const FieldInfo* f = Find(name))
            for (const auto& a : f->annotations)
                if (auto* t = dynamic_cast<const T*>(a.get())) return t;
        return nullptr;
    }

    // `object` may be null for static fields.
    bool GetUntyped(const void* object, std::string_view name, FieldValue& out) const;
    bool SetUntyped(void* object, std::string_view name, const FieldValue& value) const;
    void* AddressUntyped(void* object, std::string_view name, std::type_index type,
                         std::string_view typeName) const;

protected:
    void AddField(FieldInfo info); // a repeated name is an error; the first registration stays

private:
    const FieldInfo* Lookup(std::string_view name) const; // logs when missing
    bool NeedsObject(const FieldInfo& f, const void* object) const;

    std::string className_;
    std::vector<FieldInfo> fields_;
};

// The registered fields of class C. Instance fields are member pointers of C (or of a base of
// C); static fields are addresses. Registration is explicit: C may declare
//     static void RegisterFields(engine::ClassFields<C>& fields);
// which FieldRegistry::Of<C>() calls once, on first use (it must not call Of<C>() itself).
template <class C> class ClassFields : public FieldTable {
public:
    using FieldTable::FieldTable;

    // `member` may belong to a base class of C.
    template <class T, class B>
    requires std::is_base_of_v<B, C> ClassFields& Add(std::string name, T B::*member,
                                                      FieldFlags flags = FieldFlags::None) {
        FieldInfo f = Describe<T>(std::move(name), flags);
        f.address = [member](void* object) -> void* { return &(static_cast<C*>(object)->*member); };
        AddField(std::move(f));
        return *this;
    }

    template <class T>
    ClassFields& AddStatic(std::string name, T* address, FieldFlags flags = FieldFlags::None) {
        FieldInfo f = Describe<T>(std::move(name), flags | FieldFlags::Static);
        f.address = [address](void*) -> void* { return address; };
        AddField(std::move(f));
        return *this;
    }

    // Instance or static field of `object`.
    bool Get(const C& object, std::string_view name, FieldValue& out) const {
        return GetUntyped(&object, name, out);
    }
    bool Set(C& object, std::string_view name, const FieldValue& value) const {
        return SetUntyped(&object, name, value);
    }
    // Static fields only.
    bool GetStatic(std::string_view name, FieldValue& out) const { return GetUntyped(nullptr, name, out); }
    bool SetStatic(std::string_view name, const FieldValue& value) const {
        return SetUntyped(nullptr, name, value);
    }

    // Typed access to a field of any type, T exactly the field's type; null on a mismatch.
    template <class T> T* Address(C& object, std::string_view name) const {
        return static_cast<T*>(AddressUntyped(&object, name, typeid(T), TypeName(typeid(T))));
    }
    template <class T> T* StaticAddress(std::string_view name) const {
        return static_cast<T*>(AddressUntyped(nullptr, name, typeid(T), TypeName(typeid(T))));
    }

private:
    template <class T> static FieldInfo Describe(std::string name, FieldFlags flags) {
        FieldInfo f;
        f.name = std::move(name);
        f.flags = flags;
        f.type = typeid(T);
        f.typeName = TypeName(typeid(T));
        if constexpr (IsFieldValueType<T>) {
            f.valueIndex = int(FieldValue(std::in_place_type<T>).index());
            f.typeName = FieldValueTypeName(FieldValue(std::in_place_type<T>));
            f.read = [](const void* p) { return FieldValue(*static_cast<const T*>(p)); };
            f.write = [](void* p, const FieldValue& v) { *static_cast<T*>(p) = std::get<T>(v); };
        } else if constexpr (std::is_enum_v<T>) {
            f.valueIndex = int(FieldValue(std::in_place_type<int>).index());
            f.read = [](const void* p) { return FieldValue(int(*static_cast<const T*>(p))); };
            f.write = [](void* p, const FieldValue& v) { *static_cast<T*>(p) = T(std::get<int>(v)); };
        }
        return f;
    }
};

class FieldRegistry {
public:
    // The fields of C, built on first use (calling C::RegisterFields when C has one).
    template <class C> static ClassFields<C>& Of() {
        static ClassFields<C>& fields = Create<C>();
        return fields;
    }

    // The table of a class by its type, if Of<C>() was used for it; null otherwise.
    static const FieldTable* Find(std::type_index type);

private:
    template <class C> static ClassFields<C>& Create() {
        auto fields = std::make_unique<ClassFields<C>>(FieldTable::TypeName(typeid(C)));
        ClassFields<C>& ref = *fields;
        Keep(typeid(C), std::move(fields));
        if constexpr (requires { C::RegisterFields(ref); }) C::RegisterFields(ref);
        return ref;
    }
    static void Keep(std::type_index type, std::unique_ptr<FieldTable> table);
};

} // namespace engine
