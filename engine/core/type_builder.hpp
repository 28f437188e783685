#pragma once
// TypeInfoFor<T>() and the builder a type uses to declare its authored fields and public methods:
//
//   class Spinner : public Engine::Behaviour {
//   public:
//       float speed = 1;                          // degrees per second
//       Engine::Ref<Engine::GameObject> target;
//       void Spin(float degrees);
//       static void Reflect(auto& t) { t.Field("speed", &Spinner::speed).Field("target", &Spinner::target)
//                                       .Method("Spin", &Spinner::Spin); }
//   };
//
// A subclass's Reflect calls its base's first. Fields are read from authored values (FieldValue, a view of
// JSON descriptions and data assets) and copied by Instantiate; a type of one's own reads through a
// FieldIO<T> specialisation taking a FieldValue, or through nlohmann's from_json where one is declared.
// Methods answer messages by name, Invoke by name and authored action lists.
#include <cassert>
#include <limits>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/math/vector4.hpp"
#include "engine/core/field_value.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

namespace Engine {

namespace detail {
// `count` numbers from [a, b, ...] or {"x": a, "y": b, ...} into out[0..count).
bool ReadFloats(const FieldValue& value, float* out, int count, std::string& error);

// Dependent on U only so the JSON type need not be complete until a reader that needs it is instantiated.
template <class U>
struct JsonOf {
    using type = nlohmann::json;
};

// Types that bring their own from_json read through it; whoever declares that conversion includes the
// JSON library, so nothing else has to.
template <class U>
bool ReadThroughJson(const FieldValue& value, U& out, std::string& error) {
    const typename JsonOf<U>::type& j = value.json();
    try {
        out = j.template get<U>();
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

template <class U>
bool InRange(long long value) {
    if (value < 0) return value >= static_cast<long long>(std::numeric_limits<U>::lowest());
    return static_cast<unsigned long long>(value) <= static_cast<unsigned long long>(std::numeric_limits<U>::max());
}

// Converting a number beyond the target's range is undefined behaviour, so the range is checked first;
// an integer field takes whole numbers only.
template <class U>
bool ReadNumber(const FieldValue& value, U& out, std::string& error) {
    auto number = value.asNumber();
    if (!number) {
        error = std::is_integral_v<U> ? "expected an integer" : "expected a number";
        return false;
    }
    double d = *number;
    if constexpr (std::is_integral_v<U>) {
        long long whole = 0;
        if (auto i = value.asInteger()) {
            whole = *i;
        } else if (d >= -9.2e18 && d <= 9.2e18 && d == static_cast<double>(static_cast<long long>(d))) {
            whole = static_cast<long long>(d);
        } else {
            error = "expected an integer";
            return false;
        }
        if (!InRange<U>(whole)) {
            error = "integer out of range";
            return false;
        }
        out = static_cast<U>(whole);
    } else {
        if (!(d >= static_cast<double>(std::numeric_limits<U>::lowest()) &&
              d <= static_cast<double>(std::numeric_limits<U>::max()))) {
            error = "number out of range";
            return false;
        }
        out = static_cast<U>(d);
    }
    return true;
}
}  // namespace detail

template <class U, class Enable = void>
struct FieldIO {
    static bool Read(const FieldValue& value, U& out, FieldContext&, std::string& error) {
        if constexpr (std::is_enum_v<U>) {
            using Underlying = std::underlying_type_t<U>;
            Underlying raw{};
            if (!value.isInteger() || !detail::ReadNumber(value, raw, error)) {
                error = "expected an integer (enumeration value)";
                return false;
            }
            out = static_cast<U>(raw);
            return true;
        } else if constexpr (std::is_same_v<U, bool>) {
            auto b = value.asBool();
            if (!b) {
                error = "expected true or false";
                return false;
            }
            out = *b;
            return true;
        } else if constexpr (std::is_arithmetic_v<U>) {
            return detail::ReadNumber(value, out, error);
        } else if constexpr (std::is_same_v<U, std::string>) {
            auto text = value.asString();
            if (!text) {
                error = "expected a string";
                return false;
            }
            out = std::string(*text);
            return true;
        } else {
            return detail::ReadThroughJson(value, out, error);
        }
    }
    static void Copy(U& target, const U& source, const RemapFunction&) { target = source; }
};

template <>
struct FieldIO<Vector2> {
    static bool Read(const FieldValue& j, Vector2& v, FieldContext&, std::string& e) {
        return detail::ReadFloats(j, &v.x, 2, e);
    }
    static void Copy(Vector2& t, const Vector2& s, const RemapFunction&) { t = s; }
};
template <>
struct FieldIO<Vector3> {
    static bool Read(const FieldValue& j, Vector3& v, FieldContext&, std::string& e) {
        return detail::ReadFloats(j, &v.x, 3, e);
    }
    static void Copy(Vector3& t, const Vector3& s, const RemapFunction&) { t = s; }
};
template <>
struct FieldIO<Vector4> {
    static bool Read(const FieldValue& j, Vector4& v, FieldContext&, std::string& e) {
        return detail::ReadFloats(j, &v.x, 4, e);
    }
    static void Copy(Vector4& t, const Vector4& s, const RemapFunction&) { t = s; }
};
// Three numbers are Euler angles in degrees; four are x, y, z, w.
template <>
struct FieldIO<Quaternion> {
    static bool Read(const FieldValue& j, Quaternion& q, FieldContext&, std::string& e) {
        float v[4] = {0, 0, 0, 1};
        if (j.isArray() && j.size() == 4) {
            if (!detail::ReadFloats(j, v, 4, e)) return false;
            q = Quaternion{v[0], v[1], v[2], v[3]};
            return true;
        }
        if (!detail::ReadFloats(j, v, 3, e)) return false;
        q = Quaternion::Euler(v[0], v[1], v[2]);
        return true;
    }
    static void Copy(Quaternion& t, const Quaternion& s, const RemapFunction&) { t = s; }
};

// "#id/Child/Path" (":Type" selects a component), "@ResourceName", or null.
template <class T>
struct FieldIO<Ref<T>> {
    static bool Read(const FieldValue& j, Ref<T>& out, FieldContext& ctx, std::string& error) {
        if (j.isNull()) {
            out = nullptr;
            return true;
        }
        auto view = j.asString();
        if (!view) {
            error = "expected a reference text (\"#id\", \"#id/Child\", \"#id:Type\" or \"@Resource\")";
            return false;
        }
        std::string text(*view);
        Object* o = nullptr;
        if (!text.empty() && text[0] == '@')
            o = ctx.ResolveAsset(text.substr(1), error);
        else
            o = ctx.ResolveObject(text, error);
        if (!o) return false;
        T* typed = Convert(o);
        if (!typed) {
            error = "\"" + text + "\" is not a " + DottedTypeName(typeid(T));
            return false;
        }
        out = typed;
        return true;
    }
    static T* Convert(Object* o) {
        if (!o) return nullptr;
        if (auto* t = dynamic_cast<T*>(o)) return t;
        if constexpr (std::is_base_of_v<Component, T> || std::is_abstract_v<T> || !std::is_base_of_v<Object, T>) {
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                if constexpr (std::is_same_v<T, Transform>) return go->transform();
                else return go->GetComponent<T>();
            }
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject();
        }
        return nullptr;
    }
    static void Copy(Ref<T>& target, const Ref<T>& source, const RemapFunction& remap) {
        T* s = source.get();
        if (!s) {
            target = nullptr;
            return;
        }
        Object* so;
        if constexpr (std::is_base_of_v<Object, T>) so = s;
        else so = dynamic_cast<Object*>(s);
        target = Convert(remap(so));
    }
};

template <class U>
struct FieldIO<std::vector<U>> {
    static bool Read(const FieldValue& j, std::vector<U>& out, FieldContext& ctx, std::string& error) {
        if (!j.isArray()) {
            error = "expected a list";
            return false;
        }
        std::vector<U> values(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            FieldValue item = *j.item(i);
            if constexpr (std::is_same_v<U, bool>) {
                bool b = false;
                if (!FieldIO<bool>::Read(item, b, ctx, error)) {
                    error = "item " + std::to_string(i) + ": " + error;
                    return false;
                }
                values[i] = b;
            } else if (!FieldIO<U>::Read(item, values[i], ctx, error)) {
                error = "item " + std::to_string(i) + ": " + error;
                return false;
            }
        }
        out = std::move(values);
        return true;
    }
    static void Copy(std::vector<U>& target, const std::vector<U>& source, const RemapFunction& remap) {
        if constexpr (std::is_same_v<U, bool>) {
            target = source;
        } else {
            target.assign(source.size(), U{});
            for (size_t i = 0; i < source.size(); ++i) FieldIO<U>::Copy(target[i], source[i], remap);
        }
    }
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class C, class U>
    TypeBuilder& Field(std::string name, U C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the field must belong to the type or one of its bases");
        FieldInfo f;
        f.name = std::move(name);
        f.read = [member](Object& o, const FieldValue& j, FieldContext& ctx, std::string& error) {
            return FieldIO<U>::Read(j, static_cast<T&>(o).*member, ctx, error);
        };
        f.copy = [member](Object& target, const Object& source, const RemapFunction& remap) {
            FieldIO<U>::Copy(static_cast<T&>(target).*member, static_cast<const T&>(source).*member, remap);
        };
        lastField_ = &Replace(info_.fields, std::move(f));
        return *this;
    }

