#pragma once
// RandomMission::RandomAttachment: gives a random mission's target a distinctive accessory; its crowd
// variant dresses everyone else differently and shows the target's accessory on the poster.
//
// The entry and its colour are mission draws made when the component wakes (a single entry costs no
// draw for the entry, only for its colour), so the random mission's controller must wake first.
//
// Choices: an entry without colours is an authoring error logged once, and the accessory keeps the
// template's colour; a crowd person whose accessory has no template for its sex (or a crowd of one
// entry, which has no other accessory to give) is logged and left undressed.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "game/state/authored_record.hpp"

namespace Person {
class Person;
}

namespace RandomMission {

class RandomAttachment : public Engine::Behaviour {
public:
    struct TargetAttachment {
        enum class Location : int { Head = 0, Body = 1, LeftHand = 2, RightHand = 3 };
        struct RandomColor {
            Engine::Color Color = Engine::Color::white();
        };

        // Content-bundle paths of the male and female versions.
        std::string _attachmentPrefabPath;
        std::string _womanAttachmentPath;
        // The templates, loaded from the paths on first use when not authored; may stay none.
        Engine::Ref<Engine::GameObject> _attachmentPrefab;
        Engine::Ref<Engine::GameObject> _womanAttachment;
        Location AttachmentLocation = Location::Head;
        std::vector<RandomColor> Colors;
        // Run-time: the colour drawn for the mission.
        RandomColor SelectedColor;

        Engine::GameObject* AttachmentPrefab();
        Engine::GameObject* WomanAttachment();
        // The template for a person of that sex.
        Engine::GameObject* TemplateFor(bool isMan) { return isMan ? AttachmentPrefab() : WomanAttachment(); }
    };

    std::vector<TargetAttachment>& AllAttachment() { return _targetAttachments; }
    // The target's entry; none before waking or without entries.
    TargetAttachment* SelectedAttachment();

    // Dresses a placed person (the person and target spot managers call it).
    virtual void ApplyAttachment(Person::Person* person);

    void Awake() override;

    static void Reflect(auto& t) { t.Field("_targetAttachments", &RandomAttachment::_targetAttachments); }

protected:
    // Makes `entry`'s template of the person's sex, coloured with the selected colour, and attaches it
    // at `location`; nothing without a template.
    void Dress(Person::Person& person, TargetAttachment& entry, TargetAttachment::Location location);

    std::vector<TargetAttachment> _targetAttachments;
    // Index of the selected entry in `_targetAttachments`; -1 for none.
    int _selectedAttachement = -1;
};

class RandomAttachmentOnEveryoneButTarget : public RandomAttachment {
public:
    // The poster's material once the component has started; the controller shows it on the HUD when
    // the mission has no photo shooter.
    const Engine::Material* PhotoMaterial() const { return _photoMaterial.get(); }
    // A fresh global draw among the entries other than the selected one; none when there is no other.
    TargetAttachment* NonSelectedAttachment();

    void ApplyAttachment(Person::Person* person) override;
    void Start() override;

    static void Reflect(auto& t) {
        RandomAttachment::Reflect(t);
        t.Field("_photoTextures", &RandomAttachmentOnEveryoneButTarget::_photoTextures)
            .Field("_output", &RandomAttachmentOnEveryoneButTarget::_output);
    }

protected:
    // Texture names, one per entry of `_targetAttachments` in the same order; empty for none.
    std::vector<std::string> _photoTextures;
    Engine::Ref<Engine::GameObject> _output;
    std::shared_ptr<Engine::Material> _photoMaterial;
};

}  // namespace RandomMission

namespace Engine {
template <>
struct FieldIO<RandomMission::RandomAttachment::TargetAttachment::RandomColor> {
    using T = RandomMission::RandomAttachment::TargetAttachment::RandomColor;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        T read;
        if (!AuthoredRecord::ExpectObject(j, error) || !AuthoredRecord::Member(j, "Color", read.Color, ctx, error)) return false;
        out = read;
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction&) { target = source; }
};

template <>
struct FieldIO<RandomMission::RandomAttachment::TargetAttachment> {
    using T = RandomMission::RandomAttachment::TargetAttachment;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        using AuthoredRecord::Member;
        T read;
        if (!AuthoredRecord::ExpectObject(j, error) || !Member(j, "_attachmentPrefabPath", read._attachmentPrefabPath, ctx, error) ||
            !Member(j, "_womanAttachmentPath", read._womanAttachmentPath, ctx, error) ||
            !Member(j, "_attachmentPrefab", read._attachmentPrefab, ctx, error) ||
            !Member(j, "_womanAttachment", read._womanAttachment, ctx, error) ||
            !Member(j, "AttachmentLocation", read.AttachmentLocation, ctx, error) || !Member(j, "Colors", read.Colors, ctx, error))
            return false;
        out = std::move(read);
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction& remap) {
        target = source;
        FieldIO<Ref<GameObject>>::Copy(target._attachmentPrefab, source._attachmentPrefab, remap);
        FieldIO<Ref<GameObject>>::Copy(target._womanAttachment, source._womanAttachment, remap);
    }
};
}  // namespace Engine