    // Attaches an authoring-tool marker to the field declared last ("...Field("_id", &T::_id).Tag(attr)").
    // Tagging before any field is a programming error.
    template <class A>
    TypeBuilder& Tag(A attribute) {
        assert(lastField_ && "Tag follows the Field it marks");
        if (lastField_) lastField_->tags.emplace_back(std::move(attribute));
        return *this;
    }

    template <class C, class R>
    TypeBuilder& Method(std::string name, R (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>);
        MethodInfo m{std::move(name), ParamKind::None, [fn](Object& o, const MessageArg&) {
                         (static_cast<T&>(o).*fn)();
                         return true;
                     }};
        ReplaceMethod(std::move(m));
        return *this;
    }
    template <class C, class R, class P>
    TypeBuilder& Method(std::string name, R (C::*fn)(P)) {
        static_assert(std::is_base_of_v<C, T>);
        MethodInfo m{std::move(name), detail::KindOf<P>(), [fn](Object& o, const MessageArg& arg) {
                         std::decay_t<P> value{};
                         if (!detail::ReadArg<P>(arg, value)) return false;
                         (static_cast<T&>(o).*fn)(value);
                         return true;
                     }};
        ReplaceMethod(std::move(m));
        return *this;
    }

    TypeBuilder& ExecutionOrder(int order) {
        info_.executionOrder = order;
        return *this;
    }

private:
    // Overloads by parameter kind sit side by side (authored calls choose by kind); a method of the same
    // name and kind, declared again by a subclass, takes the earlier one's place.
    void ReplaceMethod(MethodInfo&& item) {
        for (auto& existing : info_.methods)
            if (existing.name == item.name && existing.kind == item.kind) {
                existing = std::move(item);
                return;
            }
        info_.methods.push_back(std::move(item));
    }
    template <class V>
    static V& Replace(std::vector<V>& list, V&& item) {
        for (auto& existing : list)
            if (existing.name == item.name) {
                existing = std::move(item);
                return existing;
            }
        list.push_back(std::move(item));
        return list.back();
    }
    TypeInfo& info_;
    // The field the next Tag marks; only valid until the next Field call (which may move the list).
    FieldInfo* lastField_ = nullptr;
};

template <class T>
const TypeInfo& TypeInfoFor() {
    static const TypeInfo* info = [] {
        auto* t = new TypeInfo();
        t->fullName = DottedTypeName(typeid(T));
        t->type = typeid(T);
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            t->create = [] { return static_cast<Object*>(new T()); };
        t->isComponent = std::is_base_of_v<Component, T>;
        t->isBehaviour = std::is_base_of_v<Behaviour, T>;
        t->isEngineType = [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; };
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) t->callbacks |= kCallsUpdate;
            if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>)
                t->callbacks |= kCallsLateUpdate;
            if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>)
                t->callbacks |= kCallsFixedUpdate;
        }
        if constexpr (requires { T::ExecutionOrder; }) t->executionOrder = T::ExecutionOrder;
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            // The enabled switch, for authored action lists.
            t->methods.push_back({"enabled", ParamKind::Bool, [](Object& o, const MessageArg& arg) {
                                      bool value = false;
                                      if (!detail::ReadArg<bool>(arg, value)) return false;
                                      static_cast<Behaviour&>(o).set_enabled(value);
                                      return true;
                                  }});
        }
        TypeBuilder<T> builder(*t);
        if constexpr (requires(TypeBuilder<T>& b) { T::Reflect(b); }) T::Reflect(builder);
        return t;
    }();
    return *info;
}

// Registers T under its full name (by default the C++ name with "." for "::") so descriptions and
// AddComponent(name) find it.
template <class T>
const TypeInfo& RegisterType(std::string fullName = {}, bool engineType = false) {
    auto& info = const_cast<TypeInfo&>(TypeInfoFor<T>());
    if (!fullName.empty()) info.fullName = std::move(fullName);
    TypeRegistry::Add(info, engineType);
    return info;
}

}  // namespace Engine
